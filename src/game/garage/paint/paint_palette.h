#pragma once

#include <vector>

#include "engine/core/color.h"

namespace sidestreet {

/// The strip of the paint screen: eight greys, then ten hues at three saturations and three values each.
struct PaintPalette {
    std::vector<Color> colors;
    /// The colour shift that goes with each colour. These reach far beyond 1.
    std::vector<Color> color_chameleons;

    int size() const { return static_cast<int>(colors.size()); }
};

/// The colour shift of a paint that has none.
inline constexpr Color kPlainTint = Color::Grey(0.5f);

PaintPalette GenerateColors();

} // namespace sidestreet

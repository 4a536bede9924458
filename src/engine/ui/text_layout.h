#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/fonts.h"

namespace sidestreet::ui {

enum class Align { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

/// How a text is set. Lengths are canvas units.
struct TextStyle {
    float size = 20; // to the em
    Color color{1, 1, 1, 1};
    bool bold = false;
    bool italic = false;
    Align align = Align::kLeft;
    VerticalAlign vertical = VerticalAlign::kMiddle;
    bool wrap = false;
    bool shrink = true;        // get smaller, down to half the size, rather than overflow the rectangle
    bool markup = true;        // obey <i>, <b>, <size=…> and <color=…>
    float tracking = 0;        // ems added between letters
    float line_height = 1.25f; // ems
    float shadow = 0;          // opacity of a drop shadow

    // Each gives a copy with one thing changed: `kHeading.Centered().Colored(kGold)`.
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Centered() const { return With(&TextStyle::align, Align::kCenter); }
    constexpr TextStyle RightAligned() const { return With(&TextStyle::align, Align::kRight); }
    constexpr TextStyle TopAligned() const { return With(&TextStyle::vertical, VerticalAlign::kTop); }
    constexpr TextStyle Shadowed() const { return With(&TextStyle::shadow, 0.6f); }
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen{0};    // on the baseline, from the bottom left of the box
    float size = 0; // to the em
    bool italic = false;
    std::optional<Color> color; // from the markup

    Color Tint(const TextStyle& style) const {
        if (glyph.colored) return kWhite.WithAlpha(style.color.a);
        return color ? color->WithAlpha(color->a * style.color.a) : style.color;
    }
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0}; // the widest line, and from the top of the first line's capitals to the last baseline
    Vec2 end{0};  // the pen after the last character
};

/// Sets `text` in a box of `box` units. The result does not depend on the screen's resolution.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

} // namespace sidestreet::ui

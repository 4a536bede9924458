#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace sidestreet::ui {

/// One character with the style that the markup around it gives it.
struct StyledChar {
    char32_t code = 0;
    float size = 0;             // canvas units to the em
    std::optional<Color> color; // empty: the text's own colour
    bool italic = false;
    bool bold = false;
};

/// Splits `text` into characters that start from the style `base`. With `markup`, the tags <i>, <b>, <size=26> and
/// <color=#ff8800> (or a common colour name) are obeyed, and anything else between angle brackets stays as typed.
std::vector<StyledChar> ParseRichText(std::string_view text, const StyledChar& base, bool markup);

} // namespace sidestreet::ui

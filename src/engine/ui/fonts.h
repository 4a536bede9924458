#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace sidestreet::ui {

/// A glyph of one of the installed typefaces.
struct Glyph {
    std::uint32_t index = 0;
    std::uint8_t face = 0;
    bool colored = false; // an emoji: it takes no tint
    float advance = 0;    // ems
    float drop = 0;       // ems to lower it by, so that icons and emojis centre on the capitals beside them
};

/// A glyph's picture. White with the shape in its alpha, unless the glyph is coloured.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;   // pixels from the pen to the left edge
    int bottom = 0; // pixels from the baseline up to the bottom edge
};

inline constexpr float kCapHeight = 0.65f; // ems

/// The glyph for `code` from the first typeface that has one: the game's own, then icons, emojis and the fallbacks.
Glyph FindGlyph(char32_t code, bool bold);

/// `shift` moves it right by a fraction of a pixel.
GlyphBitmap RasterizeGlyph(const Glyph& glyph, int pixels_per_em, bool italic = false, float shift = 0);

/// Transparent white, which filtering can mix with a white shape without darkening its edge.
Bitmap ClearWhite(int width, int height);

/// The text that draws the Material icon called `name`, such as "speed". Throws for a name that the font lacks.
std::string IconText(std::string_view name);
bool IsIconText(std::string_view text);

} // namespace sidestreet::ui

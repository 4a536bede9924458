#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace sidestreet {

/// A picture in memory: rows from the top down, four bytes a pixel, alpha not multiplied in.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Fully transparent.
    static Bitmap Blank(int width, int height);
    /// Asks for the colour at the uv of every pixel's middle; v runs up.
    static Bitmap FromFormula(int width, int height, const std::function<Color(Vec2 uv)>& color_at);

    std::uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

/// Turns it upside down.
void FlipRows(Bitmap& bitmap);

/// An opaque `picture` that shines by itself wherever `glow`, of the same size, is painted: lit windows, signs.
/// Its texture needs `TextureOptions::glows`.
Bitmap WithGlow(Bitmap picture, const Bitmap& glow);

/// False when the file cannot be written.
[[nodiscard]] bool WritePng(const Bitmap& bitmap, const std::string& path);

} // namespace sidestreet

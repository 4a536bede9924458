/*
 * Makes, combines and saves pictures of four bytes a pixel, whose rows run from the top down.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image_write.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/render/rgba8.h"

namespace sidestreet {

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

Bitmap Bitmap::FromFormula(int width, int height, const std::function<Color(Vec2)>& color_at) {
    Bitmap bitmap = Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows run down but v runs up, hence the flip; the half moves to the pixel's middle.
            // In a 4 x 4 picture the top left pixel gets (0.125, 0.875).
            const Rgba8 pixel{color_at((Vec2{x, height - 1 - y} + 0.5f) / Vec2{width, height})};
            std::memcpy(bitmap.Pixel(x, y), &pixel, sizeof pixel);
        }
    }
    return bitmap;
}

void FlipRows(Bitmap& bitmap) {
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bitmap.Pixel(0, top), bitmap.Pixel(0, top + 1), bitmap.Pixel(0, bottom));
}

Bitmap WithGlow(Bitmap picture, const Bitmap& glow) {
    if (glow.rgba.size() != picture.rgba.size()) throw std::invalid_argument("A glow must match its picture's size");
    // Alpha stores the glow inverted: unpainted glow (0) gives 255, full glow (255) gives 0. The
    // picture's own alpha is lost.
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255 - glow.rgba[alpha];
    return picture;
}

bool WritePng(const Bitmap& bitmap, const std::string& path) {
    // Through a stream of our own, because the library's file writer does not notice a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    // The flush forces out buffered bytes, so that a write failing only then still turns the
    // result false.
    return file &&
           stbi_write_png_to_func(write, &file, bitmap.width, bitmap.height, 4, bitmap.rgba.data(), bitmap.width * 4) &&
           file.flush();
}

} // namespace sidestreet

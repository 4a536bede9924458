/*
 * Holds pictures either as a painter to be run later or as pixels that can be patched. Write
 * stamps the rows it touches with the new revision, and WrittenSince finds them again, so that a
 * copy can be updated in part.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace sidestreet {

TextureRef Texture::Painted(int width, int height, Painter painter, const TextureOptions& options) {
    auto texture = std::make_shared<Texture>(width, height, options);
    texture->painter_ = std::move(painter);
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap, const TextureOptions& options) {
    auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height, options);
    texture->row_revisions_.resize(bitmap.height);
    texture->bitmap_ = std::move(bitmap);
    return texture;
}

Area Texture::UvOf(int x, int y, int width, int height) const {
    const Vec2 size{width_, height_};
    // Rows count down and v counts up: the top 16 rows of 64 span v 0.75 to 1.
    return {Vec2{x, height_ - y - height} / size, Vec2{x + width, height_ - y} / size};
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    if (x < 0 || y < 0 || x + patch.width > bitmap_.width || y + patch.height > bitmap_.height)
        throw std::out_of_range("The patch does not lie within the texture's bitmap");
    if (patch.rgba.empty()) return;
    for (int row = 0; row < patch.height; ++row)
        std::copy_n(patch.Pixel(0, row), patch.width * 4, bitmap_.Pixel(x, y + row));
    // Must come before the stamping, or the rows would carry the old revision and be missed.
    MarkChanged();
    std::fill_n(row_revisions_.begin() + y, patch.height, revision_);
}

Texture::Rows Texture::WrittenSince(std::uint64_t revision) const {
    int top = 0, end = bitmap_.height;
    while (top < end && row_revisions_[top] <= revision) ++top;
    while (top < end && row_revisions_[end - 1] <= revision) --end;
    // Trimming from both ends keeps untouched rows in between: writes to rows 2 and 9 return all
    // eight.
    if (top == end) return {};
    const std::uint8_t* first = bitmap_.Pixel(0, top);
    return {top, {width_, end - top, {first, first + (end - top) * width_ * 4}}};
}

} // namespace sidestreet

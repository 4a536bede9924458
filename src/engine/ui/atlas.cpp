/*
 * Rasterises glyphs and rounded corners on first request and packs them side by side into large
 * texture pages. Later requests find the entry under a key made of the shape's numbers. References
 * to entries hold until Trim discards everything, so Trim belongs between drawings, not within
 * one.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <utility>

namespace sidestreet::ui {
namespace {

constexpr size_t kMostPages = 4;

/// One pixel wider and taller than the corner needs, so that filtering along its inner edges reads the shape.
Bitmap PaintCorner(const CornerShape& corner) {
    // A radius of 8 without blur gives 1 + 9 + 1 = 11 pixels.
    const int side = static_cast<int>(corner.Outside() + corner.Inside()) + 1;
    const auto coverage = [&](float depth) {
        return corner.blur > 0 ? glm::smoothstep(-corner.blur, corner.blur, depth) : Clamp01(depth + 0.5f);
    };
    Bitmap bitmap = ClearWhite(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 beyond = corner.radius + corner.Outside() - (Vec2{x, y} + 0.5f); // the arc's centre
            // Depth is the distance inside the edge. With radius 8, pixel (1, 10) has depth 0.5
            // and is fully covered, while (0, 10) has -0.5 and is clear.
            const float depth =
                corner.radius - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
            // Cutting out the same shape moved inwards leaves a ring as wide as the outline.
            const float alpha = coverage(depth) - (corner.outline > 0 ? coverage(depth - corner.outline) : 0);
            bitmap.Pixel(x, side - 1 - y)[3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        }
    }
    return bitmap;
}

} // namespace

const Atlas::Entry& Atlas::GlyphEntry(const Glyph& glyph, int pixels_per_em, bool italic, int third) {
    // Each part has its own bits, so pixels_per_em must stay below 2^20 and third within 0 to 2.
    const std::uint64_t key =
        std::uint64_t{glyph.index} << 32 | glyph.face << 24 | pixels_per_em << 4 | third << 1 | italic;
    const auto [entry, is_new] = glyphs_.try_emplace(key);
    if (is_new) {
        const GlyphBitmap picture = RasterizeGlyph(glyph, pixels_per_em, italic, static_cast<float>(third) / 3);
        // A blank glyph keeps its empty entry, so it is not rasterised again.
        if (!picture.bitmap.rgba.empty()) entry->second = Pack(picture.bitmap, {picture.left, picture.bottom});
    }
    return entry->second;
}

const Atlas::Entry& Atlas::CornerEntry(const CornerShape& corner) {
    // Sizes count in whole quarters of a pixel: 8.1 and 8.2 both give 32 and share one picture.
    const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(pixels * 4); };
    const auto [entry, is_new] =
        corners_.try_emplace(quarters(corner.radius) << 40 | quarters(corner.outline) << 20 | quarters(corner.blur));
    if (is_new) entry->second = Pack(PaintCorner(corner), Vec2{-corner.Outside()});
    return entry->second;
}

void Atlas::Trim() {
    if (pages_.size() > kMostPages) *this = {};
}

// An entry includes a clear border of one pixel, which gives a turned or scaled glyph smooth edges.
Atlas::Entry Atlas::Pack(const Bitmap& picture, Vec2 bottom_left) {
    const int width = picture.width + 2;
    const int height = picture.height + 2;
    // At x 1010, a width of 20 would reach 1030, so a new shelf begins above the tallest picture
    // of this one.
    if (next_x_ + width > kPageSize) {
        next_x_ = 0;
        shelf_y_ += std::exchange(shelf_height_, 0);
    }
    if (pages_.empty() || shelf_y_ + height > kPageSize) {
        pages_.push_back(Texture::FromBitmap(ClearWhite(kPageSize, kPageSize), {.mipmaps = false}));
        next_x_ = shelf_y_ = shelf_height_ = 0;
    }
    const std::shared_ptr<Texture>& page = pages_.back();
    page->Write(next_x_ + 1, shelf_y_ + 1, picture);
    const Area uv = page->UvOf(next_x_, shelf_y_, width, height);
    next_x_ += width;
    shelf_height_ = std::max(shelf_height_, height);
    // The area includes the border, just as uv does: a 10 by 12 picture at (1, -2) covers (0, -3)
    // to (12, 11).
    return {page, uv, {bottom_left - 1.0f, bottom_left - 1.0f + Vec2{width, height}}};
}

} // namespace sidestreet::ui

#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

namespace sidestreet::ui {

/// The bottom left corner of a rounded shape, in pixels.
struct CornerShape {
    float radius = 0;
    float outline = 0;
    float blur = 0;

    /// How far its picture reaches beyond the shape's edge, and into the shape.
    float Outside() const { return std::ceil(blur) + 1; }
    float Inside() const { return std::ceil(std::max(radius, outline) + blur) + 1; }
};

/// Glyphs and corners, each rasterised at the very size at which it is shown and packed into shared textures.
class Atlas {
public:
    static constexpr int kPageSize = 1024;

    struct Entry {
        TextureRef texture; // none for a blank glyph
        Area uv;
        Area pixels; // round the glyph's pen, or round the shape's corner
    };

    /// `third` is how many thirds of a pixel the pen lies right of a pixel's edge.
    const Entry& GlyphEntry(const Glyph& glyph, int pixels_per_em, bool italic, int third);
    const Entry& CornerEntry(const CornerShape& corner);

    /// Starts afresh once too much has gathered, as after many changes of the window's size. Entries then go.
    void Trim();

private:
    Entry Pack(const Bitmap& picture, Vec2 bottom_left);

    std::unordered_map<std::uint64_t, Entry> glyphs_;
    std::unordered_map<std::uint64_t, Entry> corners_;
    std::vector<std::shared_ptr<Texture>> pages_;

    // The last page fills shelf by shelf.
    int next_x_ = 0;
    int shelf_y_ = 0;
    int shelf_height_ = 0;
};

} // namespace sidestreet::ui

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/area.h"
#include "engine/render/bitmap.h"

namespace sidestreet {

struct TextureOptions {
    bool repeat = false; // tiles beyond uv 0 to 1; keep such a texture's sides powers of two
    bool mipmaps = true; // off for what is drawn at its own size, such as glyphs
    bool glows = false;  // alpha is not transparency: the picture comes from `WithGlow`
};

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

/// A picture that can be drawn. uv (0, 0) is its bottom left, which is the start of its bitmap's last row.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    /// Painted only when first drawn, and then held by the renderer alone. The way to make art: it costs nothing in a
    /// run that draws nothing. The painter runs on any thread, must give the same picture of this size every time, and
    /// touches no game state.
    static TextureRef Painted(int width, int height, Painter painter, const TextureOptions& options = {});
    /// Keeps its pixels, which `Write` can change.
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap, const TextureOptions& options = {});

    Texture(int width, int height, const TextureOptions& options) : width_(width), height_(height), options_(options) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const TextureOptions& Options() const { return options_; }
    /// The uvs of a rectangle given in bitmap pixels, from the top left.
    Area UvOf(int x, int y, int width, int height) const;

    /// Copies `patch` in with its top left at bitmap pixel (x, y). Only for a texture made by `FromBitmap`.
    void Write(int x, int y, const Bitmap& patch);
    /// A copy of the picture; empty for a render texture.
    Bitmap Pixels() const { return painter_ ? painter_() : bitmap_; }
    /// Rises with every change, so that a renderer knows when its copy is stale.
    std::uint64_t Revision() const { return revision_; }

    struct Rows {
        int top = 0;
        Bitmap pixels;
    };
    /// A band of whole rows that holds everything written since `revision`.
    Rows WrittenSince(std::uint64_t revision) const;

protected:
    void MarkChanged() { ++revision_; }

private:
    int width_;
    int height_;
    TextureOptions options_;
    Painter painter_;
    Bitmap bitmap_;
    std::vector<std::uint64_t> row_revisions_;
    std::uint64_t revision_ = 1;
};

/// A named part of a texture. One without a texture is drawn as plain colour.
struct Sprite {
    TextureRef texture{};
    Area uv{};
    std::string name{};
    Vec4 border{0.0f}; // texels at the left, bottom, right and top that keep their size when the sprite is stretched

    explicit operator bool() const { return texture != nullptr; }
    /// In texels.
    Vec2 Size() const { return texture ? uv.Size() * Vec2{texture->Width(), texture->Height()} : Vec2{0.0f}; }
    bool operator==(const Sprite&) const = default;
};

} // namespace sidestreet

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_stats.h"
#include "engine/render/driver_model.h"
#include "engine/render/gl/draw_recipe.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace sidestreet::gl {

/// A mesh's buffers, laid out for the surface shader.
struct MeshCopy {
    /// Leaves it bound.
    void Upload(const Mesh& mesh, GLenum usage);

    VertexArray layout;
    Buffer vertices;
    Buffer indices;
};

struct TextureCopy {
    std::uint64_t revision = 0;
    Image image;
    // A render texture has one of these instead, from the `TextureBaker`.
    std::optional<Target> target;
    std::optional<Color> plain_color;
    int last_used = 0; // frame
};

/// What the passes share: the driver's copies of meshes and textures, which go when their originals do.
class Gpu {
public:
    Gpu();

    /// Frees the copies of what has died and large render textures that are no longer shown, and restarts the count.
    void BeginFrame();
    /// Call it between passes. A software rasteriser opens a queue for each pass that overlaps another, and a queue
    /// keeps the pictures it last used alive until it is needed again: tens of MiB from a scene long gone.
    void Settle() const;
    /// Frees the copies of all other textures. Whatever is needed again is made again.
    void KeepOnly(const std::vector<TextureRef>& textures);

    /// Colours come out of it multiplied by their alpha, unless the texture glows. None reads as black.
    void Bind(int unit, const TextureRef& texture);
    void Bind(int unit, const Target& target);
    /// Paints and uploads those that have no copy yet, on all cores at once.
    void Preload(std::vector<TextureRef> textures);
    TextureCopy& CopyOf(const TextureRef& texture);
    /// Builds the smaller levels of `texture`, which is bound to the active unit and has room for them, and samples
    /// them from now on. What else is bound and enabled stays as it was.
    void MakeMipmaps(GLuint texture, glm::ivec2 size);

    void DrawMesh(const MeshRef& mesh, Submesh run);
    /// From the bound vertex array.
    void DrawIndexed(std::uint32_t first_index, std::uint32_t index_count);
    /// One triangle, which the vertex shader must stretch over the target.
    void DrawFullScreen();

    /// Whether the processor does the drawing.
    bool IsSoftware() const { return software_; }
    DriverModel Model() const { return model_; }
    /// From now on, adds a `DrawRecipe` line to `lines` for each draw unlike those before it. Null stops.
    void Record(std::vector<std::string>* lines) { recorded_ = lines; }
    DrawStats Stats() const { return stats_; }

private:
    template <class Original, class Copy>
    class Copies {
    public:
        /// The copy, and whether it is new.
        std::pair<Copy&, bool> Find(const std::shared_ptr<const Original>& original) {
            Entry& entry = entries_[original.get()];
            const bool fresh = entry.original.expired(); // or left by a dead original at the same address
            if (fresh) entry = {original, Copy{}};
            return {entry.copy, fresh};
        }
        /// Drops the copies of the dead, and of the living that are `unwanted`.
        void Sweep(const std::function<bool(const Original*, const Copy&)>& unwanted = {}) {
            std::erase_if(entries_, [&](const auto& pair) {
                return pair.second.original.expired() || (unwanted && unwanted(pair.first, pair.second.copy));
            });
        }

    private:
        struct Entry {
            std::weak_ptr<const Original> original;
            Copy copy;
        };
        std::unordered_map<const Original*, Entry> entries_;
    };

    void DrawTriangles(const void* indices, std::uint32_t index_count, DrawRecipe::Feed feed);
    void Note(DrawRecipe::Feed feed) const;
    void Upload(const TextureRef& texture, const Bitmap& texels);
    void Update(const Texture& texture, TextureCopy& copy);

    DriverModel model_;
    bool software_;
    bool anisotropic_;
    Copies<Mesh, MeshCopy> meshes_;
    Copies<Texture, TextureCopy> textures_;
    VertexArray no_vertices_;
    ProgramSet copying_; // a picture's texels as they are
    Framebuffer halved_;
    DrawStats stats_;
    int frame_ = 0;
    std::vector<std::string>* recorded_ = nullptr;
};

/// An offset into the bound buffer, in the shape that OpenGL takes it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace sidestreet::gl

#pragma once

#include "engine/render/gl/gpu.h"

namespace sidestreet {
class DrawList;
struct Frame;
struct Snapshot;
} // namespace sidestreet

namespace sidestreet::gl {

class FlatPass;
class PostPass;
class WorldPass;

/// Rasterises the render textures that are about to be shown, where their copies are missing, stale or the wrong size.
class TextureBaker {
public:
    TextureBaker(Gpu& gpu, WorldPass& world, PostPass& post, FlatPass& flat, const Target& scene)
        : gpu_(gpu), world_(world), post_(post), flat_(flat), scene_(scene) {}

    void Refresh(const Frame& frame, int picture_height);
    void Refresh(const DrawList& list);

private:
    /// `seen_width` is how many texels across can be told apart.
    void Refresh(const TextureRef& texture, float seen_width);
    void Bake(const DrawList& list, Target& target, glm::ivec2 size);
    void Bake(const Snapshot& snapshot, Target& target, glm::ivec2 size);

    Gpu& gpu_;
    WorldPass& world_;
    PostPass& post_;
    FlatPass& flat_;
    const Target& scene_;
};

} // namespace sidestreet::gl

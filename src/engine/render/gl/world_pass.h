#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/program.h"

namespace sidestreet::gl {

/// Draws a frame's items and sky into the bound target, which needs depth.
class WorldPass {
public:
    explicit WorldPass(Gpu& gpu);

    /// Into `scene`, which must be bound, soft items are drawn at half its resolution and then laid over it: on a
    /// software rasteriser a cloud of smoke round the car would otherwise cost more than the whole city.
    void Draw(const Frame& frame, const Color& background, const Target* scene = nullptr);
    /// A software rasteriser compiles a shader anew for each kind of target, and holds over a megabyte for each.
    void ForgetShaders() { surfaces_.Clear(); }

private:
    /// The surface shader's variant for `material`, in use and told about the frame.
    Program& UseSurface(const Frame& frame, const Material& material, bool textured);
    void SetFrameUniforms(Program& program, const Frame& frame) const;
    void DrawLayerOf(const Frame& frame, DrawLayer layer);
    void DrawItem(const Frame& frame, const FrameItem& item);
    void DrawSky(const Frame& frame);
    void DrawTransparent(const Frame& frame, const Target* scene);
    void DrawSoft(const Frame& frame, const Target& scene, const std::vector<const FrameItem*>& items);

    Gpu& gpu_;
    ProgramSet surfaces_;
    ProgramSet sky_;
    ProgramSet copying_;
    Target soft_; // at half the scene's resolution, for its soft items
    MeshCopy loose_;
    Mat4 world_to_clip_{1.0f};
    std::unordered_map<unsigned, Program*> variants_in_frame_;
};

} // namespace sidestreet::gl

#pragma once

#include <unordered_map>

#include "engine/render/frame.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/program.h"

namespace sidestreet::gl {

/// Draws a frame's items and sky into the bound target, which needs depth.
class WorldPass {
public:
    explicit WorldPass(Gpu& gpu);

    void Draw(const Frame& frame, const Color& background);
    /// A software rasteriser compiles a shader anew for each kind of target, and holds over a megabyte for each.
    void ForgetShaders() { surfaces_.Clear(); }

private:
    /// The surface shader's variant for `material`, in use and told about the frame.
    Program& UseSurface(const Frame& frame, const Material& material, bool textured);
    void SetFrameUniforms(Program& program, const Frame& frame) const;
    void DrawLayerOf(const Frame& frame, DrawLayer layer);
    void DrawItem(const Frame& frame, const FrameItem& item);
    void DrawSky(const Frame& frame);

    Gpu& gpu_;
    ProgramSet surfaces_;
    ProgramSet sky_;
    MeshCopy loose_;
    Mat4 world_to_clip_{1.0f};
    std::unordered_map<unsigned, Program*> variants_in_frame_;
};

} // namespace sidestreet::gl

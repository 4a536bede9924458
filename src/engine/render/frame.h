#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/occlusion.h"
#include "engine/render/view.h"

namespace sidestreet {

struct Snapshot;

/// Things are drawn layer by layer. The first two go from near to far, so that hidden pixels are never shaded, and the
/// others from far to near.
enum class DrawLayer { Solid, Mirrored, Decal, Ground, Transparent };

/// One draw call.
struct FrameItem {
    const MeshRef* mesh; // null for a run of `Frame::loose`
    Submesh run;
    const Material* material;
    Mat4 transform{1.0f};
    DrawLayer layer = DrawLayer::Solid;
    float distance = 0.0f;     // m from the camera
    float screen_share = 0.0f; // its size over the picture's height
    float opacity = 1.0f;
    bool soft = false; // blurred by nature, like smoke, and so drawn at a lower resolution where that pays
};

/// What is in view at one moment, in drawing order. It points into what it was gathered from, so draw it at once.
struct Frame {
    /// Sees the world through its main camera; without one, the frame is empty.
    void Gather(float aspect);
    /// A speck of every material in the world, in view or not. Drawing it makes the driver take in the textures and
    /// shaders now, which would otherwise each cost a stutter when first seen.
    void GatherRehearsal();
    void Gather(const Snapshot& snapshot);

    /// Those of the items and the lighting, each once.
    std::vector<TextureRef> Textures() const;

    View view;
    Horizon horizon;
    Lighting lighting;
    float time = 0.0f; // s; moves the water
    std::vector<FrameItem> items;
    Mesh loose; // particles, tyre marks and shadows, rebuilt every frame in world space
    std::deque<Material> loose_materials;
};

} // namespace sidestreet

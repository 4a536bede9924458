#pragma once

#include "engine/scene/component.h"

namespace sidestreet {

/// Merges the meshes on and under its node into the node's own `MeshRenderer`, which draws them all with its material.
/// The vertices end up in world space, so the node belongs at the origin, unturned and unscaled.
class Mesh_Combine : public Component {
public:
    void OnCreate() override;
};

} // namespace sidestreet

/*
 * Places a mesh's bounds in the world and tests them against the main camera.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace sidestreet {

Bounds MeshRenderer::WorldBounds() const {
    // Empty bounds have no corners to transform, so they too become a single point at the node.
    if (!mesh || mesh->bounds.empty()) return {node().position(), node().position()};
    return mesh->bounds.Transformed(node().world_matrix());
}

bool MeshRenderer::IsVisible() const {
    const Camera* camera = live() ? Camera::Main() : nullptr;
    if (!camera) return false;
    const Bounds bounds = WorldBounds();
    return camera->Sees(bounds) && camera->GetView().DistanceTo(bounds) <= draw_distance;
}

} // namespace sidestreet

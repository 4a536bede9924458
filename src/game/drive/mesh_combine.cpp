/*
 * Collects the mesh renderers first, then bakes their meshes into one and switches off the nodes
 * they came from.
 */
#include "game/drive/mesh_combine.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace sidestreet {

void Mesh_Combine::OnCreate() {
    std::vector<MeshRenderer*> sources;
    node().Walk([&](Node& part) {
        if (auto* renderer = part.Get<MeshRenderer>()) sources.push_back(renderer);
    });

    MeshBuilder builder;
    for (MeshRenderer* source : sources) {
        if (source->mesh) builder.SetTransform(source->node().world_matrix()).AppendMerged(*source->mesh);
        // The node's own renderer can be among the sources, and switching it off would hide the
        // merged mesh.
        if (&source->node() != &node()) source->node().SetActive(false);
    }
    node().Require<MeshRenderer>().mesh = std::make_shared<const Mesh>(builder.ToMesh());
}

} // namespace sidestreet

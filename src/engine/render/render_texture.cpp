/*
 * Records what a texture shows without drawing it. Snapshot::Add flattens a node tree into meshes
 * with transforms, and each Record that changes the content raises the revision.
 */
#include "engine/render/render_texture.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace sidestreet {
namespace {

void AddSubtree(const Node& node, const Mat4& transform, std::vector<Snapshot::Item>& items) {
    // Leaves out the whole subtree of a node whose detail range does not include distance 0.
    if (const auto* range = node.Get<DetailRange>(); range && !range->Covers(0.0f)) return;
    for (const auto& component : node.components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (renderer && renderer->enabled() && renderer->mesh)
            items.push_back({renderer->mesh, renderer->materials, transform});
    }
    for (const Node* child : node.Children()) {
        // Only children are tested, so the root is taken even when inactive.
        if (!child->active_self()) continue;
        const Mat4 local = Compose(child->local_position(), child->local_rotation(), child->local_scale());
        AddSubtree(*child, transform * local, items);
    }
}

} // namespace

void Snapshot::Add(const Node& root) {
    // Starting from the identity leaves out the root's own pose.
    AddSubtree(root, Mat4{1.0f}, items);
}

void RenderTexture::Record(const DrawList& list) {
    // Keeps the revision, so an unchanged list does not look stale.
    if (const auto* recorded = std::get_if<DrawList>(&content_); recorded && *recorded == list) return;
    content_ = list;
    MarkChanged();
}

void RenderTexture::Record(Snapshot snapshot) {
    content_ = std::move(snapshot);
    MarkChanged();
}

} // namespace sidestreet

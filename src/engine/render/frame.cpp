/*
 * Turns the scene, or a snapshot, into a sorted list of items to draw. For a scene, the camera's
 * view, the lighting and the horizon are set first, because culling reads them; mesh renderers
 * then pass through it and come out as runs of indices, joined where that saves a draw. Shadows,
 * skid marks and particles are added after them, and sorting comes last. Items hold pointers to
 * meshes and materials owned elsewhere, so those must stay in place while the frame is used.
 */
#include "engine/render/frame.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/grounding.h"
#include "engine/render/loose_geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/skid_marks.h"
#include "engine/render/sun_shadow.h"
#include "engine/scene/world.h"

namespace sidestreet {
namespace {

constexpr float kSmallestShare = 0.006f; // of the picture's height; anything smaller is not worth its triangles
constexpr std::uint32_t kCheapGap = 36;  // hidden indices that cost less to draw than a second call does
constexpr double kTimeWrap = 1000.0;     // s; a whole number of every wave's periods, and short enough for a float

DrawLayer LayerOf(const Material& material) {
    switch (material.shading) {
        case Shading::Decal:
            return DrawLayer::Decal;
        case Shading::Glass:
            return material.color.a < 1.0f ? DrawLayer::Transparent : DrawLayer::Solid;
        case Shading::Blended:
        case Shading::SunShadow:
        case Shading::Additive:
        case Shading::Neon:
            return DrawLayer::Transparent;
        default:
            return DrawLayer::Solid;
    }
}

bool ShowsNothing(const Material& material) {
    return material.dissolve >= 1.0f || (material.shading == Shading::Neon && material.neon.rgb() == Vec3{});
}

/// Adds an item like `model` for a run of one submesh. A `model` on the ground or in the mirror keeps its layer.
void AddRun(Frame& frame, const FrameItem& model, const std::vector<Material>& materials, std::size_t submesh,
            Submesh run) {
    if (materials.empty() || run.index_count == 0) return;
    // With fewer materials than submeshes, the last material serves the rest: submesh 4 of a mesh
    // with 2 materials uses material 1.
    const Material& material = materials[std::min(submesh, materials.size() - 1)];
    // Only solid materials are mirrored; glass, decals and blended surfaces are left out of the
    // reflection.
    if (ShowsNothing(material) || (model.layer == DrawLayer::Mirrored && LayerOf(material) != DrawLayer::Solid)) return;

    // Joins this run to the last item when material, transform and mesh agree and the gap is
    // small. If the last run covers indices 0 to 299 and this one starts at 330 with 60 indices,
    // 300 + 36 reaches 330, so one run of 390 is drawn, including 30 hidden indices. The sum
    // relies on runs of a mesh coming in rising index order.
    if (FrameItem* last = frame.items.empty() ? nullptr : &frame.items.back();
        last && last->material == &material && last->transform == model.transform && last->mesh == model.mesh &&
        last->run.first_index + last->run.index_count + kCheapGap >= run.first_index) {
        last->run.index_count = run.first_index + run.index_count - last->run.first_index;
        // A joined item sorts by its nearest part.
        last->distance = std::min(last->distance, model.distance);
        return;
    }
    FrameItem& item = frame.items.emplace_back(model);
    item.run = run;
    item.material = &material;
    if (model.layer == DrawLayer::Solid) item.layer = LayerOf(material);
    // Light falls on a shadow, not under it.
    if (item.layer == DrawLayer::Ground && material.shading != Shading::Blended) item.distance = 0.0f;
}

void AddSubmeshes(Frame& frame, const FrameItem& model, const std::vector<Material>& materials) {
    const std::vector<Submesh>& submeshes = (*model.mesh)->submeshes;
    for (std::size_t i = 0; i < submeshes.size(); ++i) AddRun(frame, model, materials, i, submeshes[i]);
}

/// Picks the mesh renderers that are in view, and the detail to draw them in.
class Culling {
public:
    Culling(Frame& frame, const Frustum& frustum)
        : frame_(frame), frustum_(frustum), picture_height_(2.0f * std::tan(Radians(frame.view.field_of_view) * 0.5f)) {
        World::ForEach<DetailRange>([&](const DetailRange& range) {
            if (range.enabled() && !range.Covers(glm::distance(range.node().position(), frame.view.position)))
                out_of_range_.push_back(&range.node());
        });
        // OutOfRange() looks nodes up by binary search, which needs this order.
        std::ranges::sort(out_of_range_);
    }

    void Consider(const MeshRenderer& renderer) {
        if (!renderer.enabled() || !renderer.mesh || renderer.mesh->indices.empty() || OutOfRange(renderer.node()))
            return;
        // The mesh is filled in by AddIfSeen(), once the distance has decided which one to draw.
        FrameItem item{.transform = renderer.node().world_matrix()};
        if (renderer.lies_on_ground) {
            const Grounding grounding{renderer.node(), frame_.lighting.ground_height};
            item = {.transform = grounding.transform, .layer = DrawLayer::Ground, .opacity = grounding.opacity};
        }
        AddIfSeen(renderer, item);
        if (frame_.lighting.mirror_floor && item.layer == DrawLayer::Solid) {
            // Reflects the world matrix in the ground plane, taking height y to 2 x ground - y:
            // over ground at 0.5, a point at 2 lands at -1. AddIfSeen() took a copy, so the item
            // still has its original layer and transform here.
            item.transform = Compose(kUp * (2.0f * frame_.lighting.ground_height), {}, {1, -1, 1}) * item.transform;
            item.layer = DrawLayer::Mirrored;
            AddIfSeen(renderer, item);
        }
    }

private:
    // Climbs the parents, so a range that does not cover the camera hides everything below its
    // node as well.
    bool OutOfRange(const Node& node) const {
        return std::ranges::binary_search(out_of_range_, &node) || (node.parent() && OutOfRange(*node.parent()));
    }

    bool InSight(const Bounds& bounds, float distance, const MeshRenderer& renderer) const {
        return distance <= renderer.draw_distance && frustum_.Touches(bounds) && !frame_.horizon.Hides(bounds);
    }

    void AddIfSeen(const MeshRenderer& renderer, FrameItem item) {
        const Bounds bounds = renderer.mesh->bounds.Transformed(item.transform);
        item.distance = frame_.view.DistanceTo(bounds);
        const float to_middle = std::max(glm::distance(bounds.center(), frame_.view.position), 0.1f);
        // Compares the box's diagonal with the height of the picture at that distance. At a 60
        // degree field of view, a diagonal of 1 m has a share of about 0.0087 at 100 m and is
        // kept, but 0.0043 at 200 m and is dropped. The least distance of 0.1 avoids dividing by
        // zero when the camera is at the box's middle.
        item.screen_share = glm::length(bounds.size()) / (to_middle * picture_height_);
        // Written as a negation so that a NaN share is rejected too.
        if (!(item.screen_share >= kSmallestShare) || !InSight(bounds, item.distance, renderer)) return;
        const bool far = renderer.far_mesh && item.distance > renderer.far_mesh_distance;
        item.mesh = far ? &renderer.far_mesh : &renderer.mesh;

        const std::vector<Cluster>& clusters = (*item.mesh)->clusters;
        if (clusters.empty()) return AddSubmeshes(frame_, item, renderer.materials);
        const bool in_place = item.transform == Mat4{1.0f};
        // The whole mesh has passed, so each cluster is now tested by its own box and gets its own
        // distance. The screen share remains that of the whole mesh.
        for (const Cluster& cluster : clusters) {
            const Bounds box = in_place ? cluster.bounds : cluster.bounds.Transformed(item.transform);
            item.distance = frame_.view.DistanceTo(box);
            if (InSight(box, item.distance, renderer))
                AddRun(frame_, item, renderer.materials, cluster.submesh, cluster.run);
        }
    }

    Frame& frame_;
    const Frustum& frustum_;
    float picture_height_; // one metre ahead
    std::vector<const Node*> out_of_range_;
};

/// An item of no size, unless there is one already that needs the same shader and texture.
void AddSample(const Material& material, DrawLayer layer, Frame& frame, bool soft = false) {
    const auto alike = [&](const FrameItem& item) {
        return item.layer == layer && item.material->shading == material.shading &&
               item.material->texture == material.texture;
    };
    // All three indices name one vertex, so the triangle covers no pixels but is still a draw with
    // its material. It is static because items keep a pointer to it.
    static const MeshRef kSpeck = Share({.vertices = {Vertex{}}, .indices = {0, 0, 0}});
    if (std::ranges::none_of(frame.items, alike))
        frame.items.push_back({.mesh = &kSpeck,
                               .run = {0, 3},
                               .material = &frame.loose_materials.emplace_back(material),
                               .layer = layer,
                               .soft = soft});
}

// Layers up to Mirrored run from near to far; the later ones run from far to near, through the
// negated distance, as blending needs. Being stable, the sort keeps equal items in the order they
// were added.
void Sort(std::vector<FrameItem>& items) {
    std::ranges::stable_sort(items, {}, [](const FrameItem& item) {
        return std::pair{item.layer, item.layer <= DrawLayer::Mirrored ? item.distance : -item.distance};
    });
}

} // namespace

void Frame::Gather(float aspect) {
    items.clear();
    loose.vertices.clear();
    loose.indices.clear();
    loose_materials.clear();
    const Camera* camera = Camera::Main();
    const SceneLighting* scene_lighting = camera ? World::Find<SceneLighting>() : nullptr;
    lighting = scene_lighting ? scene_lighting->lighting : Lighting{};
    // Without a camera the frame is left with no items and default lighting, while the view and
    // the time keep their earlier values.
    if (!camera) return;
    view = camera->GetView();
    // The caller's aspect replaces that of the screen, and must do so before the frustum is built.
    view.aspect = aspect;
    // The remainder is taken as a double, before the cast, so a long running time costs no
    // precision: 12345.5 s becomes 345.5.
    time = static_cast<float>(std::fmod(Clock::Now(), kTimeWrap));

    const Frustum frustum{view};
    horizon.Trace(World::Find<Occluders>(), view.position, frustum);
    Culling culling{*this, frustum};
    World::ForEach<MeshRenderer>([&](const MeshRenderer& renderer) { culling.Consider(renderer); });
    World::ForEach<SunShadow>([&](const SunShadow& shadow) { AddToFrame(shadow, frustum, *this); });
    World::ForEach<SkidMarks>([&](const SkidMarks& marks) { AddToFrame(marks, frustum, *this); });
    World::ForEach<ParticleEffect>([&](const ParticleEffect& effect) {
        if (!effect.Particles().empty()) AddToFrame(effect, frustum, *this);
    });
    Sort(items);
}

// Gathers one sample for each different layer, shading and texture, without asking whether
// renderers are enabled or in view. Gather() runs first to set the lighting and the view; its
// items are then thrown away.
void Frame::GatherRehearsal() {
    Gather(1.0f);
    items.clear();
    World::ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
        for (const Material& material : renderer.materials) AddSample(material, LayerOf(material), *this);
    });
    World::ForEach<ParticleEffect>([&](const ParticleEffect& effect) {
        AddSample({.shading = Shading::Blended, .texture = effect.settings.texture}, DrawLayer::Transparent, *this,
                  !effect.settings.additive);
    });
    for (const Shading shading : {Shading::Blended, Shading::SunShadow})
        AddSample({.shading = shading}, DrawLayer::Ground, *this);
    Sort(items);
}

// Lists each texture once, those of the lighting first, and leaves out empty references.
std::vector<TextureRef> Frame::Textures() const {
    std::vector<TextureRef> textures;
    const auto add = [&](const TextureRef& texture) {
        if (texture && std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
    };
    for (const TextureRef& texture : {lighting.shade.texture, lighting.reflections, lighting.sky}) add(texture);
    for (const FrameItem& item : items) add(item.material->texture);
    return textures;
}

// Starts from a fresh frame, so nothing of an earlier one remains. No item is culled, and the
// items point into `snapshot`, which must outlive their use.
void Frame::Gather(const Snapshot& snapshot) {
    *this = {.view = snapshot.view, .lighting = snapshot.lighting};
    for (const Snapshot::Item& item : snapshot.items) {
        if (!item.mesh) continue;
        const float distance = view.DistanceTo(item.mesh->bounds.Transformed(item.transform));
        AddSubmeshes(*this,
                     {.mesh = &item.mesh, .transform = item.transform, .distance = distance, .screen_share = 1.0f},
                     item.materials);
    }
    Sort(items);
}

} // namespace sidestreet

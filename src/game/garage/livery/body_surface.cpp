/*
 * Links places in the livery texture with places on the car's body, in both directions.
 * FindBodyPoint searches the triangles of the body meshes for a texture coordinate, and
 * CastOntoBody takes the coordinate from a ray's hit, once OnPaint has confirmed it. Both rest on
 * ForEachPaintedTriangle, which passes over submeshes of other materials, and on PointToward,
 * which does the barycentric arithmetic.
 */
#include "game/garage/livery/body_surface.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/car/car.h"
#include "game/common/tags.h"

namespace sidestreet {
namespace {

constexpr float kRayLength = 10;    // m
constexpr float kTrimDepth = 0.06f; // m; paint this close behind a handle, a vent or a lining still counts
constexpr float kSamePlace = 0.02f; // m

using Triangle = std::array<const Vertex*, 3>;

/// Calls `visit(Triangle)` for those that show the livery.
template <class Visit>
void ForEachPaintedTriangle(const MeshRenderer& renderer, Visit&& visit) {
    if (!renderer.mesh || renderer.materials.empty()) return;
    const Mesh& mesh = *renderer.mesh;
    for (size_t part = 0; part < mesh.submeshes.size(); ++part) {
        // A submesh past the end of the materials uses the last one: of two materials, submesh 3
        // gets number 1. The check for an empty list above keeps the subtraction from wrapping.
        if (!renderer.materials[std::min(part, renderer.materials.size() - 1)].NameContains("Body")) continue;
        const Submesh& submesh = mesh.submeshes[part];
        for (size_t i = submesh.first_index; i < submesh.first_index + submesh.index_count; i += 3) {
            visit(Triangle{&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                           &mesh.vertices[mesh.indices[i + 2]]});
        }
    }
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The point of the triangle at `uv`, or one on its rim toward `uv`. None when it has no area in the texture.
std::optional<BodyPoint> PointToward(const Triangle& corners, Vec2 uv) {
    // With uv moved to the origin, a corner's weight is the area spanned by the other two over the
    // whole. Both carry the same sign, so the winding does not matter. For corners (0,0), (1,0),
    // (0,1) and uv (0.25,0.25) the weights are 0.5, 0.25 and 0.25.
    const Vec2 a = corners[0]->uv - uv, b = corners[1]->uv - uv, c = corners[2]->uv - uv;
    const float area = Cross(b - a, c - a);
    if (std::abs(area) < 1e-9f) return std::nullopt;

    // Outside the triangle some weights are negative. In the same triangle uv (1,1) gives -1, 1,
    // 1, cut to 0, 1, 1 and rescaled to 0, 0.5, 0.5, which is the rim point (0.5,0.5). The weights
    // summed to 1 before the cut, so the divisor is at least about 1.
    Vec3 weights = glm::max(Vec3{Cross(b, c), Cross(c, a), Cross(a, b)} / area, 0.0f);
    weights /= weights.x + weights.y + weights.z;
    BodyPoint point;
    for (int corner = 0; corner < 3; ++corner) {
        point.pixelUV += corners[corner]->uv * weights[corner];
        point.position += corners[corner]->position * weights[corner];
        point.normal += corners[corner]->normal * weights[corner];
    }
    return point;
}

void KeepNearer(const MeshRenderer& renderer, Vec2 uv, std::optional<BodyPoint>& nearest) {
    const Node& node = renderer.node();
    ForEachPaintedTriangle(renderer, [&](const Triangle& triangle) {
        const std::optional<BodyPoint> point = PointToward(triangle, uv);
        // Distance is measured in the texture, not in the world, and a tie keeps the earlier
        // triangle.
        if (!point || (nearest && !(glm::distance(point->pixelUV, uv) < glm::distance(nearest->pixelUV, uv)))) return;
        nearest = {point->pixelUV, node.ToWorldPoint(point->position), node.rotation() * Normalized(point->normal),
                   node.name()};
    });
}

/// Glass, lamps and trim share a mesh with the paint, and their texture coordinates mean nothing.
bool OnPaint(const MeshRenderer& renderer, const RayHit& hit) {
    const Vec3 local = renderer.node().ToLocalPoint(hit.point);
    bool painted = false;
    ForEachPaintedTriangle(renderer, [&](const Triangle& triangle) {
        // The visit cannot be broken off, so once paint is found the remaining triangles skip the
        // arithmetic.
        const std::optional<BodyPoint> point = painted ? std::nullopt : PointToward(triangle, hit.uv);
        // A coordinate on trim may also fall inside some painted triangle elsewhere on the car, so
        // the point it stands for must lie where the ray hit.
        painted |= point && glm::distance(point->position, local) < kSamePlace;
    });
    return painted;
}

} // namespace

std::optional<BodyPoint> FindBodyPoint(const Car& car, Vec2 uv) {
    std::optional<BodyPoint> nearest;
    for (const Handle<MeshRenderer>& renderer : car.livery.body_meshes) {
        if (renderer && renderer->node().active() && car.rig.LOD != &renderer->node())
            KeepNearer(*renderer, uv, nearest);
    }
    return nearest;
}

std::optional<BodyPoint> CastOntoBody(Vec3 origin, Vec3 direction, std::string* met) {
    const std::span<const RayHit> hits = Physics::RaycastAll(origin, direction, kRayLength);
    if (met) *met = hits.empty() ? "" : hits.front().collider->node().name();
    for (const RayHit& hit : hits) {
        // Relies on hits ordered from near to far: with the first at 2 m, those up to 2.06 m are
        // tried.
        if (hit.distance > hits.front().distance + kTrimDepth) break;
        const Node& node = hit.collider->node();
        const MeshRenderer* renderer = node.Get<MeshRenderer>();
        if (node.layer() == layers::kCar && renderer && OnPaint(*renderer, hit)) {
            return BodyPoint{hit.uv, hit.point, hit.normal, node.name()};
        }
    }
    return std::nullopt;
}

} // namespace sidestreet

/*
 * Answers ray, overlap and sweep queries for one piece of geometry. World poses are brought into
 * the shape's own axes, where boxes and spheres mostly use direct formulas, while hulls and
 * triangle meshes go through Bullet. Results are turned back into world space. The extents that
 * the formulas use are read from the Bullet shape at construction, so both describe the same size.
 */
#include "engine/physics/detail/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <limits>

#include "engine/physics/detail/convert.h"
#include "engine/render/mesh.h"

namespace sidestreet::physics {
namespace {

// Keeps flat or empty input from making a degenerate shape: a box of zero height becomes 2 mm
// high.
constexpr float kLeastSize = 0.002f; // m
constexpr float kSkin = 0.01f;       // m; Bullet rounds a hull by this much

// Cuts the ray with the three pairs of faces; it is inside the box only between the last entry and
// the first exit. From (-3, 0, 0) along +x at a box with `half` (1, 1, 1), x gives an entry at 2
// and an exit at 4, so the hit is at 2 with normal (-1, 0, 0).
std::optional<RayHit> CastAtBox(Vec3 half, const Ray& ray) {
    float enter = -1, leave = ray.length;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = ray.origin[axis], along = ray.direction[axis];
        // A ray parallel to these faces never crosses them: it misses if it starts outside them,
        // and otherwise they set no limit. This also avoids dividing by almost 0.
        if (std::abs(along) < 1e-9f) {
            if (std::abs(from) > half[axis]) return std::nullopt;
            continue;
        }
        const float facing = along > 0 ? -1.0f : 1.0f;
        if (const float near = (facing * half[axis] - from) / along; near > enter) {
            enter = near;
            normal = {};
            normal[axis] = facing;
        }
        leave = std::min(leave, (-facing * half[axis] - from) / along);
    }
    // A negative entry means that the ray starts inside or has the box behind it, and neither
    // counts as a hit.
    if (enter < 0 || enter > leave) return std::nullopt;
    return RayHit{.normal = normal, .distance = enter};
}

// Finds the point of the ray nearest the centre and steps back by half the chord. From (-3, 0, 0)
// along +x at radius 1, that is 3 - 1 = 2. The direction must have length 1. As with the box, a
// start inside gives no hit.
std::optional<RayHit> CastAtSphere(float radius, const Ray& ray) {
    const float to_closest = -glm::dot(ray.origin, ray.direction);
    const Vec3 closest = ray.origin + ray.direction * to_closest;
    const float half_chord_squared = radius * radius - glm::dot(closest, closest);
    if (half_chord_squared < 0) return std::nullopt;
    const float distance = to_closest - std::sqrt(half_chord_squared);
    if (distance < 0 || distance > ray.length) return std::nullopt;
    return RayHit{.normal = (ray.origin + ray.direction * distance) / radius, .distance = distance};
}

// Adds the triangle's index to Bullet's closest hit, for finding the texture coordinate.
struct NearestTriangle : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool in_world) override {
        if (result.m_localShapeInfo) triangle = result.m_localShapeInfo->m_triangleIndex;
        return ClosestRayResultCallback::addSingleResult(result, in_world);
    }

    int triangle = 0;
};

bool ConvexOverlap(const btConvexShape& a, const btTransform& at, const btConvexShape& b, const btTransform& bt) {
    btGjkEpaSolver2::sResults result;
    // The distance is measured between the shapes without their margins, which are added on the
    // next line. Cores 0.03 m apart with margins of 0.01 and 0.04 therefore overlap.
    const bool cores_apart = btGjkEpaSolver2::Distance(&a, at, &b, bt, bt.getOrigin() - at.getOrigin(), result);
    return !cores_apart || result.distance <= a.getMargin() + b.getMargin();
}

bool Overlap(const btConvexShape& convex, const Pose& convex_pose, const btCollisionShape& other, const Pose& pose) {
    // Working in the other shape's axes lets a mesh's triangles be used as they are stored.
    const btTransform relative = ToBullet(Combine(Inverse(pose), convex_pose));
    if (other.isConvex()) {
        return ConvexOverlap(convex, relative, static_cast<const btConvexShape&>(other), btTransform::getIdentity());
    }
    struct AnyTriangle : btTriangleCallback {
        AnyTriangle(const btConvexShape& convex, const btTransform& at) : convex(convex), at(at) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            // Bullet goes on handing over triangles after a hit, so the flag at least spares the
            // remaining tests.
            found = found || ConvexOverlap(convex, at, triangle, btTransform::getIdentity());
        }
        const btConvexShape& convex;
        const btTransform& at;
        bool found = false;
    } any(convex, relative);
    btVector3 min, max;
    convex.getAabb(relative, min, max);
    static_cast<const btConcaveShape&>(other).processAllTriangles(&any, min, max);
    return any.found;
}

} // namespace

/// A mesh's triangles, scaled, for Bullet to point into.
struct Shape::Surface {
    Surface(std::shared_ptr<const Mesh> source, Vec3 scale) : mesh(std::move(source)) {
        // `positions` must be complete before its address is given to Bullet below, and must not
        // grow afterwards, because Bullet keeps the pointer.
        for (const Vertex& vertex : mesh->vertices) positions.push_back(vertex.position * scale);
        btIndexedMesh part;
        part.m_numTriangles = mesh->TriangleCount();
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(positions.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
        part.m_vertexStride = sizeof(Vec3);
        triangles.addIndexedMesh(part);
    }

    // Weights each corner by the area of the triangle between the point and the opposite edge.
    // Halfway between the first two corners their weights are equal and the third is 0, which
    // gives the mean of the two. A triangle without area falls back on its first corner.
    Vec2 TextureCoordinate(int triangle, Vec3 point) const {
        const std::uint32_t* corner = &mesh->indices[3 * triangle];
        Vec2 sum;
        float area = 0;
        for (int i = 0; i < 3; ++i) {
            const Vec3 b = positions[corner[(i + 1) % 3]], c = positions[corner[(i + 2) % 3]];
            const float facing_area = glm::length(glm::cross(b - point, c - point));
            sum += mesh->vertices[corner[i]].uv * facing_area;
            area += facing_area;
        }
        return area > 0 ? sum / area : mesh->vertices[corner[0]].uv;
    }

    // Shared ownership keeps the index buffer alive while Bullet points into it.
    std::shared_ptr<const Mesh> mesh;
    std::vector<Vec3> positions;
    btTriangleIndexVertexArray triangles;
};

Shape::Shape(Kind kind, const Pose& offset, std::unique_ptr<btCollisionShape> bullet)
    : kind_(kind), offset_(offset), bullet_(std::move(bullet)) {
    // Bullet's bounds include its margin, so `half_.x` of a sphere is its radius, on which the
    // sphere queries rely.
    btVector3 min, max;
    bullet_->getAabb(btTransform::getIdentity(), min, max);
    middle_ = FromBullet(min + max) * 0.5f;
    half_ = FromBullet(max - min) * 0.5f;
}

Shape::Shape(Shape&&) noexcept = default;
// `bullet_` is declared after `surface_` and so destroyed first, while the triangles it points to
// still exist.
Shape::~Shape() = default;

Shape Shape::Box(Vec3 size, const Pose& offset, std::array<bool, 2> joined) {
    Shape shape(Kind::kBox, offset, std::make_unique<btBoxShape>(ToBullet(glm::max(size, kLeastSize) * 0.5f)));
    shape.joined_ = joined;
    return shape;
}

Shape Shape::Sphere(float radius, Vec3 center) {
    // The centre becomes the offset, so the sphere is centred on its own origin and needs no
    // `middle_`.
    return {Kind::kSphere, {center}, std::make_unique<btSphereShape>(std::max(radius, kLeastSize))};
}

Shape Shape::Hull(std::span<const Vec3> points, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kSkin);
    for (const Vec3& point : points) hull->addPoint(ToBullet(point * scale), false);
    // Done once, after the margin and all the points are set, since the stored bounds depend on
    // both.
    hull->recalcLocalAabb();
    return {Kind::kHull, {}, std::move(hull)};
}

Shape Shape::Triangles(std::shared_ptr<const Mesh> mesh, Vec3 scale) {
    auto surface = std::make_unique<Surface>(std::move(mesh), scale);
    Shape shape(Kind::kTriangles, {}, std::make_unique<btBvhTriangleMeshShape>(&surface->triangles, true));
    // Moving the pointer leaves the surface at the same address, so the Bullet shape's pointer to
    // it stays valid.
    shape.surface_ = std::move(surface);
    return shape;
}

std::optional<Shape::Exit> Shape::ExitBesideJoint(const Pose& pose, Vec3 inside, Vec3 outward) const {
    // Past this a contact is taken to be on the end itself rather than on an edge beside it.
    constexpr float kEndOnward = 0.5f;
    const Quat back = glm::conjugate(pose.rotation);
    const Vec3 out = back * outward;
    // Only a joined end that the contact clearly faces qualifies; `joined_` holds -z at 0 and +z
    // at 1.
    if (kind_ != Kind::kBox || std::abs(out.z) < kEndOnward || !joined_[out.z > 0 ? 1 : 0]) return std::nullopt;

    const Vec3 point = back * (inside - pose.position);
    Exit exit{.depth = std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 2; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // With `half_` (2, 0.5, 10) and a point at (1.8, 0.4, 9.9), the depths are 0.2 below
            // +x and 0.1 below +y, so the exit is +y. The z axis is left out, as that is the end
            // itself.
            if (const float depth = half_[axis] - side * point[axis]; depth < exit.depth) {
                exit.depth = depth;
                exit.normal = {};
                exit.normal[axis] = side;
            }
        }
    }
    exit.normal = pose.rotation * exit.normal;
    return exit;
}

Bounds Shape::BoundsAt(const Pose& pose) const {
    if (kind_ == Kind::kSphere) return {pose.position - half_, pose.position + half_};
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 center = pose.position + axes * middle_;
    // Adds up how far each turned half axis reaches along the world's axes. A `half_` of (2, 1, 1)
    // turned 90 degrees about z reaches (1, 2, 1).
    const Vec3 reach = glm::abs(axes[0]) * half_.x + glm::abs(axes[1]) * half_.y + glm::abs(axes[2]) * half_.z;
    return {center - reach, center + reach};
}

std::optional<RayHit> Shape::Cast(const Pose& pose, const Ray& ray) const {
    const Quat back = glm::conjugate(pose.rotation);
    // Turning and shifting keep lengths, so the local distance also holds along the world ray.
    auto hit = CastLocal({back * (ray.origin - pose.position), back * ray.direction, ray.length});
    if (hit) {
        hit->point = ray.origin + ray.direction * hit->distance;
        hit->normal = pose.rotation * hit->normal;
    }
    return hit;
}

std::optional<RayHit> Shape::CastLocal(const Ray& ray) const {
    if (kind_ == Kind::kBox) return CastAtBox(half_, ray);
    if (kind_ == Kind::kSphere) return CastAtSphere(half_.x, ray);

    const btTransform from = ToBullet(Pose{ray.origin}), to = ToBullet(Pose{ray.origin + ray.direction * ray.length});
    NearestTriangle result(from.getOrigin(), to.getOrigin());
    btCollisionObject stand_in;
    btCollisionWorld::rayTestSingle(from, to, &stand_in, bullet_.get(), btTransform::getIdentity(), result);
    if (!result.hasHit()) return std::nullopt;

    // Bullet gives a fraction of the segment: 0.25 of an 8 m ray is 2 m.
    RayHit hit{.normal = FromBullet(result.m_hitNormalWorld), .distance = result.m_closestHitFraction * ray.length};
    if (surface_) hit.uv = surface_->TextureCoordinate(result.triangle, FromBullet(result.m_hitPointWorld));
    return hit;
}

bool Shape::Reaches(const Pose& pose, Vec3 center, float radius) const {
    if (kind_ == Kind::kSphere) return glm::distance(center, pose.position) <= radius + half_.x;
    if (kind_ != Kind::kBox) return Overlap(btSphereShape(radius), {center}, *bullet_, pose);
    const Vec3 local = glm::conjugate(pose.rotation) * (center - pose.position);
    // Clamping gives the box's nearest point to the centre. For a centre inside the box that is
    // the centre itself, at distance 0.
    return glm::distance(local, glm::clamp(local, -half_, half_)) <= radius;
}

bool Shape::Overlaps(const Pose& pose, const Shape& other, const Pose& other_pose) const {
    if (kind_ == Kind::kSphere) return other.Reaches(other_pose, pose.position, half_.x);
    if (other.kind_ == Kind::kSphere) return Reaches(pose, other_pose.position, other.half_.x);
    if (convex()) return Overlap(static_cast<const btConvexShape&>(*bullet_), pose, *other.bullet_, other_pose);
    // A mesh against a convex shape is asked the other way round; two meshes never overlap.
    return other.convex() && other.Overlaps(other_pose, *this, pose);
}

std::optional<RayHit> Shape::Stops(const Pose& pose, const Shape& mover, const Pose& mover_pose, Vec3 way,
                                   float depth) const {
    const Pose end = Combine(Inverse(pose), mover_pose);
    // The mover keeps its final rotation all along the way, so only its position is swept. It must
    // be convex.
    const Pose start{end.position - glm::conjugate(pose.rotation) * way, end.rotation};

    // Bullet loses a small mover against a large box, so it is shown only the part of the box that is near the way.
    constexpr float kNear = 1; // m
    Bounds near = mover.BoundsAt(end);
    near.Include(mover.BoundsAt(start));
    // With `half_` (50, 0.5, 50) and a way bounded by (9, 0, 9) and (11, 2, 11), the piece runs
    // from (8, -0.5, 8) to (12, 0.5, 12). It is placed at its own centre in the query below.
    near = {glm::clamp(near.min - kNear, -half_, half_), glm::clamp(near.max + kNear, -half_, half_)};
    const btBoxShape part(ToBullet(glm::max(near.size(), kLeastSize) * 0.5f));
    const bool box = kind_ == Kind::kBox;

    btCollisionWorld::ClosestConvexResultCallback result(ToBullet(start.position), ToBullet(end.position));
    btCollisionObject stand_in;
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(mover.bullet_.get()), ToBullet(start),
                                        ToBullet(end), &stand_in, box ? &part : bullet_.get(),
                                        ToBullet(Pose{box ? near.center() : Vec3{}}), result, depth);
    if (!result.hasHit()) return std::nullopt;
    return RayHit{.normal = pose.rotation * FromBullet(result.m_hitNormalWorld),
                  .distance = result.m_closestHitFraction};
}

} // namespace sidestreet::physics

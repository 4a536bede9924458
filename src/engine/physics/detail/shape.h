#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/physics.h"

class btCollisionShape;

namespace sidestreet {
struct Mesh;
}

namespace sidestreet::physics {

struct Ray {
    Vec3 origin;
    Vec3 direction; // of length 1
    float length = 0;
};

/// One piece of geometry at its true size. Every query takes the pose at which it stands in the world.
///
/// Boxes and spheres answer in closed form: Bullet's iterative ray cast is millimetres off on a box as large as a
/// city's ground, which a suspension feels.
class Shape {
public:
    /// `joined` says which of its ends along z (-z, then +z) meet the next box of one longer solid.
    static Shape Box(Vec3 size, const Pose& offset, std::array<bool, 2> joined = {});
    static Shape Sphere(float radius, Vec3 center);
    static Shape Hull(std::span<const Vec3> points, Vec3 scale);
    static Shape Triangles(std::shared_ptr<const Mesh> mesh, Vec3 scale);

    Shape(Shape&&) noexcept;
    ~Shape();

    /// Where it stands in its collider's axes.
    const Pose& offset() const { return offset_; }
    bool convex() const { return kind_ != Kind::kTriangles; }
    /// Half its least width.
    float thinness() const { return std::min({half_.x, half_.y, half_.z}); }
    btCollisionShape& bullet() const { return *bullet_; }

    Bounds BoundsAt(const Pose& pose) const;
    /// The hit's collider is left for the caller to fill in.
    std::optional<RayHit> Cast(const Pose& pose, const Ray& ray) const;
    bool Reaches(const Pose& pose, Vec3 center, float radius) const;
    bool Overlaps(const Pose& pose, const Shape& other, const Pose& other_pose) const;

    /// Whether a box has an end that meets the next box of one longer solid.
    bool joined() const { return joined_[0] || joined_[1]; }

    /// Where a contact that Bullet found on a joined end, `outward` from it at the `inside` point of another solid,
    /// belongs: on the nearest of the box's sides, as on one long box. The end itself lies within its neighbour, and
    /// a solid pushed out through it would be stopped dead at the joint. Nothing for a contact elsewhere.
    struct Exit {
        Vec3 normal; // out of the side
        float depth; // of `inside` below the side; less than 0 where it stands clear of it
    };
    std::optional<Exit> ExitBesideJoint(const Pose& pose, Vec3 inside, Vec3 outward) const;

    /// Where `mover`, coming along `way` to `mover_pose`, first stands `depth` deep in this shape. The hit's distance
    /// is the share of the way.
    std::optional<RayHit> Stops(const Pose& pose, const Shape& mover, const Pose& mover_pose, Vec3 way,
                                float depth) const;

private:
    enum class Kind { kBox, kSphere, kHull, kTriangles };
    struct Surface;

    Shape(Kind kind, const Pose& offset, std::unique_ptr<btCollisionShape> bullet);

    std::optional<RayHit> CastLocal(const Ray& ray) const;

    Kind kind_;
    Pose offset_;
    Vec3 middle_; // of the box around it, in its own axes
    Vec3 half_;
    std::array<bool, 2> joined_{};
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<btCollisionShape> bullet_;
};

} // namespace sidestreet::physics

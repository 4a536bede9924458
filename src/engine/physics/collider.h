#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace sidestreet {

class RigidBody;
struct Mesh;

namespace physics {
class Fitting;
class Shape;
} // namespace physics

/// A shape on a node, in the node's own space and scaled with it. It belongs to the nearest `RigidBody` on that node
/// or above it; with none it is fixed, and costs nothing until something comes near.
///
/// A trigger stops nothing. It reports what overlaps it, other triggers included, where the layers allow and at least
/// one of the two belongs to a body: give a trigger that is moved by hand a kinematic one. Both sides are told, on the
/// collider's node and on its body's; the step of an enter also brings a stay.
///
/// The fields and the node's layer are read at the first step or query after the collider is switched on. Call
/// `Refresh` after changing them later.
class Collider : public Component {
public:
    bool trigger = false;
    std::optional<Layer> layer; // in place of the node's
    float friction = 0.5f;      // multiplied by the other collider's
    float bounce = 0.3f;        // share of the closing speed given back; multiplied by the other collider's

    Collider();
    ~Collider() override;

    /// The body this collider moves with, or null for a fixed one.
    RigidBody* body() const;
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class physics::Fitting;

    /// Adds the collider's shapes as they are under the node's world scale.
    virtual void Build(Vec3 scale, std::vector<physics::Shape>& shapes) const = 0;
    virtual bool IsScenery() const { return false; }

    std::unique_ptr<physics::Fitting> fitting_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) : size(size), center(center) {}

    Vec3 size;
    Vec3 center;

private:
    void Build(Vec3 scale, std::vector<physics::Shape>& shapes) const override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius(radius), center(center) {}

    float radius;
    Vec3 center;

private:
    void Build(Vec3 scale, std::vector<physics::Shape>& shapes) const override;
};

/// The convex hull of a few points. Dearer than a box.
class ConvexCollider final : public Collider {
public:
    explicit ConvexCollider(std::vector<Vec3> points) : points(std::move(points)) {}

    std::vector<Vec3> points;

private:
    void Build(Vec3 scale, std::vector<physics::Shape>& shapes) const override;
};

/// A mesh's own triangles; a ray that hits them learns the texture coordinate. On a body only queries see it.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh(std::move(mesh)) {}

    std::shared_ptr<const Mesh> mesh;

private:
    void Build(Vec3 scale, std::vector<physics::Shape>& shapes) const override;
};

/// Any number of fixed boxes on one unscaled node: the ground, walls and props of a whole city. Triggers ignore them.
class SceneryCollider final : public Collider {
public:
    struct Box {
        Vec3 center;
        Vec3 size;
        Quat rotation;
        /// Which of its ends along its own z (-z, then +z) meet the next box of one longer wall, so that nothing can
        /// touch them there.
        std::array<bool, 2> joined{};
    };

    explicit SceneryCollider(std::vector<Box> boxes = {}) : boxes(std::move(boxes)) {}

    std::vector<Box> boxes;

private:
    void Build(Vec3 scale, std::vector<physics::Shape>& shapes) const override;
    bool IsScenery() const override { return true; }
};

} // namespace sidestreet

#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/layer_matrix.h"
#include "engine/physics/detail/volume.h"

class btRigidBody;
class btTypedConstraint;

namespace sidestreet::physics {

/// Two solids that pressed on each other in a solve. The first has the lower id.
struct Touch {
    Volume* first;
    Volume* second;
    Vec3 point;
    Vec3 normal;  // from the second toward the first
    Vec3 impulse; // on the first
};

/// Bullet's world: it resolves contacts and joints and moves the bodies. It is given no gravity and no damping.
class Solver {
public:
    explicit Solver(const LayerMatrix& layers);
    ~Solver();

    std::unique_ptr<btCollisionObject> AddObstacle(Volume& volume);
    void RemoveObstacle(btCollisionObject& obstacle);
    void AddBody(btRigidBody& body);
    void RemoveBody(btRigidBody& body);
    void AddConstraint(btTypedConstraint& constraint);
    void RemoveConstraint(btTypedConstraint& constraint);

    /// Runs one step and replaces `touches` with those it had.
    void Solve(std::vector<Touch>& touches);

private:
    struct Parts;

    void BalanceObstacles();

    std::unique_ptr<Parts> parts_;
    int obstacles_added_ = 0; // since their tree was last balanced
    int quiet_steps_ = 0;     // since the last was added
};

} // namespace sidestreet::physics

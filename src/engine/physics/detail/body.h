#pragma once

#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/motion.h"
#include "engine/physics/detail/volume.h"
#include "engine/physics/rigid_body.h"

namespace sidestreet::physics {

class Wheel;

/// The working side of a `RigidBody`. Its node holds the true pose and `motion` the true velocities: each step applies
/// forces and wheels to those, lends them to Bullet for contacts and joints, and takes the result back.
class Body {
public:
    explicit Body(RigidBody& owner);

    static Body& Of(RigidBody& owner) { return *owner.body_; }

    void Enter();
    void Leave();
    void Add(Fitting& fitting, std::span<Volume> volumes);
    void Remove(Fitting& fitting);

    /// Sets a field that Bullet has to hear of.
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) MarkChanged();
    }
    void Settle();
    void Halt();

    /// A carried body is out of the simulation, with its colliders, and goes where its parent goes.
    bool carried() const { return carried_; }
    void SetCarried(bool carried);

    void BeforeSolve();
    void AfterSolve();

    Node& node() const { return owner.node(); }
    bool dynamic() const { return !kinematic && !carried_; }
    bool in_solver() const { return in_solver_; }
    btRigidBody& bullet() { return bullet_; }
    /// Those that take part in contacts, in the order of the compound's children.
    const std::vector<Volume*>& solids() const { return solids_; }
    LayerMask layers() const { return layers_; }
    glm::mat3 InverseInertia(Quat rotation) const;

    RigidBody& owner;
    Motion motion;
    Motion before_contacts; // `motion` as it went into the last solve
    Vec3 local_center;
    Vec3 force;
    Vec3 torque;
    Vec3 travel; // m, of the centre of mass in the last solve
    bool kinematic = false;
    int depth = 0;              // of the node in the scene
    std::uint64_t assembly = 0; // shared by the bodies that are, or were, hinged together
    std::vector<Wheel*> wheels;

private:
    void MarkChanged();
    void LeaveSolver();
    void FollowNode(const Pose& pose);
    void Accelerate(const Pose& pose);

    std::vector<Fitting*> fittings_;
    std::vector<Volume*> solids_;
    btCompoundShape compound_;
    btRigidBody bullet_;
    Vec3 inverse_inertia_{1}; // about the node's own axes
    LayerMask layers_ = 0;
    std::optional<Pose> last_pose_; // of a kinematic body, one step ago
    bool entered_ = false;
    bool queued_ = false;
    bool carried_ = false;
    bool in_solver_ = false;
};

} // namespace sidestreet::physics

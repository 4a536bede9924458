/*
 * Keeps one rigid body's motion in step with its node and with Bullet. Fittings hand in their
 * volumes through `Add`; changes only queue the body, and `Settle` later rebuilds the compound,
 * the mass and the place in the solver. A step runs `BeforeSolve`, the solver and `AfterSolve` in
 * that order, with the motion held at the centre of mass and not at the node's origin. The
 * compound points at shapes the fittings own, so it must be emptied before they go.
 */
#include "engine/physics/detail/body.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/fitting.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/wheel.h"

namespace sidestreet::physics {
namespace {

constexpr float kJump = 4; // m in one step; a kinematic body that goes farther was put there, not driven

// Treats the body as a solid box about its centre: 12 kg with sides of 1, 2 and 3 m gives (13, 10,
// 5).
Vec3 BoxInertia(float mass, Vec3 size) {
    const Vec3 square = size * size;
    return mass / 12 * Vec3(square.y + square.z, square.x + square.z, square.x + square.y);
}

} // namespace

Body::Body(RigidBody& owner) : owner(owner), compound_(false), bullet_(1, nullptr, &compound_) {
    bullet_.setUserPointer(this);
    bullet_.setFlags(BT_DISABLE_WORLD_GRAVITY); // this also clears the gyroscopic force
}

void Body::Enter() {
    Simulation& simulation = Simulation::Current();
    entered_ = true;
    // Taken once: a body that leaves and comes back keeps its number.
    if (assembly == 0) assembly = simulation.NextId();
    depth = 0;
    for (const Node* above = node().parent(); above; above = above->parent()) ++depth;
    // Parents first, since moving a parent's node moves its children's.
    simulation.bodies.insert(std::ranges::upper_bound(simulation.bodies, depth, {}, &Body::depth), this);
    MarkChanged();
}

void Body::Leave() {
    Simulation& simulation = Simulation::Current();
    // Cleared first, so that the `Remove` which each `Clear` leads to cannot queue the body again.
    entered_ = false;
    while (!fittings_.empty()) fittings_.back()->Clear();
    LeaveSolver();
    Halt();
    std::erase(simulation.bodies, this);
    if (std::exchange(queued_, false)) std::erase(simulation.unsettled_bodies, this);
}

void Body::Add(Fitting& fitting, std::span<Volume> volumes) {
    fittings_.push_back(&fitting);
    for (Volume& volume : volumes) {
        if (volume.trigger() || !volume.shape.convex()) continue;
        solids_.push_back(&volume);
        MarkChanged();
    }
}

void Body::Remove(Fitting& fitting) {
    std::erase(fittings_, &fitting);
    if (std::ranges::count(solids_, &fitting, &Volume::fitting) == 0) return;
    LeaveSolver(); // at once, for the shapes are about to go
    std::erase_if(solids_, [&](const Volume* solid) { return solid->fitting == &fitting; });
    MarkChanged();
}

// Queues the body at most once, and not before `Enter`, which queues it itself.
void Body::MarkChanged() {
    if (entered_ && !std::exchange(queued_, true)) Simulation::Current().unsettled_bodies.push_back(this);
}

void Body::LeaveSolver() {
    if (std::exchange(in_solver_, false)) {
        Simulation& simulation = Simulation::Current();
        // The joints let go while the solver still holds the body.
        for (Joint* joint : simulation.joints) joint->Release(*this);
        simulation.solver.RemoveBody(bullet_);
    }
    while (compound_.getNumChildShapes() > 0) compound_.removeChildShapeByIndex(compound_.getNumChildShapes() - 1);
    // Adding a child only grows the compound's box; this shrinks it again.
    compound_.recalculateLocalAabb();
}

void Body::Settle() {
    queued_ = false;
    LeaveSolver();

    Bounds bounds;
    layers_ = 0;
    for (const Volume* solid : solids_) {
        // Bullet takes a compound's origin for its centre of mass.
        compound_.addChildShape(ToBullet(Combine({-local_center}, solid->in_body)), &solid->shape.bullet());
        bounds.Include(solid->shape.BoundsAt(solid->in_body));
        layers_ |= MaskOf(solid->layer);
    }
    // All solids together count as one evenly filled box; with none, a cube of 1 m stands in.
    const Vec3 inertia = BoxInertia(motion.mass, bounds.empty() ? Vec3{1} : bounds.size());
    inverse_inertia_ = 1.0f / inertia;
    // A dynamic body without solids still goes on, since `AfterSolve` takes its pose from Bullet.
    if (carried_ || (kinematic && solids_.empty())) return;

    // Bullet reads a mass of 0 as one that contacts cannot move.
    bullet_.setMassProps(kinematic ? 0 : motion.mass, ToBullet(kinematic ? Vec3{} : inertia));
    bullet_.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    bullet_.setCenterOfMassTransform(ToBullet(Combine(node().pose(), {local_center})));
    if (!solids_.empty()) {
        bullet_.setFriction(solids_.front()->collider->friction);
        bullet_.setRestitution(solids_.front()->collider->bounce);
    }
    Simulation::Current().solver.AddBody(bullet_);
    in_solver_ = true;
}

void Body::Halt() {
    motion.velocity = motion.spin = force = torque = {};
    // Without a last pose, `FollowNode` starts again from zero velocity.
    last_pose_.reset();
}

void Body::SetCarried(bool carried) {
    if (carried == carried_) return;
    Change(carried_, carried);
    // The fittings build anew, because a carried body's colliders have no shapes.
    for (Fitting* fitting : fittings_) fitting->MarkChanged();
}

glm::mat3 Body::InverseInertia(Quat rotation) const {
    // Turns into the body's own axes, scales along each, and turns back.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::mat3(axes[0] * inverse_inertia_.x, axes[1] * inverse_inertia_.y, axes[2] * inverse_inertia_.z) *
           glm::transpose(axes);
}

void Body::BeforeSolve() {
    if (carried_) return;
    const Pose pose = Combine(node().pose(), {local_center});
    motion.center = pose.position;
    if (!wheels.empty()) Wheel::Probe(*this);
    kinematic ? FollowNode(pose) : Accelerate(pose);
    force = torque = {};
    before_contacts = motion;

    if (!in_solver_) return;
    bullet_.setLinearVelocity(ToBullet(motion.velocity));
    bullet_.setAngularVelocity(ToBullet(motion.spin));
    bullet_.setWorldTransform(ToBullet(pose));
    bullet_.setInterpolationWorldTransform(bullet_.getWorldTransform());
    // Bullet's world-space inertia has to follow the rotation just set.
    bullet_.updateInertiaTensor();
}

void Body::FollowNode(const Pose& pose) {
    const Pose last = std::exchange(last_pose_, pose).value_or(pose);
    const bool jumped = glm::distance(last.position, pose.position) > kJump;
    const Quat turn = pose.rotation * glm::conjugate(last.rotation);
    motion.velocity = jumped ? Vec3{} : (pose.position - last.position) / kStep;
    // For a small turn, x, y and z are the axis times half the angle, hence the 2: a turn of 0.02
    // rad gives a length of 0.01 and a spin of 0.02 / kStep. The sign of `w` picks the shorter way
    // round.
    motion.spin = jumped ? Vec3{} : Vec3(turn.x, turn.y, turn.z) * std::copysign(2 / kStep, turn.w);
}

void Body::Accelerate(const Pose& pose) {
    motion.inverse_inertia = InverseInertia(pose.rotation);
    const Vec3 acceleration = force / motion.mass + (owner.gravity ? Physics::kGravity : Vec3{});
    const Vec3 angular_acceleration = motion.inverse_inertia * torque;

    const int parts = wheels.empty() ? 1 : Wheel::kSubSteps;
    const float seconds = kStep / static_cast<float>(parts);
    for (int part = 0; part < parts; ++part) {
        // Every wheel works from the same velocities, so that none is favoured and a straight car stays straight.
        const Motion seen = motion;
        for (Wheel* wheel : wheels) wheel->SubStep(seen, motion);
        motion.velocity += acceleration * seconds;
        motion.spin += angular_acceleration * seconds;
    }
    // The clamp lets strong damping bring the body to a standstill but not reverse it.
    motion.velocity *= Clamp01(1 - owner.linear_damping * kStep);
    motion.spin *= Clamp01(1 - owner.angular_damping * kStep);
    if (!IsFinite(motion.velocity) || !IsFinite(motion.spin)) Halt();
}

void Body::AfterSolve() {
    travel = {};
    if (!dynamic()) return;
    const Pose pose = FromBullet(bullet_.getWorldTransform());
    travel = pose.position - motion.center;
    motion.center = pose.position;
    motion.velocity = FromBullet(bullet_.getLinearVelocity());
    motion.spin = FromBullet(bullet_.getAngularVelocity());
    // Undoes the shift to the centre of mass: an upright body with `local_center` (0, 1, 0) and
    // its centre at height 5 puts its node at height 4.
    node().SetPose(Combine({pose.position, glm::normalize(pose.rotation)}, {-local_center}));
}

} // namespace sidestreet::physics

/*
 * Moves a hinged part between two states: carried along with its holder, or swinging on a Bullet
 * constraint. Before the solve, `ChooseMode` picks the state and hands over velocity, then
 * `Connect` builds the constraint once both bodies are in the solver. After the solve, `Endure`
 * weighs the load, records the holder's motion for the next `ChooseMode`, and reports whether the
 * hinge still holds.
 */
#include "engine/physics/detail/joint.h"

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/core/clock.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/simulation.h"

namespace sidestreet::physics {

Joint::Joint(Hinge& owner) : owner(owner) {}

Joint::~Joint() = default;

void Joint::Enter() {
    Node& node = owner.node();
    part_ = node.Require<RigidBody>();
    // The search starts at the parent, so the part cannot find itself. Without a holder the hinge
    // never connects, and `Endure` returns false.
    holder_ = node.parent() ? node.parent()->GetInParents<RigidBody>() : nullptr;
    Body::Of(*part_).SetCarried(static_cast<bool>(holder_));
    Simulation::Current().joints.push_back(this);
}

void Joint::Leave() {
    DropConstraint();
    if (part_) Body::Of(*part_).SetCarried(false);
    std::erase(Simulation::Current().joints, this);
}

void Joint::Release(const Body& body) {
    if (part_ == &body.owner || holder_ == &body.owner) DropConstraint();
}

void Joint::DropConstraint() {
    // The solver lets go of the constraint before `reset` destroys it.
    if (constraint_) Simulation::Current().solver.RemoveConstraint(*constraint_);
    constraint_.reset();
}

void Joint::ChooseMode() {
    if (!part_ || !holder_) return;
    Body& part = Body::Of(*part_);
    const Body& holder = Body::Of(*holder_);
    part.assembly = holder.assembly;
    // Once loose, the part never latches again; a `loosen_force` of 0 or less makes it loose from
    // the start.
    loose_ = loose_ || owner.settings.loosen_force <= 0;

    const bool swings = loose_ && holder_->live() && holder.dynamic();
    if (swings && part.carried()) {
        // A part that was carried starts with the velocity of its place on the holder. With a
        // holder spin of (0, 2, 0) and a lever of (1, 0, 0), the cross product adds (0, 0, -2).
        const Vec3 lever = part.node().position() - holder.node().ToWorldPoint(holder.local_center);
        part.motion.velocity = holder.motion.velocity + glm::cross(holder.motion.spin, lever);
        part.motion.spin = holder.motion.spin;
    } else if (swings) {
        // What has changed the holder's velocity between steps was the game's own hand, which takes the part along.
        const Vec3 at = part.motion.center;
        part.motion.velocity += holder.motion.VelocityAt(at) - holder_motion_.VelocityAt(at);
        part.motion.spin += holder.motion.spin - holder_motion_.spin;
    }
    part.SetCarried(!swings);
}

void Joint::Connect() {
    if (constraint_ || !part_ || !holder_) return;
    Body& part = Body::Of(*part_);
    Body& holder = Body::Of(*holder_);
    if (!part.in_solver() || !holder.in_solver()) return;
    // Taken only at the first connection and kept, so a hinge that is dropped and connected again
    // still measures its angles from the same rest pose.
    if (!rest_) rest_ = Combine(Inverse(holder.node().pose()), part.node().pose());

    // Bullet's hinge turns about the z axis of frames that are given from each body's centre of mass.
    const HingeSettings& settings = owner.settings;
    const Pose pivot{settings.anchor * part.node().world_scale(), Quat(kForward, glm::normalize(settings.axis))};
    constraint_ = std::make_unique<btHingeConstraint>(holder.bullet(), part.bullet(),
                                                      ToBullet(Combine({-holder.local_center}, Combine(*rest_, pivot))),
                                                      ToBullet(Combine({-part.local_center}, pivot)), true);
    constraint_->setLimit(Radians(settings.min_angle), Radians(settings.max_angle));
    // Bullet compares impulses, so the force is multiplied by the step's length.
    constraint_->setBreakingImpulseThreshold(settings.break_force * kStep);
    Simulation::Current().solver.AddConstraint(*constraint_);
}

bool Joint::Endure() {
    if (!part_ || !holder_) return false;
    Body& part = Body::Of(*part_);
    const Body& holder = Body::Of(*holder_);
    // Must come before the early returns, as the next `ChooseMode` measures the holder's change
    // from here.
    holder_motion_ = holder.motion;
    // Bullet disables a constraint whose impulse reaches the threshold, so a disabled one means a
    // broken hinge.
    if (constraint_) return constraint_->isEnabled();

    const Motion& before = holder.before_contacts;
    if (!holder.dynamic() || (before.velocity == holder.motion.velocity && before.spin == holder.motion.spin)) {
        return true;
    }
    // A carried part has no constraint to measure, so its load is the force needed to make it
    // follow the holder's jolt. `travel` is taken off to find where the same spot was before the
    // step. A 20 kg part losing 3 m/s in a step of 0.01 s bears 6000 N; with a `break_force` of
    // 1500 it breaks off and keeps 1 - 1500 / 6000 = 0.75 of the lost velocity.
    const Vec3 at = part.node().position();
    const Vec3 velocity = holder.motion.VelocityAt(at);
    const Vec3 lost = before.VelocityAt(at - holder.travel) - velocity;
    const float load = part.motion.mass * glm::length(lost) / kStep;
    loose_ = loose_ || load >= owner.settings.loosen_force;
    if (load < owner.settings.break_force) return true;

    // The hinge passes on what it can bear before it goes; the part keeps the rest of its old speed.
    part.motion.velocity = velocity + lost * (1 - owner.settings.break_force / load);
    part.motion.spin = holder.motion.spin;
    return false;
}

} // namespace sidestreet::physics

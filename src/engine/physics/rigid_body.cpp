/*
 * Keeps the public face of a rigid body and passes its state through to the physics body that it
 * owns. Velocities are changed at once, while forces and torques are summed there for the next
 * step. Enabling or disabling also refreshes the colliders of the whole subtree, since their owner
 * may have changed.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/wheel.h"

namespace sidestreet {
namespace {

constexpr float kLeastMass = 0.001f; // kg

/// A body's coming or going changes whom the colliders under it belong to.
void RefreshColliders(Node& root) {
    root.Walk([](Node& node) {
        for (const auto& component : node.components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Refresh();
        }
    });
}

} // namespace

RigidBody::RigidBody(float mass) : body_(std::make_unique<physics::Body>(*this)) {
    SetMass(mass);
}

RigidBody::~RigidBody() = default;

float RigidBody::mass() const {
    return body_->motion.mass;
}

// The floor keeps the division in AddImpulse() finite: a mass of 0 becomes 0.001 kg. NaN does too,
// because the comparison in std::max fails and its first argument is returned.
void RigidBody::SetMass(float mass) {
    body_->Change(body_->motion.mass, std::max(kLeastMass, mass));
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    body_->Change(body_->local_center, local);
}

bool RigidBody::kinematic() const {
    return body_->kinematic;
}

// Halts only on a real switch, so repeating the present setting does not halt the body.
void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic != body_->kinematic) body_->Halt();
    body_->Change(body_->kinematic, kinematic);
}

Vec3 RigidBody::velocity() const {
    return body_->motion.velocity;
}

// Ignored on a kinematic body, and for a vector with an infinite or NaN part.
void RigidBody::SetVelocity(Vec3 velocity) {
    if (!kinematic() && IsFinite(velocity)) body_->motion.velocity = velocity;
}

Vec3 RigidBody::angular_velocity() const {
    return body_->motion.spin;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!kinematic() && IsFinite(velocity)) body_->motion.spin = velocity;
}

Vec3 RigidBody::angular_velocity_before_contacts() const {
    return body_->before_contacts.spin;
}

void RigidBody::Stop() {
    if (kinematic()) return;
    body_->motion.velocity = body_->motion.spin = {};
    for (physics::Wheel* wheel : body_->wheels) wheel->spin = 0;
}

void RigidBody::AddForce(Vec3 force) {
    if (IsFinite(force)) body_->force += force;
}

void RigidBody::AddTorque(Vec3 torque) {
    if (IsFinite(torque)) body_->torque += torque;
}

// 300 N s on 1500 kg adds 0.2 m/s. Going through SetVelocity() means that a kinematic body ignores
// it.
void RigidBody::AddImpulse(Vec3 impulse) {
    SetVelocity(velocity() + impulse / mass());
}

// Settles before it reads the inertia, which is taken at the node's present rotation because the
// impulse is in world space.
void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    physics::Simulation::Current().Settle();
    SetAngularVelocity(angular_velocity() + body_->InverseInertia(node().rotation()) * impulse);
}

void RigidBody::OnEnable() {
    body_->Enter();
    RefreshColliders(node());
}

void RigidBody::OnDisable() {
    body_->Leave();
    RefreshColliders(node());
}

} // namespace sidestreet

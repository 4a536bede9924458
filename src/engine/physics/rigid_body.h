#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sidestreet {

namespace physics {
class Body;
}

/// Makes its node move by forces and contacts. Its inertia is that of a box around its solid colliders.
/// Setting the node's pose moves the body and keeps its velocities; switching it off brings it to rest.
/// All vectors are in world space unless they say otherwise.
class RigidBody final : public Component {
public:
    float linear_damping = 0;      // each step scales the velocity by 1 - damping x step
    float angular_damping = 0.05f; // likewise
    bool gravity = true;
    /// Checks the whole way of each step, so that however fast it goes it passes through nothing.
    bool swept = false;

    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    float mass() const; // kg
    void SetMass(float mass);

    void SetCenterOfMass(Vec3 local);

    /// A kinematic body goes only where its node is put, and pushes others aside. Its velocities are those of its
    /// last step's move, or zero after a jump.
    bool kinematic() const;
    void SetKinematic(bool kinematic);

    Vec3 velocity() const; // m/s, of the centre of mass
    void SetVelocity(Vec3 velocity);
    Vec3 angular_velocity() const; // rad/s
    void SetAngularVelocity(Vec3 velocity);
    /// The spin it took into the last step's contacts, before they turned it.
    Vec3 angular_velocity_before_contacts() const;
    /// Brings a moving body to rest where it is: no velocity, no spin, and its wheels stop turning.
    void Stop();

    // These act during the next step.
    void AddForce(Vec3 force);   // N
    void AddTorque(Vec3 torque); // N m

    // These act at once.
    void AddImpulse(Vec3 impulse);       // N s
    void AddTorqueImpulse(Vec3 impulse); // N m s

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Body;

    std::unique_ptr<physics::Body> body_;
};

} // namespace sidestreet

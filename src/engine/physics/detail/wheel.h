#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "engine/physics/detail/motion.h"
#include "engine/physics/wheel_collider.h"

namespace sidestreet {
class RigidBody;
}

namespace sidestreet::physics {

class Body;

/// The working side of a `WheelCollider`. It finds the ground once a step, then pushes its body in sub-steps.
class Wheel {
public:
    static constexpr int kSubSteps = 4;

    explicit Wheel(const WheelCollider& owner) : owner_(owner) {}

    /// Shares the body's weight among its wheels and finds the ground under each.
    static void Probe(Body& body);

    /// Reads the body's velocities from `seen` and pushes `motion`.
    void SubStep(const Motion& seen, Motion& motion);
    void Reset();

    Handle<RigidBody> body;
    std::optional<GroundHit> hit;
    float spin = 0;      // rad/s
    float angle = 0;     // degrees
    float extension = 0; // m below the top of the travel

private:
    void FindGround(const Body& car, Quat rotation);
    void TrackStretch(const Motion& motion);
    float SpringLoad(float rising) const;
    float BumpStopImpulse(float rising) const;
    float ForwardForce(float ground_speed);
    float SidewaysForce(float ground_speed, float sideways_speed);
    float HoldingForce(float& stretch, float speed, float limit) const;
    void SpinFreely();

    const WheelCollider& owner_;

    // Fixed for the length of a step
    Vec3 mount_;
    float share_ = 0;   // kg of the body that it carries
    float radius_ = 0;  // m, scaled
    float inertia_ = 0; // kg m²
    float overrun_ = 0; // m pressed beyond the top of the travel
    Vec3 forward_;      // along the ground
    Vec3 right_;
    Vec3 ground_velocity_;

    // A tyre at a standstill grips like a stiff spring, for friction by slip alone would let a car creep.
    bool standing_ = false;
    float forward_stretch_ = 0; // m
    float sideways_stretch_ = 0;
};

} // namespace sidestreet::physics

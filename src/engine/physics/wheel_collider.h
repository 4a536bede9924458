#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/friction_curve.h"
#include "engine/scene/component.h"

namespace sidestreet {

namespace physics {
class Wheel;
}

struct WheelSettings {
    float radius = 0.3f;               // m, before the node's scale
    float suspension_distance = 0.23f; // m of travel; the car rests at half of it
    float spring = 110;                // N/m for each kg that the wheel carries
    float damper = 9;                  // N s/m for each kg that the wheel carries
    float mass = 40;                   // kg, of the disc that spins
};

/// Where and how a wheel met the ground in the last step.
struct GroundHit {
    Vec3 point;
    Vec3 normal;
    float load = 0;          // N
    float forward_slip = 0;  // positive when the tyre runs faster than the ground
    float sideways_slip = 0; // rad, positive when sliding to the right
};

/// A sprung, driven and braked wheel of the nearest `RigidBody` above it: one ray and a tyre.
/// Its node is the top of the travel, so at rest it stands radius + half the travel above the road. The wheel hangs
/// along the body's down and rolls along the body's forward, however the node is turned.
/// Every field may be changed at any time.
class WheelCollider final : public Component {
public:
    WheelSettings settings;
    FrictionCurve forward_friction;
    FrictionCurve sideways_friction{.extremum_slip = 0.95f, .extremum_value = 0.9f, .stiffness = 2.5f};
    float steer_angle = 0;  // degrees, positive to the right
    float motor_torque = 0; // N m
    float brake_torque = 0; // N m

    explicit WheelCollider(const WheelSettings& settings = {});
    ~WheelCollider() override;

    float rpm() const;
    /// Empty while the wheel touches nothing.
    const std::optional<GroundHit>& ground_hit() const;
    bool grounded() const { return ground_hit().has_value(); }
    /// The wheel's centre, steered and spun.
    Pose WorldPose() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<physics::Wheel> wheel_;
};

} // namespace sidestreet

/*
 * Ties a wheel to the nearest rigid body above it while enabled, and reads back the spin, angle,
 * extension and ground contact kept in the physics wheel.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/wheel.h"
#include "engine/physics/rigid_body.h"

namespace sidestreet {

WheelCollider::WheelCollider(const WheelSettings& settings)
    : settings(settings), wheel_(std::make_unique<physics::Wheel>(*this)) {}

WheelCollider::~WheelCollider() = default;

float WheelCollider::rpm() const {
    // From radians per second to turns per minute: a spin of 10 gives about 95.5.
    return wheel_->spin * (60 / (2 * kPi));
}

const std::optional<GroundHit>& WheelCollider::ground_hit() const {
    return wheel_->hit;
}

Pose WheelCollider::WorldPose() const {
    const Vec3 up = wheel_->body ? wheel_->body->node().up() : node().up();
    return {node().position() - up * wheel_->extension, node().rotation() * Euler(wheel_->angle, steer_angle, 0)};
}

void WheelCollider::OnEnable() {
    wheel_->Reset();
    wheel_->body = node().GetInParents<RigidBody>();
    physics::Body::Of(*wheel_->body).wheels.push_back(wheel_.get());
}

void WheelCollider::OnDisable() {
    // The body's list holds a plain pointer, so the wheel must leave it before it is destroyed.
    if (wheel_->body) std::erase(physics::Body::Of(*wheel_->body).wheels, wheel_.get());
    wheel_->Reset();
}

} // namespace sidestreet

/*
 * Drives a traffic car by physics step: sense the player, choose steering and torques, then write
 * them to the two steered wheels. With the player sensed it honks, swerves and accelerates;
 * otherwise it steers to `targetTransform` and brakes when needed. `brake` is raised by
 * `OnTriggerStay` and used up by the next step, while a hard enough contact sets `carIsDead`,
 * which stops this work until `ResetCar`.
 */
#include "game/traffic/traffic_car.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/car/car.h"
#include "game/common/tags.h"

namespace sidestreet::CarTraficSystem {

void VisibleChecker::OnCreate() {
    renderer_ = node().Require<MeshRenderer>();
}

void VisibleChecker::OnFrame() {
    Visible = renderer_->IsVisible();
}

void TrafficCarWheel::OnFrame() {
    wheelBodyTransform->SetPose(wheel->WorldPose());
}

void TrafficCar::ResetCar() {
    carIsDead = false;
    if (!vehicalMeshRenderer) return;
    // Hue and saturation are free, but a brightness of at least 0.7 keeps the paint from going
    // dark.
    const Vec3 hsv{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.7f, 1.0f)};
    vehicalMeshRenderer->materials.at(bodyMaterialIndex).SetColor("MainColor", Color::FromHsv(hsv.x, hsv.y, hsv.z));
}

void TrafficCar::OnStep() {
    if (carIsDead) return;
    CheckSensorsAndPlayerPosition();
    if (playerOnTheRight || playerOnTheLeft) {
        Beep();
        DodgePath();
        currentBrakeTorque = 0;
        currentMotorTorque = 2 * settings_.maxMotorTorque;
    } else {
        TargetThePath();
        CalculateTorques();
    }
    ApplyTorques();
    // Cleared at the end of the step, so the car moves on unless a trigger raises it again.
    brake = false;
}

void TrafficCar::CheckSensorsAndPlayerPosition() {
    playerOnTheRight = SensesPlayer(*rightSensor);
    playerOnTheLeft = SensesPlayer(*leftSensor);
}

bool TrafficCar::SensesPlayer(const Node& sensor) const {
    const auto hit = Physics::Raycast(sensor.position(), sensor.forward(), settings_.sensorLength,
                                      {.layers = settings_.sensorsLayer});
    return hit && hit->collider->node().tag() == tags::kPlayerCollider;
}

void TrafficCar::Beep() {
    if (!beep) Start(Honk());
}

Routine TrafficCar::Honk() {
    beep = true;
    beepAudioSource->Play();
    co_await Seconds{settings_.beepDuration};
    beep = false;
}

void TrafficCar::DodgePath() {
    RotateWheels(playerOnTheRight ? -settings_.maxWheelAngle : settings_.maxWheelAngle);
}

void TrafficCar::TargetThePath() {
    if (!targetTransform) return;
    reletiveVectorToTarget = node().ToLocalPoint(targetTransform->position());
    // A target at local (3, 0, 4) has a normalized x of 0.6, so the wheels aim for 0.6 of the full
    // angle.
    RotateWheels(settings_.maxWheelAngle * Normalized(reletiveVectorToTarget).x);
}

void TrafficCar::RotateWheels(float angle) {
    float& steering = rfWheel->wheel->steer_angle;
    // A step covers only a share of the remaining angle: a tenth, for a speed of 5 and a step of
    // 0.02 s. The clamp prevents overshoot.
    steering += DeltaAngle(steering, angle) * Clamp01(settings_.wheelRotationSpeed * kStep);
    lfWheel->wheel->steer_angle = steering;
}

void TrafficCar::CalculateTorques() {
    const float speed = glm::length(rigidbody->velocity());
    const bool too_fast =
        glm::length(reletiveVectorToTarget) < settings_.brakingDistance && speed > settings_.maxRotateVelocity;
    // Without a target the distance is left over from the last one, so the missing target itself
    // has to brake.
    const bool braking = !targetTransform || brake || too_fast;
    currentBrakeTorque = braking ? settings_.maxBreakTorque : 0;
    currentMotorTorque = !braking && speed < settings_.maxVelocity ? settings_.maxMotorTorque : 0;
}

void TrafficCar::ApplyTorques() {
    for (WheelCollider* wheel : {&*rfWheel->wheel, &*lfWheel->wheel}) {
        wheel->motor_torque = currentMotorTorque;
        wheel->brake_torque = currentBrakeTorque;
    }
}

void TrafficCar::OnTriggerStay(Collider& other) {
    const Node& met = other.node();
    const bool is_car = met.Get<TrafficCar>() || (met.parent() && met.parent()->Get<Car>());
    // Positive local z is ahead, so a car behind does not cause braking.
    if (is_car && node().ToLocalPoint(met.position()).z > 0) brake = true;
}

void TrafficCar::OnContact(const Contact& contact) {
    // Impulse over time is the mean force in the step: 50 in 0.02 s is 2500.
    if (glm::length(contact.impulse) / kStep < settings_.deadCollisionForce) return;
    carIsDead = true;
    OnDead();
}

void TrafficCar::OnDead() {
    // `OnStep` no longer applies torques to a dead car, so the brakes are set here once.
    currentMotorTorque = 0;
    currentBrakeTorque = settings_.maxBreakTorque;
    ApplyTorques();
}

} // namespace sidestreet::CarTraficSystem

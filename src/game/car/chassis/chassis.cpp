#include "game/car/chassis/chassis.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kRolling = 0.1f;          // m/s forward; slower than this counts as standing
constexpr float kTorquePerOutput = 14;    // N m
constexpr float kEngineBraking = -100;    // N m
constexpr float kHandbrakeTorque = 1e6f;  // N m
constexpr float kHoldingTorque = 40'000;  // N m
constexpr int kMostWeightReduction = 270; // At 300 the car would weigh nothing.

// The foot brake's torques are those of a car of this mass; each car gets them in proportion to the weight that it
// stops, so that every model pulls up in 35 to 40 m from 100 km/h, as a road car on dry asphalt does.
constexpr float kBrakedMass = 2900; // kg
// Reverse is for backing out of a corner: a firm walking pace, and no faster than a road car dares.
constexpr float kReverseTopSpeed = 8.5f;     // m/s
constexpr float kReverseAcceleration = 2.8f; // m/s² at most

float BrakeShare(const Car& car) {
    return car.rig.carRigidBody->mass() / kBrakedMass;
}

/// The most drive torque in reverse, before it is split between the axles; both wheels of an axle take its share.
float ReverseTorqueLimit(const Car& car) {
    const WheelCollider& wheel = *car.rig.RL;
    const float radius = wheel.settings.radius * std::abs(wheel.node().world_scale().y);
    return car.rig.carRigidBody->mass() * kReverseAcceleration * radius / 2;
}

/// Degrees of steering into a slide, for each unit of its strength.
float CounterSteer(Vec3 velocity) {
    // The divisor would pass through zero for a car sliding backward at 25 m/s.
    return velocity.x / std::max(velocity.z / 25 + 1, 0.1f);
}

void SetAxleTorques(const CarRig& rig, float WheelCollider::*torque, float front, float rear) {
    (*rig.FL).*torque = (*rig.FR).*torque = front;
    (*rig.RL).*torque = (*rig.RR).*torque = rear;
}

} // namespace

void Chassis::Create(RigidBody& body) {
    stock_mass = body.mass();
}

void Chassis::SetSpecs(Car& car, int brake_tuning, int weight_tuning) {
    brake_power = brake_tuning;
    weight_reduce = weight_tuning;
    car.rig.carRigidBody->SetMass(stock_mass *
                                  (1 - static_cast<float>(std::min(weight_reduce, kMostWeightReduction)) / 300));
}

void Chassis::Steer(Car& car) const {
    const auto [target, rate] = ChooseSteering(car);
    const float lock = static_cast<float>(SteerLock);
    for (WheelCollider* wheel : {car.rig.FL.get(), car.rig.FR.get()}) {
        wheel->steer_angle = std::clamp(Lerp(wheel->steer_angle, target, rate), -lock, lock);
    }
}

Chassis::Steering Chassis::ChooseSteering(const Car& car) const {
    const float asked = car.inputs.SteerValue * static_cast<float>(SteerLock);
    const float speed = car.Speed;
    if (car.AI) return {asked, 0.15f};
    if (car.gearbox.gear == Gearbox::kReverse) return {asked / (speed / 45 + 1), 0.09f};
    if (car.RaceMode) return {asked / (speed / 35 + 1), 0.09f};

    // The more of the drive goes to the rear, the more lock is taken away with speed.
    const auto damped = [&](float halving_speed) { return asked / (speed / halving_speed * (DriveTrain + 0.01f) + 1); };
    if (car.tyres.drift_mode_active) return {damped(45) + CounterSteer(car.localVel) * 3.8f, 0.13f};
    if (speed < 25) return {damped(35) + CounterSteer(car.localVel) * 4.5f, 0.13f};
    return {damped(45), 0.13f};
}

void Chassis::Drag(Car& car) const {
    float drag = 0; // N
    if (car.localVel.z > 2) drag += car.inputs.BrakeValue * 600 * BrakeGain(200) * BrakeShare(car);
    if (car.gearbox.forward() && car.Speed >= 110 / car.gearbox.ratio() && car.localVel.z > kRolling) drag += 20'000;
    if (drag != 0) car.rig.carRigidBody->AddForce(car.node().forward() * -drag);
}

void Chassis::Drive(Car& car) const {
    CarEngine& engine = car.engine;
    const bool shifting = car.gearbox.Shifting;
    float torque = 0;
    if (!car.gearbox.forward()) {
        const float limit = ReverseTorqueLimit(car);
        if (car.localVel.z > -kReverseTopSpeed) torque = std::clamp(engine.WHP * kTorquePerOutput, -limit, limit);
    } else if (car.inputs.ThrottleValue > 0) {
        if (!shifting) engine.AddPitch(engine.WHP / -2000 * 0.01f);
        torque = engine.WHP * kTorquePerOutput;
    } else if (car.localVel.z > kRolling && std::abs(car.drift_angle) < 10) {
        if (!shifting) engine.AddPitch(0.008f);
        torque = kEngineBraking;
    }
    SetAxleTorques(car.rig, &WheelCollider::motor_torque, torque * (1 - DriveTrain), torque * DriveTrain);
}

void Chassis::Brake(Car& car) const {
    const Car::Inputs& inputs = car.inputs;
    Gearbox& gearbox = car.gearbox;
    const float handbrake = inputs.EBrakeValue * kHandbrakeTorque;

    if (gearbox.AutoGearBox && car.localVel.z <= kRolling) {
        SetAxleTorques(car.rig, &WheelCollider::brake_torque, 0, handbrake);
        if (inputs.ThrottleValue > 0) {
            gearbox.gear = 1;
        } else if (inputs.BrakeValue > 0) {
            gearbox.gear = Gearbox::kReverse;
        }
        return;
    }

    const float foot = inputs.BrakeValue * BrakeShare(car);
    SetAxleTorques(car.rig, &WheelCollider::brake_torque, foot * 2200 * BrakeGain(200),
                   foot * 1000 + handbrake * BrakeGain(100));
    if (gearbox.AutoGearBox && gearbox.gear == Gearbox::kReverse) gearbox.gear = 1;
}

void Chassis::DampSpin(Car& car) const {
    float& damping = car.rig.carRigidBody->angular_damping;
    damping = car.AI || car.Speed > 20 ? Lerp(damping, 1.0f, 0.02f) : 0.2f;
}

void Chassis::RollInTheAir(Car& car) const {
    const CarRig& rig = car.rig;
    if (rig.FL->grounded() || rig.FR->grounded() || rig.RL->grounded() || rig.RR->grounded()) return;
    if (glm::length(rig.carRigidBody->angular_velocity()) >= 3) return;
    rig.carRigidBody->AddTorqueImpulse(car.node().forward() * car.inputs.SteerValue * -100.0f);
}

void Chassis::Hold(Car& car) const {
    SetAxleTorques(car.rig, &WheelCollider::motor_torque, 0, 0);
    SetAxleTorques(car.rig, &WheelCollider::brake_torque, kHoldingTorque, kHoldingTorque);
}

void Chassis::PlayRumble() {
    if (!RumbleSound->playing()) RumbleSound->Play();
}

void Chassis::StopRumble() {
    RumbleSound->Stop();
}

void BrakeLights::Show(bool braking) {
    if (Brakes) Brakes->SetActive(braking);
    if (std::exchange(braked, braking) == braking) return;

    const float level = braking ? brakes_high : brakes_low;
    for (const Handle<MeshRenderer>& lamps : brakes_meshes) {
        lamps->ForMaterialsNamed("brakes",
                                 [&](Material& lamp) { lamp.SetColor("_EmissionColor", Color::Grey(level, level)); });
    }
}

} // namespace sidestreet

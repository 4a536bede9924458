/*
 * Runs a car's physics step by passing the car to its parts in a fixed order. Motion is measured
 * first because the parts read Speed, localVel and drift_angle from the car. A car owned here is
 * then simulated, while a copy of someone else's only follows its sync.
 */
#include "game/car/car.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/car/chassis/wheel_visuals.h"

namespace sidestreet {

void Car::OnStep() {
    MeasureMotion();
    if (isMine) {
        Simulate();
    } else {
        sync.Online();
    }
}

void Car::OnContact(const Contact& contact) {
    combat.ShowCrash(*this, contact);
}

void Car::Kill() {
    combat.Wreck(*this);
    sync.SendKill();
}

void Car::MeasureMotion() {
    const Vec3 velocity = rig.carRigidBody->velocity();
    Speed = glm::length(velocity) * kSpeedPerMetreASecond;
    localVel = node().ToLocalDirection(velocity);
    // A slide of 1 reads as 40 degrees; from 2.25 up it stays at 90.
    drift_angle = std::clamp(Slide() * 40, -90.0f, 90.0f);
}

void Car::Simulate() {
    if (AI) BotDriver::Cull(*this);
    engine.Prepare(*this);
    if (Driveble) {
        RunDrivetrain();
        RunChassis();
        RunDriver();
    } else {
        // A car that loses control in mid-drift must not leave the last report at true.
        drifting_reported(false);
    }
    gearbox.Step(*this);
    ShowWheels(rig);
    if (Driveble) {
        RunTyres();
    } else {
        chassis.Hold(*this);
    }
}

void Car::RunDrivetrain() {
    engine.Step(*this);
    exhaust.Step(*this);
    brake_lights.Show(inputs.BrakeValue > 0);
}

void Car::RunChassis() {
    chassis.Steer(*this);
    chassis.Drag(*this);
    gearbox.EaseClutch(Speed);
    tyres.LatchDrift(*this);
    chassis.Drive(*this);
    chassis.Brake(*this);
}

void Car::RunDriver() {
    if (AI) {
        bot.Step(*this);
    } else {
        player.Step(*this);
        camera_target.Step(*this);
    }
}

void Car::RunTyres() {
    for (const CarRig::Corner& corner : rig.Corners()) tyres.SetFriction(*this, corner.collider, corner.front);
    chassis.DampSpin(*this);
    // Health is checked here, so a car that is not Driveble is not wrecked by this step; `dead`
    // stops a repeat.
    if (!combat.dead && combat.health <= 0) Kill();
    chassis.RollInTheAir(*this);
}

} // namespace sidestreet

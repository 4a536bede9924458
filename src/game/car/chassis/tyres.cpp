/*
 * Works out the friction of each grounded wheel from slip, speed, snow, tuning and the handbrake.
 * LatchDrift turns handbrake use into two pieces of state, drift_mode_active and a fading
 * ebrake_kick, which the stiffness formulas read. RearSideways also writes the first of them, so
 * the order in which wheels are handled affects the result.
 */
#include "game/car/chassis/tyres.h"

#include "engine/physics/wheel_collider.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kForwardStiffness = 2.9f;

} // namespace

float Tyres::GripMultiplier(float grip) {
    return 1 + 0.5f * std::clamp(grip, -1.0f, 1.0f);
}

void Tyres::SetSpecs(int grip_tuning) {
    grip_increase = grip_tuning;
    // A tuning of 35 gives 0.5 and so a multiplier of 1.25; from 70 upward GripMultiplier's clamp
    // holds it at 1.5.
    front_grip = rear_grip = static_cast<float>(grip_increase) / 70;
}

void Tyres::WatchHandbrake(float handbrake) {
    const bool released = handbrake == 0;
    // Only the change from pulled to released sets the kick, so holding either state does not
    // renew it. The flag starts false, so a first call with the handbrake off kicks too.
    if (released && !ebrake_kicked) ebrake_kick = 1;
    ebrake_kicked = released;
}

void Tyres::WearOffKick(float amount) {
    if (ebrake_kick > 0) ebrake_kick -= amount;
}

void Tyres::LatchDrift(const Car& car) {
    WatchHandbrake(car.inputs.EBrakeValue);
    if (!drift_mode) {
        if (car.inputs.EBrakeValue != 0) {
            drift_mode_active = true;
        } else if (ebrake_kick < 0.1f && std::abs(car.drift_angle) < 8) {
            drift_mode_active = false;
        }
    }
    // Worn down after the test above, a kick of 1 needs 23 steps to fall below 0.1, and until then
    // the latch cannot clear.
    WearOffKick(0.04f);
}

void Tyres::SetFriction(const Car& car, WheelCollider& wheel, bool front) {
    const std::optional<GroundHit>& hit = wheel.ground_hit();
    // A wheel in the air keeps the friction of its last contact.
    if (!hit) return;

    // Sideways first: a slow rear wheel switches the drift handling on, and its forward grip depends on that.
    wheel.sideways_friction = {.extremum_slip = 0.95f,
                               .extremum_value = 0.9f,
                               .asymptote_slip = 1,
                               .asymptote_value = 1,
                               .stiffness = front ? FrontSideways(car, *hit) : RearSideways(car, *hit)};
    wheel.forward_friction = {.extremum_slip = 0.7f,
                              .extremum_value = 0.8f,
                              .asymptote_slip = 1,
                              .asymptote_value = 1,
                              .stiffness = front ? kForwardStiffness : RearForward(car, *hit)};
}

float Tyres::FrontSideways(const Car& car, const GroundHit& hit) const {
    const float ahead = std::abs(car.localVel.z);
    // Limiting the sideways speed to the forward speed keeps this under 1/6, so sliding divides
    // the grip by less than 1.5. The added 1 avoids dividing by zero at a standstill.
    const float slide = std::abs(std::clamp(car.localVel.x, -ahead, ahead) / 6) / (ahead + 1);
    const float wheelspin = std::abs(hit.forward_slip * 1.1f);

    float stiffness = GripMultiplier(front_grip) * 3 / (slide * 3 + 1) / (wheelspin + 1.2f) / (Snow + 1);
    if (car.gearbox.gear == Gearbox::kReverse) stiffness /= 2.5f;
    if (!drift_mode_active) stiffness *= car.Speed / 100 + (car.AI ? 0.7f : 0.8f);
    return stiffness;
}

float Tyres::RearSideways(const Car& car, const GroundHit& hit) {
    if (car.inputs.EBrakeValue != 0) return 0.1f / (Snow + 1);

    // The bounds are lopsided: the rear answers a slide to the left differently from one to the right.
    const float ahead = std::abs(car.localVel.z);
    const float slide = std::abs(std::clamp(0.5f * car.localVel.x, -ahead / 2.8f, ahead) / 2.8f) / (ahead + 1);
    const float wheelspin = std::abs(hit.forward_slip * (drift_mode_active ? 1.7f : 0.5f));
    float stiffness =
        GripMultiplier(rear_grip) / (slide * 0.9f + 1) / (wheelspin + 1.2f) / (Snow + 1) / (ebrake_kick + 1);

    const float throttle = car.inputs.ThrottleValue;
    const float angle = std::abs(car.drift_angle);
    if (throttle > 0.1f) {
        stiffness *= slip_curve(angle / 90) * 4.5f / (throttle / 3.9f + 1);
    } else {
        stiffness *= angle < 12 ? slip_curve(angle / 90) * 4.1f : 2;
    }

    if (car.AI) {
        stiffness *= 1.5f;
    } else if (car.Speed < 20) {
        stiffness *= 0.85f / (throttle * 1.5f + 1);
        // Setting this also skips the speed bonus below. The handbrake's early return and AI cars
        // never get here.
        drift_mode_active = true;
    }
    if (!drift_mode_active) stiffness *= car.Speed / 20 + 1;
    return stiffness;
}

float Tyres::RearForward(const Car& car, const GroundHit& hit) const {
    // A fresh kick of 1 cuts forward grip to a third, while RearSideways only halves its own.
    float stiffness = kForwardStiffness / (Snow + 1) / (ebrake_kick * 2 + 1) * GripMultiplier(rear_grip);
    if (std::abs(car.Slide() * 90) >= 140) stiffness /= 1.1f;
    return drift_mode_active ? stiffness / (std::abs(hit.sideways_slip * 0.9f) + 1)
                             : stiffness * (car.Speed / 100 + 1.1f);
}

} // namespace sidestreet

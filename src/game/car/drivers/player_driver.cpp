/*
 * Turns the player's keys or tilt into car inputs, then reports drifting and, in a deathmatch,
 * aims the gun. The device picks the control scheme anew on each Step. Drift reports come from the
 * slip of the two rear wheels, so they depend on ground contact as well as on speed.
 */
#include "game/car/drivers/player_driver.h"

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/physics/wheel_collider.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kSlowestDrift = 15;

bool Held(Key arrow, Key letter) {
    return Input::KeyHeld(arrow) || Input::KeyHeld(letter);
}

bool Slips(const GroundHit& hit) {
    return std::abs(hit.sideways_slip) > 0.4f || std::abs(hit.forward_slip) > 0.5f;
}

bool Slides(const GroundHit& hit) {
    return std::abs(hit.sideways_slip) > 0.45f;
}

} // namespace

void PlayerDriver::Step(Car& car) {
    if (Device::IsPhone()) {
        Mobile_Control(car);
    } else {
        PC_Control(car);
    }
    ReportDrifting(car);
    if (deathmatch_race) car.combat.Aim(car);
}

void PlayerDriver::PC_Control(Car& car) {
    // Runs before the keys are read, so the nitro sees the throttle as it stood until now.
    car.nitro.Step(car, Input::KeyHeld(Key::kX), Nitro::kKeyboardRefill);

    Car::Inputs& inputs = car.inputs;
    inputs.ThrottleValue = Held(Key::kUp, Key::kW) ? 1 : 0;
    inputs.BrakeValue = Held(Key::kDown, Key::kS) ? 1 : 0;
    inputs.EBrakeValue = Input::KeyHeld(Key::kSpace) ? 1 : 0;
    if (inputs.EBrakeValue > 0) car.gearbox.ClutchValue = 1;
    inputs.SteerValue = Held(Key::kRight, Key::kD) ? 1 : Held(Key::kLeft, Key::kA) ? -1 : 0;
}

void PlayerDriver::Mobile_Control(Car& car) const {
    if (ControlsMode == kTilt) car.inputs.SteerValue = std::clamp(Input::Tilt() * 1.45f, -1.0f, 1.0f);
    car.UpdateNOS();
}

void PlayerDriver::ReportDrifting(Car& car) {
    const std::optional<GroundHit>& hitL = car.rig.RL->ground_hit();
    const std::optional<GroundHit>& hitR = car.rig.RR->ground_hit();
    if (!car.tyres.drift_mode_active || !hitL || !hitR || car.Speed < kSlowestDrift) {
        car.drifting_reported(false);
    } else if (Slips(*hitL) || Slips(*hitR)) {
        // Wheelspin alone ends a drift: a forward slip of 0.6 with a sideways slip of 0.1 passes
        // Slips but fails Slides, so false is reported.
        car.drifting_reported(car.gearbox.forward() && Slides(*hitL) && Slides(*hitR));
    }
    // While both wheels grip nothing is reported, which carries a drift through the swing from one side to the other.
}

} // namespace sidestreet

/*
 * Burns the tank while the button and throttle are held, and refills it once the button is
 * released.
 */
#include "game/car/drivetrain/nitro.h"

#include "game/car/car.h"

namespace sidestreet {
namespace {

// A full tank of 3 lasts about 150 steps.
constexpr float kBurn = 0.02f;         // per step
constexpr float kSlideRefill = 0.003f; // per step

} // namespace

void Nitro::SetPower(int nos_power) {
    NOS_Amount = 3;
    NOS_Power = static_cast<float>(nos_power);
}

void Nitro::Step(const Car& car, bool held, float refill_at_speed) {
    if (held && NOS_Amount > 0) {
        if (car.inputs.ThrottleValue <= 0) return;
        NOS_Active = true;
        NOS_Amount -= kBurn;
        return;
    }

    NOS_Active = false;
    // Holding the button on an empty tank blocks the refill, so the nitro cannot flicker on and
    // off.
    if (held) return;
    if (car.Speed > 50) Refill(refill_at_speed);
    if (std::abs(car.drift_angle) > 15) Refill(kSlideRefill);
}

void Nitro::Refill(float amount) {
    NOS_Amount = NOS_Amount < Max_NOS_Amount ? NOS_Amount + amount : Max_NOS_Amount;
}

} // namespace sidestreet

#pragma once

#include "game/car/fwd.h"

namespace sidestreet {

/// A tank that burns while its button is held, and refills with speed and with sliding.
class Nitro {
public:
    // Refill per step at speed.
    static constexpr float kTouchRefill = 0.01f;
    static constexpr float kKeyboardRefill = 0.003f;

    /// Fills the tank.
    void SetPower(int nos_power);
    void Step(const Car& car, bool held, float refill_at_speed);

    float Max_NOS_Amount = 3;
    float NOS_Amount = 0;
    float NOS_Power = 0; // hp
    bool NOS_Active = false;
    bool NOS_Input = false; // the touch button is held

private:
    void Refill(float amount);
};

} // namespace sidestreet

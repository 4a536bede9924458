#pragma once

#include "engine/core/curve.h"
#include "game/car/fwd.h"

namespace sidestreet {

struct GroundHit;

/// Grip, rebuilt for every wheel in every step. The feel of the game lives here.
class Tyres {
public:
    /// From 0.5 to 1.5.
    static float GripMultiplier(float grip);

    void SetSpecs(int grip_tuning);

    /// Gives the kick once at each release.
    void WatchHandbrake(float handbrake);
    void WearOffKick(float amount);
    /// A pull of the handbrake switches the drift handling on until the car has straightened.
    void LatchDrift(const Car& car);
    void SetFriction(const Car& car, WheelCollider& wheel, bool front);

    Curve slip_curve; // rear grip, over |drift_angle| / 90
    float Snow = 0;   // how slippery the ground is; 0 is dry

    int grip_increase = 0;
    float front_grip = 0;
    float rear_grip = 0;
    bool drift_mode = false;        // the player's option
    bool drift_mode_active = false; // drift handling is in force now
    float ebrake_kick = 0;          // 1 at each release of the handbrake; it weakens the rear
    bool ebrake_kicked = false;

private:
    float FrontSideways(const Car& car, const GroundHit& hit) const;
    float RearSideways(const Car& car, const GroundHit& hit);
    float RearForward(const Car& car, const GroundHit& hit) const;
};

} // namespace sidestreet

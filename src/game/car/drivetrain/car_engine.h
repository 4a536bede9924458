#pragma once

#include "engine/core/curve.h"
#include "engine/core/handle.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// Turns the throttle into revs and drive. Its speed is the pitch of `RevEngineSound`: 1 stands for 7000 rpm.
class CarEngine {
public:
    static constexpr float kRpmPerPitch = 7000;

    void Create(Node& car);
    /// Takes the saved tuning power and raises the rev limit with it.
    void SetPower(int power_increase);

    /// What every car that this client drives does first: axle speed, the rock in neutral, turbo and volume.
    void Prepare(Car& car);
    /// Revs and drive output for the present gear.
    void Step(Car& car);

    float pitch() const;
    void SetPitch(float pitch);
    void AddPitch(float change) { SetPitch(pitch() + change); }
    float volume() const;
    void SetVolume(float volume);
    /// The pitch of the rev limit.
    float limit() const { return static_cast<float>(MaxRPM) / kRpmPerPitch; }

    int SHP = 0; // hp, stock
    int THP = 0; // hp added by tuning
    Curve HP;    // share of the power, over the pitch
    int MaxRPM = 7000;
    int StockRPM = 7000;
    bool LaunchControl = false;
    float limiter_delay = 0.15f; // pitch lost each time the limiter cuts in

    float WHP = 0; // this step's drive output
    float rpm = 0; // of the driven wheels
    Handle<AudioSource> RevEngineSound;

private:
    void StepForward(Car& car);
    void RevWhileShifting(Car& car);
    void RevInGear(Car& car);
    void RevInNeutral(Car& car);
    void RevInReverse(Car& car);
    float ForwardOutput(const Car& car) const;
    float ReverseOutput(const Car& car) const;

    float power() const { return static_cast<float>(SHP) + static_cast<float>(THP); }
    bool WheelsOutrun(float ratio) const;
    void FollowWheels(const Gearbox& gearbox, float highest, float rate);
    void CutIgnition(float pitch_drop);
    void BounceOffLimiter(Car& car);
    void MaybeBackfire(Car& car, int one_in) const;
};

} // namespace sidestreet

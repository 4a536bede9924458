#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// What the pedals and the steering wheel do to the wheels and the body.
class Chassis {
public:
    void Create(RigidBody& body);
    void SetSpecs(Car& car, int brake_tuning, int weight_tuning);

    void Steer(Car& car) const;
    /// The brakes' own drag, and the drag that gives each gear its top speed.
    void Drag(Car& car) const;
    void Drive(Car& car) const;
    /// At a standstill the automatic gearbox takes first gear or reverse from the pedals here.
    void Brake(Car& car) const;
    void DampSpin(Car& car) const;
    void RollInTheAir(Car& car) const;
    /// For a car that is not drivable.
    void Hold(Car& car) const;

    void PlayRumble();
    void StopRumble();

    int SteerLock = 40;       // degrees
    float DriveTrain = 0.85f; // the rear wheels' share of the drive
    Handle<AudioSource> RumbleSound;

    float stock_mass = 0; // kg
    int brake_power = 0;
    int weight_reduce = 0; // 300ths of the stock mass

private:
    struct Steering {
        float target; // degrees
        float rate;   // share of the way per step
    };

    Steering ChooseSteering(const Car& car) const;
    /// Tuning's multiplier on a brake that doubles at `doubling_power`.
    float BrakeGain(float doubling_power) const { return 1 + static_cast<float>(brake_power) / doubling_power; }
};

/// The glow and the lamps that follow the brake pedal.
class BrakeLights {
public:
    void Show(bool braking);

    Handle<Node> Brakes;
    std::vector<Handle<MeshRenderer>> brakes_meshes;
    float brakes_low = 0; // emission levels
    float brakes_high = 1;

    bool braked = false;
};

} // namespace sidestreet

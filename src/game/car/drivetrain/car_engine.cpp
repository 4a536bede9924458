/*
 * Simulates the engine with the pitch of a sound source as its speed, so whatever changes that
 * pitch changes the revs. Prepare measures the driven axle and runs the turbo; Step then moves the
 * pitch by rules that depend on the gear and leaves the drive output in WHP. The clutch decides
 * whether the revs follow the wheels or the throttle. Limiter cuts and backfires lower the pitch
 * too, and so feed back into the next step.
 */
#include "game/car/drivetrain/car_engine.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kIdlePitch = 0.1f;
constexpr float kLaunchControlPitch = 0.75f;
constexpr float kBackfirePitch = 0.7f; // slower than this, a cut leaves too little fuel to ignite
constexpr float kCutVolume = 0.3f;
constexpr float kOpenClutch = 0.98f;
constexpr float kOverrunOutput = -30; // while the wheels are too fast for the gear

/// How much of the power a gear passes on as torque.
float Leverage(float ratio) {
    // A ratio of 3 gives 0.6 and a ratio of 1.2 gives 0.3, so taller gears pull less.
    return ratio / 6 + 0.1f;
}

} // namespace

void CarEngine::Create(Node& car) {
    // Keeps the untuned limit, so that SetPower always starts from it and repeated calls do not
    // add up. Create must therefore run before SetPower.
    StockRPM = MaxRPM;
    RevEngineSound = car.At("EngineSound").Require<AudioSource>();
    RevEngineSound->min_distance = 3;
}

void CarEngine::SetPower(int power_increase) {
    THP = power_increase;
    // 200 hp of tuning raises the limit by 1000 rpm, and the gain ends at 2000; THP itself stays
    // unclamped and counts in full in power().
    MaxRPM = StockRPM + std::clamp(THP, 0, 400) * 5;
}

float CarEngine::pitch() const {
    return RevEngineSound->pitch;
}

void CarEngine::SetPitch(float pitch) {
    RevEngineSound->pitch = pitch;
}

float CarEngine::volume() const {
    return RevEngineSound->volume;
}

void CarEngine::SetVolume(float volume) {
    RevEngineSound->volume = volume;
}

void CarEngine::Prepare(Car& car) {
    if (!car.Driveble) return SetVolume(0);
    const CarRig& rig = car.rig;
    const float throttle = car.inputs.ThrottleValue;

    rpm = car.chassis.DriveTrain < 0.5f ? (std::abs(rig.FL->rpm()) + std::abs(rig.FR->rpm())) / 2
                                        : (std::abs(rig.RL->rpm()) + std::abs(rig.RR->rpm())) / 2;
    if (car.gearbox.gear == Gearbox::kNeutral) rig.carRigidBody->AddTorque(car.node().forward() * throttle * -1000.0f);
    // Comes before the volume because a blow-off may backfire, which changes both pitch and
    // volume; the line below then sets the volume from the new pitch.
    car.turbo.Step(car);
    SetVolume(std::clamp(pitch() * 0.5f * (throttle * 2 + 0.5f), 0.1f, 2.0f));
}

void CarEngine::Step(Car& car) {
    if (car.gearbox.forward()) {
        StepForward(car);
    } else if (car.gearbox.gear == Gearbox::kNeutral) {
        WHP = 0;
        RevInNeutral(car);
    } else {
        WHP = ReverseOutput(car);
        RevInReverse(car);
    }

    const bool lifted = car.inputs.ThrottleValue < 0.01f && pitch() > 0.6f;
    if (lifted && Random::OneIn(SHP < 300 ? 40 : 20)) car.exhaust.ShotBackFire(car);
    RevEngineSound->Stop(); // Its own driver hears the exhaust instead.
}

void CarEngine::StepForward(Car& car) {
    if (car.gearbox.Shifting) {
        RevWhileShifting(car);
    } else {
        RevInGear(car);
    }
    if (car.nitro.NOS_Active && car.inputs.ThrottleValue > 0) {
        AddPitch(0.01f);
        car.exhaust.EmitNitroFlame();
    }
    car.gearbox.EaseClutch(car.Speed);
    car.tyres.WearOffKick(0.01f);
    car.tyres.WatchHandbrake(car.inputs.EBrakeValue);
    // Comes after EaseClutch, so the output uses the clutch as it stands after this step's easing.
    WHP = ForwardOutput(car);
}

void CarEngine::RevWhileShifting(Car& car) {
    if (pitch() <= 0.15f) return;
    CutIgnition(0.013f);
    MaybeBackfire(car, LaunchControl ? 8 : 30);
}

void CarEngine::RevInGear(Car& car) {
    const float throttle = car.inputs.ThrottleValue;
    const float clutch = car.gearbox.ClutchValue;

    // The limiter overrides the throttle for this step: with a limit of 1 and the default
    // limiter_delay, the pitch drops from 1 to 0.85, or 1050 rpm.
    if (pitch() >= limit()) {
        CutIgnition(limiter_delay);
    } else if (clutch >= kOpenClutch) {
        if (throttle > 0.1f) {
            AddPitch(throttle / 22 * 0.5f);
        } else if (pitch() > kIdlePitch) {
            AddPitch(-0.01f);
        }
    } else if (clutch > 0) {
        FollowWheels(car.gearbox, limit() + 0.15f, 0.08f);
        // The random threshold makes the cut uneven: with a limit of 1 it falls between 0.96 and
        // 1.1.
        if (pitch() < limit() * Random::Range(0.96f, 1.1f)) {
            AddPitch(throttle / 22 * clutch * 2.3f);
        } else {
            CutIgnition(Random::Range(0.8f, 1.8f) * 0.05f);
            MaybeBackfire(car, 3);
            car.exhaust.ShotAntiLag();
        }
    }
}

void CarEngine::RevInNeutral(Car& car) {
    if (pitch() >= (LaunchControl ? kLaunchControlPitch : limit())) {
        BounceOffLimiter(car);
        car.rig.carRigidBody->AddTorqueImpulse(car.node().forward() * 200.0f);
        // Launch control is exempt from the pitch test because the bounce has just taken 0.75 down
        // to about 0.6, which is below kBackfirePitch.
        if (Random::OneIn(3) && (LaunchControl || pitch() > kBackfirePitch)) car.exhaust.ShotBackFire(car);
        return;
    }

    const float rise = car.inputs.ThrottleValue / 30;
    const bool coasting = !LaunchControl && car.Speed >= 20 && car.inputs.EBrakeValue < 0.1f;
    if (pitch() <= kIdlePitch) {
        AddPitch(rise);
    } else {
        AddPitch(coasting ? -0.006f : rise - 0.005f);
    }
}

void CarEngine::RevInReverse(Car& car) {
    FollowWheels(car.gearbox, limit() + 0.01f, 0.2f);
    if (pitch() < limit()) {
        AddPitch(car.inputs.ThrottleValue / 19 * car.gearbox.ClutchValue * 4.4f);
    } else {
        BounceOffLimiter(car);
        MaybeBackfire(car, 3);
    }
}

float CarEngine::ForwardOutput(const Car& car) const {
    const float ratio = car.gearbox.ratio();
    if (WheelsOutrun(ratio)) return kOverrunOutput;

    const float demand = car.inputs.ThrottleValue * (1 - car.gearbox.ClutchValue);
    // Off the line, gearing, turbo, nitro and the HP curve are left out: with full demand the
    // output is the whole power at a standstill and 0.6 of it at speed 20.
    const bool launching = car.gearbox.gear == 1 && car.Speed <= 20;
    if (launching) return demand * (1 / (car.Speed / 5 + 1) + 1) * power() * 0.5f;

    const float nitro = car.nitro.NOS_Active ? car.nitro.NOS_Power * 1.5f : 0;
    // With 300 hp, a boost of 0.5, no nitro and a ratio of 3, full demand gives 300 * 1.125 * 0.6
    // = 202.5, times the HP curve.
    return demand * (power() + nitro) * (car.turbo.boost() * 0.25f + 1) * Leverage(ratio) * HP(pitch());
}

float CarEngine::ReverseOutput(const Car& car) const {
    const float ratio = car.gearbox.ratio();
    if (WheelsOutrun(ratio)) return kOverrunOutput;

    // In an automatic the brake pedal is what drives the car backwards.
    const float pedal = car.gearbox.AutoGearBox ? car.inputs.BrakeValue : car.inputs.ThrottleValue;
    return -pedal * power() * Leverage(ratio) * HP(pitch());
}

bool CarEngine::WheelsOutrun(float ratio) const {
    // For a ratio of 3 and a limit of 1 the bound is 50, reached at an axle speed of 490.
    return rpm / 10 + 1 >= 150 / ratio * limit();
}

void CarEngine::FollowWheels(const Gearbox& gearbox, float highest, float rate) {
    // With the clutch closed and a ratio of 3, an axle speed of 426 gives 48.3 / 48.3, a pitch of
    // 1; a half-open clutch halves that.
    const float geared = (1 - gearbox.ClutchValue) * (rpm / 9 + 1) / (145 / gearbox.ratio());
    Ease(RevEngineSound->pitch, std::clamp(geared, kIdlePitch, highest), rate);
}

void CarEngine::CutIgnition(float pitch_drop) {
    SetVolume(kCutVolume);
    AddPitch(-pitch_drop);
}

void CarEngine::BounceOffLimiter(Car& car) {
    CutIgnition(limiter_delay);
    car.exhaust.RevExhaustSound->volume = kCutVolume;
}

void CarEngine::MaybeBackfire(Car& car, int one_in) const {
    if (Random::OneIn(one_in) && pitch() > kBackfirePitch) car.exhaust.ShotBackFire(car);
}

} // namespace sidestreet

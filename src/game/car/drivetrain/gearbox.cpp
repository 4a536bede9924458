#include "game/car/drivetrain/gearbox.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kShiftJolt = 100; // N m s about the car's right axis; positive dips the nose

void Jolt(const Car& car, float impulse) {
    car.rig.carRigidBody->AddTorqueImpulse(car.node().right() * impulse);
}

void BeginShift(Car& car, float jolt) {
    car.gearbox.ClutchValue = 1;
    car.gearbox.Shifting = true;
    Jolt(car, jolt);
}

void PlayShift(const Car& car, AudioSource& sound, float base_volume, bool gear_is_there) {
    sound.volume = car.engine.pitch() * 0.2f + base_volume;
    // A new car shifts into first by itself, and a shift past the top gear goes nowhere: neither is heard.
    if (car.is_set_up() && gear_is_there) sound.Play();
}

} // namespace

Routine Gearbox::ShiftUp(Handle<Car> car) {
    if (!car || !car->Driveble) co_return;
    Gearbox& box = car->gearbox;
    BeginShift(*car, kShiftJolt);
    PlayShift(*car, *box.ShiftUpSound, 0.5f, box.gear < std::ssize(box.gears));
    car->turbo.OnShiftUp(*car);
    car->engine.SetVolume(0.4f);

    co_await Seconds{box.ShiftTime};
    if (!car) co_return;

    if (box.gear < std::ssize(box.gears)) ++box.gear;
    box.ClutchValue = car->engine.pitch() > 0.7f ? 0.2f : 1;
    Jolt(*car, -kShiftJolt);
    box.Shifting = false;
}

Routine Gearbox::ShiftDown(Handle<Car> car) {
    if (!car || !car->Driveble) co_return;
    Gearbox& box = car->gearbox;
    BeginShift(*car, -kShiftJolt);
    PlayShift(*car, *box.ShiftDownSound, 0.4f, box.gear > kReverse);

    co_await Seconds{box.ShiftTime * 0.25f};
    if (!car) co_return;

    if (car->engine.pitch() > 0.7f && Random::OneIn(30)) car->exhaust.Pop(car->engine.volume());
    if (box.gear > kReverse) --box.gear;
    box.ClutchValue = 1;
    car->engine.SetVolume(0.3f);
    Jolt(*car, kShiftJolt);
    box.Shifting = false;
}

void Gearbox::Create(Node& car) {
    ShiftUpSound = car.At("Shift_Up_Sound").Require<AudioSource>();
    ShiftDownSound = car.At("Shift_Down_Sound").Require<AudioSource>();
    AutoGearBox = true;
    ClutchValue = 0;
}

void Gearbox::Step(Car& car) {
    if (car.WaitMode) {
        gear = kNeutral;
        car.inputs.EBrakeValue = 1;
        return;
    }
    if (!AutoGearBox || Shifting || !forward()) return;

    // A drifting car stays in each gear for longer, which keeps its wheels spinning.
    const bool drift = car.tyres.drift_mode_active;
    const float shift_pitch = static_cast<float>(car.engine.MaxRPM) / 7200;
    // There is nothing above the top gear to shift into: trying would only open the clutch again and again.
    const bool top = gear >= std::ssize(gears);
    if (!top && car.engine.pitch() > shift_pitch && car.Speed > (drift ? 70 : 50) / ratio()) {
        car.Start(car.ShiftUp());
    } else if (gear >= 2 && car.engine.pitch() < shift_pitch / 1.7f && car.Speed < (drift ? 55 : 45) / ratio()) {
        car.Start(car.ShiftDown());
    }
}

void Gearbox::EaseClutch(float speed) {
    Ease(ClutchValue, 0, gear == 1 && speed < 10 ? 0.2f : 0.4f);
}

} // namespace sidestreet

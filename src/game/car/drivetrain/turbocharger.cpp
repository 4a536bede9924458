/*
 * Models the turbo through its sounds: the whistle's pitch stands for spool, and the volume of
 * FullBoostSound is the boost that CarEngine adds to its output. Step builds both up under
 * throttle and lets them fall without it. Lifting off or shifting up vents the pressure, with
 * BOV_played keeping a single lift from venting twice.
 */
#include "game/car/drivetrain/turbocharger.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kSpooledPitch = 0.3f; // below this there is no pressure to blow off

void PlayAt(AudioSource& sound, float volume) {
    sound.volume = volume;
    sound.Play();
}

} // namespace

void Turbocharger::Create(Node& car) {
    BOVSound = car.At("BOV").Require<AudioSource>();
    TurboSound = car.At("TurboWhistle").Require<AudioSource>();
    TurboSound->pitch = 0;
}

void Turbocharger::Step(Car& car) {
    AudioSource& whistle = *TurboSound;
    if (!Turbo) {
        whistle.volume = 0;
        return;
    }
    const float throttle = car.inputs.ThrottleValue;
    const float revs = car.engine.pitch();

    if (throttle > 0.01f && !car.gearbox.Shifting) {
        Ease(whistle.volume, (throttle / 1.2f + 0.2f) * std::clamp(revs - 0.3f, 0.05f, 0.85f), 0.1f);
        Ease(whistle.pitch, revs * 2.2f, 0.04f);
        if (BOVSound->volume > 0) Ease(BOVSound->volume, 0, 0.1f);
    } else {
        Ease(whistle.volume, 0.01f, 0.08f);
        Ease(whistle.pitch, revs * 0.4f, 0.012f);
    }

    const bool boosting = throttle > 0 && car.gearbox.ClutchValue < 0.1f && whistle.volume > 0.16f && revs > 0.45f;
    FullBoostSound->pitch = whistle.pitch * 0.3f + 0.7f;
    // Boost builds at a slow rate and collapses at a faster one, which gives the turbo its lag.
    Ease(FullBoostSound->volume, boosting ? 0.5f : 0, boosting ? 0.04f : 0.2f);

    if (throttle > 0) {
        BOV_played = false;
    } else {
        BOV(car);
    }
}

void Turbocharger::BOV(Car& car) {
    // An unspooled turbo returns without setting BOV_played, so the flag records only real
    // blow-offs.
    if (BOV_played || TurboSound->pitch <= kSpooledPitch) return;
    const float volume = TurboSound->volume * 4;
    if (car.engine.pitch() > 0.9f) PlayAt(*FullBoostBOVSound, volume);
    PlayAt(*BOVSound, volume);
    if (car.engine.pitch() > 0.3f && Random::Range(0, 10) >= 6) car.exhaust.ShotBackFire(car);
    BOV_played = true;
}

void Turbocharger::OnShiftUp(Car& car) {
    const float revs = car.engine.pitch();
    TurboSound->pitch = revs * 0.7f;
    if (!Turbo) return;

    // 0.7 of the revs has to exceed 0.3, so a shift vents only above a pitch of about 0.43.
    if (TurboSound->pitch > kSpooledPitch) {
        PlayAt(*BOVSound, TurboSound->pitch * 1.6f);
        BOV_played = true;
    }
    if (revs > 0.5f && Random::OneIn(30)) car.exhaust.Pop(car.engine.volume());
    // Boosting needs a whistle above 0.16, so the boost has to build again after the shift.
    TurboSound->volume = 0;
}

void Turbocharger::Silence() {
    TurboSound->Stop();
    FullBoostSound->Stop();
}

float Turbocharger::boost() const {
    return FullBoostSound->volume;
}

} // namespace sidestreet

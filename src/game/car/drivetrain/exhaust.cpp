/*
 * Voices the engine through the tailpipe and fires its flames and bangs. Step copies the engine's
 * pitch and eases the volumes, while the shots are triggered from the engine, turbo, nitro and
 * gearbox code. A backfire also acts back on the engine, whereas Pop and the nitro flame do not.
 */
#include "game/car/drivetrain/exhaust.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kNitroVolume = 0.8f;

} // namespace

void Exhaust::Create(Node& car) {
    RevExhaustSound = car.At("ExhaustSound").Require<AudioSource>();
    flame_glow_ = Backfire->node().child(0).Require<ParticleEffect>();
    // Both handles are filled together or not at all, which is why ShotAntiLag tests only one of
    // them.
    if (const Node* antilag = car.Find("Antilag")) {
        antilag_fx = antilag->Require<ParticleEffect>();
        antilag_sound = antilag->Require<AudioSource>();
    }
}

void Exhaust::Step(const Car& car) {
    AudioSource& sound = *RevExhaustSound;
    sound.pitch = car.engine.pitch();
    if (car.gearbox.Shifting) {
        Ease(sound.volume, 0.2f, 0.15f);
    } else {
        Ease(sound.volume, std::clamp(sound.pitch * 0.3f * (car.inputs.ThrottleValue + 1), 0.15f, 2.0f), 0.18f);
    }

    if (NitroSound) {
        const bool burning = car.nitro.NOS_Active && car.inputs.ThrottleValue > 0;
        Ease(NitroSound->volume, burning ? kNitroVolume : 0, burning ? 0.25f : 0.12f);
    }
}

void Exhaust::ShotBackFire(Car& car) {
    const float faint = car.gearbox.Shifting ? 1 : 0.1f;
    // From a pitch of 0.9 up the flame has an alpha of 0.8; below that it is opaque during a shift
    // and barely visible otherwise.
    TintFlame(kWhite.WithAlpha(car.engine.pitch() >= 0.9f ? 0.8f : faint));
    car.engine.SetVolume(0.1f);
    car.engine.AddPitch(-0.01f);
    BackfireSound->min_distance = 3;
    BackfireSound->pitch = Random::Range(0.9f, 1.3f);
    Pop(Random::Range(0.95f, 1.0f));
}

void Exhaust::ShotAntiLag() {
    if (!antilag_sound) return;
    antilag_sound->volume = Random::Range(0.95f, 1.0f);
    antilag_sound->min_distance = 5;
    antilag_sound->pitch = Random::Range(0.9f, 1.1f) * 3.6f;
    antilag_sound->Play();
    antilag_fx->Emit();
}

// Sets neither tint nor sound pitch, so both stay as the last flame and backfire left them.
void Exhaust::Pop(float volume) {
    BackfireSound->volume = volume;
    BackfireSound->Play();
    EmitFlame();
}

void Exhaust::EmitNitroFlame() {
    TintFlame({0.4f, 0.4f, 1, 0.2f});
    EmitFlame();
}

float Exhaust::pitch() const {
    return RevExhaustSound->pitch;
}

void Exhaust::TintFlame(Color color) {
    Backfire->start_color = color;
    flame_glow_->start_color = color;
}

void Exhaust::EmitFlame() {
    Backfire->Emit();
    flame_glow_->Emit();
}

} // namespace sidestreet

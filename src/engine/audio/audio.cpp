/*
 * Keeps time for the playing sources and passes what should be heard to a mixer, if one is open.
 * Update voices a source at its current place, clears its restart flag and then moves it on, so
 * timing runs the same with no output. Opening either output closes the one before.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace sidestreet {
namespace {

/// The share of a source's volume that is left at a distance.
float Falloff(const AudioSource& source, float distance) {
    // With the defaults of 6 and 120 m, 12 m gives 0.5 * 1 = 0.5, and 90 m gives 0.067 * 0.5 =
    // 0.033.
    const float spread = source.min_distance / std::max(distance, source.min_distance);
    const float fade = Clamp01(2 * (1 - distance / source.max_distance)); // over the outer half of the range
    return spread * fade;
}

} // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenSpeakers() {
    Close();
    mixer_ = Mixer::Open(Mixer::Output::kSpeakers);
    return mixer_ != nullptr;
}

bool Audio::OpenRecorder() {
    Close();
    mixer_ = Mixer::Open(Mixer::Output::kMemory);
    return mixer_ != nullptr;
}

void Audio::Close() {
    mixer_.reset();
}

void Audio::Mix(std::span<std::int16_t> samples) {
    if (mixer_) mixer_->Render(samples);
}

void Audio::PlayCue(const AudioClipPtr& clip) {
    if (mixer_) mixer_->PlayCue(clip, listener.volume);
}

void Audio::Update(float real_seconds, const Pose& ears) {
    // Restart flags also stay set during a pause, so a Play made then still reaches the mixer as a
    // restart.
    if (!listener.paused) {
        World::ForEach<AudioSource>([&](AudioSource& source) {
            if (!source.playing_ || !source.clip) return;
            if (mixer_) Voice(source, ears);
            source.restarted_ = false;

            const float duration = source.clip->Duration();
            source.played_ += real_seconds * std::max(source.pitch, 0.0f);
            if (source.played_ < duration) return;
            source.playing_ = source.loop;
            // Keeping the overshoot holds a loop in time: 2.1 s into a 2 s clip becomes 0.1 s.
            source.played_ = std::fmod(source.played_, duration);
        });
    }
    if (mixer_) mixer_->Commit();
}

void Audio::Voice(AudioSource& source, const Pose& ears) {
    // The conjugate below undoes the ears' unit rotation, turning this world offset into one
    // relative to the listener.
    const Vec3 offset = source.node().position() - ears.position;
    mixer_->Play({.id = source.serial(),
                  .clip = source.clip,
                  .loop = source.loop,
                  .restart = source.restarted_,
                  .played = source.played_,
                  .pitch = source.pitch,
                  .gain = Clamp01(source.volume) * Falloff(source, glm::length(offset)) * listener.volume,
                  .offset = glm::conjugate(ears.rotation) * offset});
}

} // namespace sidestreet

#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/ambient.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace sidestreet {

class AudioSource;
class Mixer;

/// The player's ears, which ride on the main camera.
class AudioListener : public Ambient<AudioListener> {
public:
    bool paused = false; // every source holds its place
    float volume = 1;
};

/// Moves every source on with the frames and, once an output is open, makes them heard. Until then it is silent and
/// touches no device.
class Audio : public Tracked {
public:
    static constexpr int kChannels = 2;

    Audio();
    ~Audio();

    /// Plays through the system's default device. False, and still silent, when there is none.
    bool OpenSpeakers();
    /// Mixes into memory instead, for `Mix` to fetch. False when that is not available.
    bool OpenRecorder();
    void Close();

    /// The next stretch of an open recorder: left and right in turn, at `AudioClip::kSampleRate`.
    void Mix(std::span<std::int16_t> samples);

    /// Plays a clip once in the middle, even while the listener is paused, and across scene loads: for the interface.
    void PlayCue(const AudioClipPtr& clip);

    void Update(float real_seconds, const Pose& ears);

    AudioListener listener;

private:
    void Voice(AudioSource& source, const Pose& ears);

    std::unique_ptr<Mixer> mixer_;
};

} // namespace sidestreet

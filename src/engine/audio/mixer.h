#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace sidestreet {

/// An OpenAL device and its voices. Each frame it is told what should be sounding; whatever is left out falls silent.
class Mixer {
public:
    enum class Output { kSpeakers, kMemory };

    struct Sound {
        std::uint64_t id; // the same from frame to frame
        const AudioClipPtr& clip;
        bool loop;
        bool restart;
        float played; // s into the clip, for a sound that is only now getting a voice
        float pitch;
        float gain;
        Vec3 offset; // from the ears, in their axes
    };

    /// Null when the output cannot be opened.
    static std::unique_ptr<Mixer> Open(Output output);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Play(const Sound& sound);
    void PlayCue(const AudioClipPtr& clip, float gain);
    /// Fades out the voices that `Play` has not named since the last call, and frees them once they are silent.
    void Commit();
    void Render(std::span<std::int16_t> samples);

private:
    struct Voice {
        unsigned source = 0;
        std::uint64_t id = 0; // 0 while it is free or fading out
        const AudioClip* clip = nullptr;
        bool wanted = false;
        std::int64_t silent_at = 0; // ns on the device's clock, while it fades out
    };

    struct Device;

    explicit Mixer(std::unique_ptr<Device> device);

    Voice* FindVoice(std::uint64_t id);
    Voice* FindFreeVoice();
    void FadeOut(Voice& voice);
    std::int64_t Clock() const;
    void Begin(unsigned source, const AudioClipPtr& clip, float played);

    std::unique_ptr<Device> device_;
    std::vector<Voice> voices_;
    unsigned cue_ = 0;
    std::map<AudioClipPtr, unsigned> buffers_;
};

} // namespace sidestreet

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// Plays a clip from its node. Every field may change at any time. All the state is here, so a source behaves the same
/// whether or not there is a device to hear it on.
class AudioSource final : public Component {
public:
    static constexpr bool kCopyable = true;

    explicit AudioSource(AudioClipPtr clip = nullptr) : clip(std::move(clip)) {}

    /// From the start, even when it is already playing. Does nothing while the source is switched off.
    void Play();
    void Stop() { playing_ = false; }
    bool playing() const { return playing_; }

    AudioClipPtr clip;
    float pitch = 1;  // times the clip's own speed
    float volume = 1; // anything above 1 is heard as 1
    bool loop = false;
    bool play_on_enable = false;
    float min_distance = 6;   // m within which it is at full volume; it halves with each doubling beyond
    float max_distance = 120; // m at which it has faded to nothing

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class Audio;

    bool playing_ = false;
    bool restarted_ = false; // since the last frame
    float played_ = 0;       // s into the clip
};

} // namespace sidestreet

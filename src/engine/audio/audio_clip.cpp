/*
 * Rounds a clip's length to whole samples, fills its buffer on the first request and hands out
 * that same buffer afterwards.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <utility>

namespace sidestreet {

AudioClip::AudioClip(float seconds, Generator generator)
    : length_(static_cast<std::size_t>(std::lround(seconds * kSampleRate))), generator_(std::move(generator)) {}

std::span<const float> AudioClip::Samples() const {
    if (samples_.empty()) {
        samples_.resize(length_);
        generator_(samples_);
    }
    return samples_;
}

} // namespace sidestreet

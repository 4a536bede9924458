#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace sidestreet {

/// A mono sound of known length. Its samples are made the first time something needs to hear them.
class AudioClip {
public:
    static constexpr int kSampleRate = 44'100; // Hz

    /// Fills a zeroed buffer of the clip's length with samples in [-1, 1].
    using Generator = std::function<void(std::span<float>)>;

    AudioClip(float seconds, Generator generator);

    /// Length in seconds at pitch 1.
    float Duration() const { return static_cast<float>(length_) / kSampleRate; }
    std::span<const float> Samples() const;

private:
    std::size_t length_;
    Generator generator_;
    mutable std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace sidestreet

#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace sidestreet::content::synth {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

void Normalise(std::span<float> samples, float peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

} // namespace

float Sine(float cycles) {
    return std::sin(2 * kHalfTurn * (cycles - std::floor(cycles)));
}

float Strike(float time, float attack, float decay) {
    if (time < 0) return 0;
    return time < attack ? time / attack : std::exp((attack - time) / decay);
}

Filter::Filter(float hertz, float resonance) : damping_(1 / resonance) {
    Tune(hertz);
}

void Filter::Tune(float hertz) {
    gain_ = std::tan(kHalfTurn * hertz / kRate);
}

// A trapezoidal state-variable filter: unlike a biquad, it stays stable while it is swept.
void Filter::Feed(float input) {
    band_ = (band_state_ + gain_ * (input - low_state_)) / (1 + gain_ * (gain_ + damping_));
    low_ = low_state_ + gain_ * band_;
    band_state_ = 2 * band_ - band_state_;
    low_state_ = 2 * low_ - low_state_;
}

float Filter::Low(float input) {
    Feed(input);
    return low_;
}

float Filter::Band(float input) {
    Feed(input);
    return band_ * damping_;
}

float Filter::High(float input) {
    Feed(input);
    return input - damping_ * band_ - low_;
}

float Oscillator::Next(float hertz) {
    phase_ += hertz / kRate;
    phase_ -= std::floor(phase_);
    return Sine(phase_);
}

AudioClipPtr OneShot(float seconds, float peak, Signal signal) {
    return std::make_shared<const AudioClip>(seconds, [peak, signal = std::move(signal)](std::span<float> samples) {
        constexpr float kFadeIn = 16; // samples
        const float length = static_cast<float>(samples.size());
        const float fade_out = length / 8;
        for (float at = 0; float& sample : samples) {
            sample = signal(at / kRate) * std::min({1.0f, at / kFadeIn, (length - 1 - at) / fade_out});
            ++at;
        }
        Normalise(samples, peak);
    });
}

AudioClipPtr Loop(float seconds, float peak, Signal signal) {
    return std::make_shared<const AudioClip>(seconds, [peak, signal = std::move(signal)](std::span<float> samples) {
        float at = 0;
        for (float& sample : samples) sample = signal(at++ / kRate);

        // What would follow the end is blended over the start, so the join is as smooth as any other moment.
        constexpr int kOverlap = 2048; // samples
        for (int i = 0; i < kOverlap; ++i) {
            samples[i] = std::lerp(signal(at++ / kRate), samples[i], static_cast<float>(i) / kOverlap);
        }

        const float offset = std::reduce(samples.begin(), samples.end()) / static_cast<float>(samples.size());
        for (float& sample : samples) sample -= offset;

        // A loop is begun from its first sample whenever a source starts it, with no fade: so the first sample is
        // put where the wave crosses zero most gently, or every start is heard as a tick.
        std::size_t gentlest = 0;
        float least = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float next = samples[(i + 1) % samples.size()];
            const float previous = samples[(i + samples.size() - 1) % samples.size()];
            const float roughness = std::abs(samples[i]) + std::abs(next - previous);
            if (roughness < least) least = roughness, gentlest = i;
        }
        std::ranges::rotate(samples, samples.begin() + static_cast<std::ptrdiff_t>(gentlest));
        Normalise(samples, peak);
    });
}

} // namespace sidestreet::content::synth

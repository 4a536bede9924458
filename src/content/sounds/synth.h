#pragma once

#include <span>

#include "engine/audio/audio_clip.h"

/// The few building blocks that every clip is made from.
namespace sidestreet::content::synth {

constexpr float kRate = AudioClip::kSampleRate;

/// A sine of `cycles` turns.
float Sine(float cycles);

/// Rises to 1 in `attack` seconds and falls by 1/e every `decay` seconds; 0 before time 0.
float Strike(float time, float attack, float decay);

/// A two-pole filter, fed one sample at a time. Its frequency may change between samples.
class Filter {
public:
    explicit Filter(float hertz, float resonance = 0.707f);

    void Tune(float hertz);
    float Low(float input);
    /// Passes its own frequency at unit gain, however sharp the resonance.
    float Band(float input);
    float High(float input);

private:
    void Feed(float input);

    float damping_;
    float gain_ = 0;
    float band_state_ = 0;
    float low_state_ = 0;
    float band_ = 0;
    float low_ = 0;
};

/// A sine whose frequency may glide without a jump in phase.
class Oscillator {
public:
    float Next(float hertz);

private:
    float phase_ = 0; // turns
};

/// Gives the sample at a time in seconds. It is called once per sample, in order.
using Signal = std::function<float(float)>;

/// A clip that starts and ends in silence and peaks at `peak`.
AudioClipPtr OneShot(float seconds, float peak, Signal signal);

/// A clip that runs on into its own start and peaks at `peak`. Tones must fit a whole number of cycles into `seconds`.
AudioClipPtr Loop(float seconds, float peak, Signal signal);

} // namespace sidestreet::content::synth

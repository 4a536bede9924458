#include "content/sounds/sounds.h"

#include <array>
#include <cmath>

#include "content/sounds/synth.h"
#include "engine/core/random.h"

namespace sidestreet::content::sounds {
namespace {

using synth::Filter;
using synth::Loop;
using synth::OneShot;
using synth::Oscillator;
using synth::Sine;
using synth::Strike;

class Noise {
public:
    explicit Noise(int seed) : rng_(seed) {}
    float operator()() { return rng_.Range(-1.0f, 1.0f); }

private:
    Rng rng_;
};

/// A burst of pressure: a falling thump under a crack of noise that dulls as it dies.
struct Bang {
    float thump;      // Hz
    float brightness; // Hz
    float decay;      // s
    Noise noise{7};
    Oscillator body{};
    Filter air{1000};

    float operator()(float t) {
        air.Tune(thump * 2 + brightness * std::exp(-t / decay));
        const float crack = air.Low(noise()) * Strike(t, 0.0005f, decay);
        const float boom = body.Next(thump * (1 + 1.5f * std::exp(-3 * t / decay))) * Strike(t, 0.002f, decay * 1.2f);
        return std::tanh(3.5f * crack + 1.3f * boom);
    }
};

/// A gear lever: the click of leaving one gate and the clunk of entering the next.
AudioClipPtr Shift(float clunk_hertz) {
    return OneShot(0.16f, 0.3f, [=, noise = Noise(11), click = Filter(2600, 4)](float t) mutable {
        const float taps = 0.5f * Strike(t, 0.0005f, 0.004f) + Strike(t - 0.045f, 0.0005f, 0.007f);
        return 2.5f * click.Band(noise()) * taps + Sine(clunk_hertz * t) * Strike(t - 0.045f, 0.002f, 0.022f);
    });
}

/// Sheet metal: a thud, a crunch of debris, and panels ringing out of tune with each other.
AudioClipPtr Crash(int seed, float panel_hertz) {
    return OneShot(0.7f, 0.8f,
                   [=, noise = Noise(seed), crunch = Filter(1700, 0.8f), grain = Filter(70),
                    thud = Bang{.thump = 62, .brightness = 1500, .decay = 0.06f}](float t) mutable {
                       constexpr std::array kModes{1.0f, 1.59f, 2.31f, 3.47f, 5.13f, 7.9f};
                       float ring = 0;
                       for (float mode : kModes) ring += Sine(panel_hertz * mode * t) * Strike(t, 0.001f, 0.13f / mode);
                       const float debris = crunch.Band(noise()) * std::abs(grain.Low(noise())) * 45;
                       return thud(t) + 0.16f * ring + debris * Strike(t, 0.004f, 0.12f);
                   });
}

/// A start-light tone: a few harmonics keep it from sounding like a test signal, and it swells for a moment so that
/// its start is not a click.
AudioClipPtr Beep(float hertz, float seconds) {
    return OneShot(seconds, 0.35f, [=](float t) {
        const float tone = Sine(hertz * t) + 0.3f * Sine(2 * hertz * t) + 0.1f * Sine(3 * hertz * t);
        return tone * Strike(t, 0.006f, seconds * 2);
    });
}

AudioClipPtr Ricochet(int seed, float hertz) {
    return OneShot(0.3f, 0.5f, [=, noise = Noise(seed), tick = Filter(3000), whine = Oscillator()](float t) mutable {
        return tick.High(noise()) * Strike(t, 0.0003f, 0.012f) +
               0.4f * whine.Next(hertz * (1 - 1.6f * t)) * Strike(t, 0.004f, 0.07f);
    });
}

} // namespace

AudioClipPtr TurboWhistle() {
    static const auto clip = Loop(1, 0.16f, [noise = Noise(1), air = Filter(2300, 3)](float t) mutable {
        return Sine(2100 * t) + 0.2f * Sine(4200 * t) + 2.2f * air.Band(noise());
    });
    return clip;
}

AudioClipPtr FullBoost() {
    static const auto clip =
        Loop(1, 0.2f, [noise = Noise(2), rush = Filter(2800, 1.1f)](float) mutable { return rush.Band(noise()); });
    return clip;
}

AudioClipPtr Skid() {
    // Rubber sticks and slips at a wavering pitch. Up to four wheels play this at once, each at its own pitch; at
    // this level a drift's squeal sits about 4 dB under the engine, heard but leaving room for a crash on top.
    static const auto clip = Loop(1.7f, 0.28f,
                                  [noise = Noise(3), waver = Filter(9), squeal = Filter(880, 26),
                                   overtone = Filter(1760, 22), scrub = Filter(520, 0.9f)](float) mutable {
                                      const float hertz = 880 + 3800 * waver.Low(noise());
                                      squeal.Tune(hertz);
                                      overtone.Tune(hertz * 2.03f);
                                      const float grit = noise();
                                      return squeal.Band(grit) + 0.4f * overtone.Band(grit) + 0.11f * scrub.Band(grit);
                                  });
    return clip;
}

AudioClipPtr Rumble() {
    static const auto clip = Loop(1, 0.5f, [noise = Noise(4), road = Filter(130, 1.5f)](float t) mutable {
        return road.Low(noise()) * (1 + 0.7f * Sine(24 * t));
    });
    return clip;
}

AudioClipPtr NitroRush() {
    // Gas forced through a nozzle: a hiss with a roar under it, fluttering a little as the flow fights the valve.
    static const auto clip = Loop(
        1, 0.3f,
        [noise = Noise(8), hiss = Filter(3800, 0.8f), jet = Filter(1300, 1.4f), roar = Filter(180)](float t) mutable {
            const float air = noise();
            const float flutter = 0.85f + 0.15f * Sine(13 * t);
            return (hiss.Band(air) + 0.6f * jet.Band(air) + 1.6f * roar.Low(air)) * flutter;
        });
    return clip;
}

AudioClipPtr BlowOff() {
    static const auto clip = OneShot(0.45f, 0.28f, [noise = Noise(5), valve = Filter(5000, 2)](float t) mutable {
        valve.Tune(2400 + 3000 * std::exp(-t / 0.16f));
        return valve.Band(noise()) * Strike(t, 0.012f, 0.11f);
    });
    return clip;
}

AudioClipPtr BoostFlutter() {
    static const auto clip = OneShot(0.7f, 0.3f, [noise = Noise(6), surge = Filter(2000, 7)](float t) mutable {
        surge.Tune(2300 - 1500 * t);
        const float chop = 0.5f + 0.5f * Sine(19 * t - 5 * t * t);
        return surge.Band(noise()) * chop * chop * Strike(t, 0.01f, 0.22f);
    });
    return clip;
}

AudioClipPtr Backfire() {
    static const auto clip = OneShot(0.25f, 0.6f, Bang{.thump = 85, .brightness = 3800, .decay = 0.032f});
    return clip;
}

AudioClipPtr AntiLag() {
    static const auto clip = OneShot(0.5f, 0.45f, Bang{.thump = 36, .brightness = 1700, .decay = 0.07f});
    return clip;
}

AudioClipPtr ShiftUp() {
    static const auto clip = Shift(150);
    return clip;
}

AudioClipPtr ShiftDown() {
    static const auto clip = Shift(115);
    return clip;
}

AudioClipPtr Horn() {
    static const auto clip = OneShot(0.55f, 0.55f, [bell = Filter(1500, 1.2f)](float t) mutable {
        float reeds = 0;
        for (float harmonic = 1; harmonic <= 8; ++harmonic) {
            reeds += (Sine(415 * harmonic * t) + Sine(520 * harmonic * t)) / harmonic;
        }
        return (0.35f * reeds + bell.Band(reeds)) * Strike(t, 0.015f, 4);
    });
    return clip;
}

std::vector<AudioClipPtr> Crashes() {
    static const std::vector clips{Crash(21, 190), Crash(22, 245), Crash(23, 310)};
    return clips;
}

AudioClipPtr Gunshot() {
    static const auto clip = OneShot(0.22f, 0.6f, Bang{.thump = 120, .brightness = 8000, .decay = 0.026f});
    return clip;
}

std::vector<AudioClipPtr> Ricochets() {
    static const std::vector clips{Ricochet(31, 2900), Ricochet(32, 3700)};
    return clips;
}

AudioClipPtr Explosion() {
    static const auto clip = OneShot(2.6f, 0.95f, Bang{.thump = 38, .brightness = 2600, .decay = 0.42f});
    return clip;
}

AudioClipPtr Click() {
    static const auto clip = OneShot(0.06f, 0.3f, [](float t) {
        return Sine(1250 * t) * Strike(t, 0.0008f, 0.009f) + 0.4f * Sine(2500 * t) * Strike(t, 0.0005f, 0.004f);
    });
    return clip;
}

AudioClipPtr CountdownBeep() {
    static const auto clip = Beep(784, 0.16f);
    return clip;
}

AudioClipPtr StartBeep() {
    static const auto clip = Beep(1568, 0.7f);
    return clip;
}

} // namespace sidestreet::content::sounds

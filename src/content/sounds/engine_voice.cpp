#include "content/sounds/engine_voice.h"

#include <cmath>
#include <vector>

#include "content/sounds/synth.h"
#include "engine/core/random.h"

namespace sidestreet::content {
namespace {

using synth::Filter;

constexpr float kCycleRate = 7000.0f / 120; // Hz: a four-stroke fires each cylinder once in two turns
constexpr float kLoopSeconds = 42 / kCycleRate;

/// A train of exhaust pulses, one per cylinder and cycle, ringing through a pipe.
class Combustion {
public:
    Combustion(const EngineVoice& voice, float mechanical)
        : voice_(voice), mechanical_(mechanical), rng_(voice.cylinders * 1000 + static_cast<int>(voice.pipe)) {
        // Each cylinder has its own strength and timing for good; that pattern is what gives an engine its character.
        for (int i = 0; i < voice.cylinders; ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            cylinders_.push_back({.strength = 1 + voice.burble * (0.45f * side + rng_.Range(-0.45f, 0.45f)),
                                  .lateness = voice.burble * rng_.Range(0.0f, 0.3f)});
        }
    }

    float operator()(float time) {
        const float firings = time * kCycleRate * static_cast<float>(voice_.cylinders);
        const int firing = static_cast<int>(firings);
        if (firing != firing_) {
            firing_ = firing;
            // No two explosions are quite alike; without this the engine is an organ note.
            wobble_ = rng_.Range(0.72f, 1.28f);
            stumble_ = rng_.Range(0.0f, 0.07f);
        }
        const Cylinder& cylinder = cylinders_[firing % voice_.cylinders];
        const float age = firings - static_cast<float>(firing) - cylinder.lateness - stumble_; // in firing intervals
        const float pulse = cylinder.strength * wobble_ * synth::Strike(age, 0.07f, 0.17f);
        const float noise = rng_.Range(-1.0f, 1.0f) * pulse;

        const float pressure = offset_.High(pulse + noise * (0.2f + 0.7f * voice_.rasp));
        const float pipe = 1.5f * boom_.Band(pressure) + 1.3f * pipe_.Band(pressure) + 0.55f * bark_.Band(pressure) +
                           0.45f * pressure + mechanical_ * valves_.Band(noise);
        return muffler_.Low(std::tanh(pipe * (1.2f + 2.2f * voice_.rasp)));
    }

private:
    struct Cylinder {
        float strength;
        float lateness; // in firing intervals
    };

    EngineVoice voice_;
    float mechanical_;
    Rng rng_;
    std::vector<Cylinder> cylinders_;
    int firing_ = -1;
    float wobble_ = 1;
    float stumble_ = 0; // in firing intervals
    Filter offset_{45};
    Filter boom_{voice_.pipe * 0.36f, 1.6f};
    Filter pipe_{voice_.pipe, 2.4f};
    Filter bark_{voice_.pipe * 2.9f, 3};
    Filter valves_{3200, 1.5f};
    Filter muffler_{3400 + 5000 * voice_.rasp};
};

} // namespace

AudioClipPtr MakeExhaustLoop(const EngineVoice& voice) {
    return synth::Loop(kLoopSeconds, 0.9f, Combustion(voice, 0.25f));
}

AudioClipPtr MakeEngineLoop(const EngineVoice& voice) {
    return synth::Loop(kLoopSeconds, 0.9f, Combustion(voice, 0.7f));
}

} // namespace sidestreet::content

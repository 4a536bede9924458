#include "content/sounds/engine_voice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sounds/synth.h"
#include "engine/core/random.h"

namespace sidestreet::content {
namespace {

using synth::Filter;

constexpr float kCycleRate = 7000.0f / 120; // Hz at pitch 1: a four-stroke fires each cylinder once in two turns
constexpr float kCycles = 42;               // in the loop for the whole range
constexpr float kLowRevCycles = 16;         // in a low-rev layer, which is heard slowed down and so for longer
constexpr float kMuffler = 3400;            // Hz at pitch 1, for an engine with no rasp

/// How an engine is taken down: at which revs, and how much of its top end is kept.
struct Take {
    float revs;       // pitch: 1 stands for 7000 rpm
    float mechanical; // how loud the valves are against the pipe
    float top;        // how far the muffler's cut and the valves' clatter lie above where the revs alone put them
    float body;       // the same for the pipe's resonances
    int seed;         // takes that are heard together differ in their pulses, or where they meet they would cancel
};

/// A train of exhaust pulses, one per cylinder and cycle, ringing through a pipe.
///
/// Everything is tuned in step with the revs, so a take at low revs, sped up, would sound like the take at pitch 1
/// slowed to the same speed. A low take is set apart from that in two ways: it keeps the hiss and clatter that a
/// slowed-down loop loses, and its pipe rings higher, so that an idle is a beat in the pipe and not a rumble too deep
/// to hear.
class Combustion {
public:
    Combustion(const EngineVoice& voice, Take take)
        : voice_(voice), take_(take), rng_(voice.cylinders * 1000 + static_cast<int>(voice.pipe) + take.seed) {
        // Each cylinder has its own strength and timing for good; that pattern is what gives an engine its character.
        for (int i = 0; i < voice.cylinders; ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            cylinders_.push_back({.strength = 1 + voice.burble * (0.45f * side + rng_.Range(-0.45f, 0.45f)),
                                  .lateness = voice.burble * rng_.Range(0.0f, 0.3f)});
        }
    }

    float operator()(float time) {
        const float firings = time * kCycleRate * take_.revs * static_cast<float>(voice_.cylinders);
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
                           0.45f * pressure + take_.mechanical * valves_.Band(noise);
        return muffler_.Low(std::tanh(pipe * (1.2f + 2.2f * voice_.rasp)));
    }

private:
    struct Cylinder {
        float strength;
        float lateness; // in firing intervals
    };

    EngineVoice voice_;
    Take take_;
    Rng rng_;
    std::vector<Cylinder> cylinders_;
    int firing_ = -1;
    float wobble_ = 1;
    float stumble_ = 0; // in firing intervals
    Filter offset_{45 * take_.revs};
    Filter boom_{voice_.pipe * 0.36f * take_.revs * take_.body, 1.6f};
    Filter pipe_{voice_.pipe * take_.revs * take_.body, 2.4f};
    Filter bark_{voice_.pipe * 2.9f * take_.revs * take_.body, 3};
    Filter valves_{std::min(3200 * take_.revs * take_.top, 12000.0f), 1.5f};
    Filter muffler_{std::min((kMuffler + 5000 * voice_.rasp) * take_.revs * take_.top, 12000.0f)};
};

AudioClipPtr Record(const EngineVoice& voice, Take take, float cycles) {
    return synth::Loop(cycles / (kCycleRate * take.revs), 0.9f, Combustion(voice, take));
}

// What a slowed loop loses first is the top of the muffler's range and the valves: at an idle of 700 rpm a low take
// keeps them where the loop for the whole range has them at 5600 rpm, short of 6 kHz. Its pipe rings where the loop's
// does at 1750 rpm: deep enough to be the same engine, high enough to be heard on a small speaker.
constexpr float kLowRevTop = 8;
constexpr float kLowRevBody = 2.5f;

} // namespace

AudioClipPtr MakeExhaustLoop(const EngineVoice& voice) {
    return Record(voice, {.revs = 1, .mechanical = 0.25f, .top = 1, .body = 1, .seed = 0}, kCycles);
}

AudioClipPtr MakeEngineLoop(const EngineVoice& voice) {
    return Record(voice, {.revs = 1, .mechanical = 0.7f, .top = 1, .body = 1, .seed = 0}, kCycles);
}

AudioClipPtr MakeLowRevExhaustLoop(const EngineVoice& voice, float revs) {
    return Record(voice, {.revs = revs, .mechanical = 0.4f, .top = kLowRevTop, .body = kLowRevBody, .seed = 1},
                  kLowRevCycles);
}

AudioClipPtr MakeLowRevEngineLoop(const EngineVoice& voice, float revs) {
    return Record(voice, {.revs = revs, .mechanical = 0.7f, .top = kLowRevTop, .body = kLowRevBody, .seed = 1},
                  kLowRevCycles);
}

} // namespace sidestreet::content

#pragma once

#include "engine/audio/audio_clip.h"

namespace sidestreet::content {

/// What makes one engine sound unlike another.
struct EngineVoice {
    int cylinders = 4;
    float burble = 0.2f; // 0..1: how unevenly the cylinders fire, heard as a growl below the firing note
    float rasp = 0.3f;   // 0..1: noise and distortion in each pulse
    float pipe = 420;    // Hz at pitch 1: the exhaust's main resonance
};

/// The tailpipe at 7000 rpm, as the driver hears it. Each call makes a new clip.
AudioClipPtr MakeExhaustLoop(const EngineVoice& voice);

/// The same engine from outside, with its intake and valves. Each call makes a new clip.
AudioClipPtr MakeEngineLoop(const EngineVoice& voice);

/// The tailpipe at low revs (a pitch: 1 stands for 7000 rpm), to be heard under the exhaust loop near idle. Played at
/// the engine pitch over `revs`, it has the exhaust loop's note but keeps the top end that the loop loses when it is
/// slowed that far. Each call makes a new clip.
AudioClipPtr MakeLowRevExhaustLoop(const EngineVoice& voice, float revs);

/// The same for the engine loop.
AudioClipPtr MakeLowRevEngineLoop(const EngineVoice& voice, float revs);

} // namespace sidestreet::content

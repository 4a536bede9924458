#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

/// Every clip but the engines (engine_voice.h). Each is made once and shared.
namespace sidestreet::content::sounds {

// Loops.
AudioClipPtr TurboWhistle();
AudioClipPtr FullBoost();
AudioClipPtr Skid();
AudioClipPtr Rumble();
AudioClipPtr NitroRush();

// The drivetrain.
AudioClipPtr BlowOff();
AudioClipPtr BoostFlutter();
AudioClipPtr Backfire();
/// Made to be played at about 3.6 times its pitch.
AudioClipPtr AntiLag();
AudioClipPtr ShiftUp();
AudioClipPtr ShiftDown();

// The street.
AudioClipPtr Horn();
std::vector<AudioClipPtr> Crashes();
AudioClipPtr Gunshot();
std::vector<AudioClipPtr> Ricochets();
AudioClipPtr Explosion();

// The interface.
AudioClipPtr Click();
AudioClipPtr CountdownBeep();
/// The countdown's last beep, as the cars are let go.
AudioClipPtr StartBeep();

} // namespace sidestreet::content::sounds

#pragma once

#include "engine/core/ambient.h"

// The two switches that hold the game still and silent under an ad.
namespace sidestreet::Services {

class GameTimeScaleService : public Ambient<GameTimeScaleService> {
public:
    static void PauseOn();
    static void PauseOff();
    static bool IsGamePause() { return Current().paused_; }

private:
    bool paused_ = false;
};

class SoundsService {
public:
    static void Mute();
    static void UnMute();
};

} // namespace sidestreet::Services

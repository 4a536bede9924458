#include "game/services/freeze_services.h"

#include "engine/core/clock.h"

namespace sidestreet::Services {

void GameTimeScaleService::PauseOn() {
    Current().paused_ = true;
    Clock::SetTimeScale(0);
}

void GameTimeScaleService::PauseOff() {
    Current().paused_ = false;
    Clock::SetTimeScale(1);
}

void SoundsService::Mute() {}

void SoundsService::UnMute() {}

} // namespace sidestreet::Services

/*
 * Switches time and sound by writing fixed values, with no count of callers: one PauseOff or
 * UnMute ends any number of earlier calls, and scale and volume return to 1.
 */
#include "game/services/freeze_services.h"

#include "engine/audio/audio.h"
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

void SoundsService::Mute() {
    AudioListener::Current().paused = true;
    AudioListener::Current().volume = 0;
}

void SoundsService::UnMute() {
    AudioListener::Current().paused = false;
    AudioListener::Current().volume = 1;
}

} // namespace sidestreet::Services

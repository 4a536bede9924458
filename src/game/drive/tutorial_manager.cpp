/*
 * Guides a player who has not yet had the tutorial to a race, by setting the GPS target and
 * showing a dialog and a hint. TryStartTutrorial asks PendingTarget for the event, and a routine
 * then follows the player until a race exists.
 */
#include "game/drive/tutorial_manager.h"

#include "engine/ui/text.h"
#include "game/common/save_keys.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/race/map_event.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

void TutorialManager::TryStartTutrorial() {
    if (SaveBridge::GetBoolOP(keys::kTutorialCompleted, false)) return Destroy();

    const MapEvent* target = PendingTarget();
    // The component and the saved flag stay as they are, so the tutorial can still start later.
    if (!target) return;

    SetTutotrialTargetAndText(*target);
    Start(WhileRaceNotStarted());
    // Saved when the tutorial starts, not when the race does, so quitting halfway does not bring
    // it back. From here on PendingTarget gives null.
    SaveBridge::SetBoolOP(keys::kTutorialCompleted, true);
}

const MapEvent* TutorialManager::PendingTarget() const {
    // A test drive has no invitations; a level and a race hide them.
    const bool busy = gameplayUi->LevelIsOnNow() || gameplayUi->race.race_mode;
    if (busy || SaveBridge::GetBoolOP(keys::kTutorialCompleted, false)) return nullptr;
    return gameplayUi->invitations.GetStartMapEvent();
}

void TutorialManager::SetTutotrialTargetAndText(const MapEvent& target) {
    gameplayUi->race.gps_target = target.billboard;
    tutorialText->node().SetActive(true);
}

Routine TutorialManager::WhileRaceNotStarted() {
    tutorialDialog->SetActive(true);
    while (tutorialDialog->active_self()) co_await NextFrame{};
    while (!gameplayUi->current_race) co_await NextFrame{};
    tutorialText->node().SetActive(false);
}

} // namespace sidestreet

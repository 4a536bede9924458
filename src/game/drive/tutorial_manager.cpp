#include "game/drive/tutorial_manager.h"

#include "engine/ui/text.h"
#include "game/common/save_keys.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/race/map_event.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

void TutorialManager::TryStartTutrorial() {
    if (SaveBridge::GetBoolOP(keys::kTutorialCompleted, false)) return Destroy();

    // A test drive has no invitations, and a level is about to hide them.
    const MapEvent* target = gameplayUi->invitations.GetStartMapEvent();
    if (!target || gameplayUi->LevelIsOnNow()) return;

    SetTutotrialTargetAndText(*target);
    Start(WhileRaceNotStarted());
    SaveBridge::SetBoolOP(keys::kTutorialCompleted, true);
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

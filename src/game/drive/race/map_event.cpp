/*
 * Shows an invitation's offer while the player is in its trigger, and keeps the saved win count
 * that decides when the boss is due.
 */
#include "game/drive/race/map_event.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "game/common/tags.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/race/race.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

void MapEvent::OnStart() {
    title->text = event_type + " RACE";
    info->text = "REWARD: " + std::to_string(reward) + " C";
    // Invitations can share a course, so RaceDirector::StartRace sets the laps again from the
    // accepted one.
    race->laps = laps;
}

void MapEvent::OnStep() {
    billboard->LookAt(Camera::Main()->node().position());
}

void MapEvent::OnTriggerEnter(Collider& other) {
    if (ParentHasTag(other.node(), tags::kPlayer)) game_manager->ShowRaceConfirmation(*race, *this);
}

void MapEvent::OnTriggerExit(Collider& other) {
    if (ParentHasTag(other.node(), tags::kPlayer)) game_manager->CloseRaceConfirmation();
}

int BossSystem::WinnedRaces() const {
    // Keeps AvaibleRaces() from going negative: a saved 9 counts as 5 when the maximum is 5.
    return std::clamp(SaveBridge::GetIntOP(WINNED_RACES_QTY_PPK, 0), 0, maxAvaibleRaces);
}

void BossSystem::SetWinnedRaces(int wins) {
    SaveBridge::SetIntOP(WINNED_RACES_QTY_PPK, wins);
}

void BossSystem::PlayerWonTheRace() {
    // Read before the count changes, since the reset to 0 would make it false.
    const bool beat_the_boss = CurrentRaceIsBossRace();
    SetWinnedRaces(beat_the_boss ? 0 : WinnedRaces() + 1);
    if (beat_the_boss) gameplayUi->BossPassed();
}

} // namespace sidestreet

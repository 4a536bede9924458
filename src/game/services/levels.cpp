/*
 * Keeps the player's place among the levels in the save and holds no copy of it here, so each read
 * goes back to the save.
 */
#include "game/services/levels.h"

#include "game/services/save_bridge.h"

namespace sidestreet::Levels {

int LevelsSO::ReadIndex(std::string_view key) const {
    // With 10 levels a saved 12 reads as 9, and -3 as 0. The lower bound is applied last, so an
    // empty list gives 0 and not -1.
    return std::max(std::min(SaveBridge::GetIntOP(key, 0), levelsCount() - 1), 0);
}

int LevelsSO::CurrentPlayableLevelIndex() const {
    return ReadIndex(CURRENT_PLAYEBLE_LVL_PPK);
}
void LevelsSO::SetCurrentPlayableLevelIndex(int index) {
    // Stored as given; the limits apply only on reading.
    SaveBridge::SetIntOP(CURRENT_PLAYEBLE_LVL_PPK, index);
}

int LevelsSO::LastOpenLevelIndex() const {
    return ReadIndex(LAST_OPEN_LVL_PPK);
}
void LevelsSO::SetLastOpenLevelIndex(int index) {
    SaveBridge::SetIntOP(LAST_OPEN_LVL_PPK, index);
}

bool LevelsSO::PlayerWonCurrentLevel() const {
    return SaveBridge::GetBoolOP(PENDING_WIN_PPK, false);
}
void LevelsSO::SetPlayerWonCurrentLevel(bool won) {
    SaveBridge::SetBoolOP(PENDING_WIN_PPK, won);
}

} // namespace sidestreet::Levels

#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/common/prize.h"

namespace sidestreet::Levels {

struct Level {
    int timeInSeconds = 0;
    int pointsToWin = 0;
    int coinsReward = 0;
    int mapIndex = 0; // of its spawn in the city, and of its picture
    Prize prize;      // granted in the garage; false when there is none
};

/// The ladder of drift levels and the player's place on it. One lives across all scenes.
class LevelsSO : public Component {
public:
    static constexpr std::string_view CURRENT_PLAYEBLE_LVL_PPK = "currentPlayableLevel";
    static constexpr std::string_view LAST_OPEN_LVL_PPK = "lastOpenLevel";
    static constexpr std::string_view PENDING_WIN_PPK = "levelWinPending";

    int levelsCount() const { return static_cast<int>(levels.size()); }
    int mapCount() const { return static_cast<int>(mapSprites.size()); }

    // Both indices read as the nearest level that exists.
    int CurrentPlayableLevelIndex() const;
    void SetCurrentPlayableLevelIndex(int index);
    int LastOpenLevelIndex() const;
    void SetLastOpenLevelIndex(int index);

    /// Won, and not yet rewarded by the garage. It is saved, so quitting on the way there loses nothing.
    bool PlayerWonCurrentLevel() const;
    void SetPlayerWonCurrentLevel(bool won);

    std::vector<Sprite> mapSprites;
    std::vector<Level> levels;
    /// From the garage's start button until the garage is next opened. Never saved.
    bool LevelIsOnNow = false;

private:
    int ReadIndex(std::string_view key) const;
};

} // namespace sidestreet::Levels

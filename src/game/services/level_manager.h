#pragma once

#include "engine/scene/component.h"

namespace sidestreet {

/// The player's level and experience. Each scene has one, which loads the saved values on its first frame.
class LevelManager : public Component {
public:
    /// Raises the level by one at most; what is left over counts toward the next.
    void AddExp(int exp);
    /// Starts the new level with no experience.
    void LevelUp(int levels);
    void LevelReachedCallback() const;

    void OnStart() override;

    int player_lever = 0; // the player's level
    int player_exp = 0;   // within the level
    int max_exp = 0;      // completes the level

private:
    void EnterLevel(int level, int exp);
};

} // namespace sidestreet

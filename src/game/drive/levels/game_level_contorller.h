#pragma once

#include <vector>

#include "game/drive/fwd.h"

namespace sidestreet::Levels {

/// Runs a drift level. In any other drive it destroys its own node.
class GameLevelContorller : public Component {
public:
    bool LevelIsOnNow() const;
    /// -1 and null when no level is on.
    int CurentLevelIndex() const;
    const Level* CurrentLevel() const;
    Node* PlayerSpawn() const;
    int Score() const;
    /// From the scene's start until "GO".
    bool HoldsCar() const { return LevelIsOnNow() && !released_; }

    void GoToMenu();
    void RetartLevel();
    void RetartLevelCallback();

    void OnStart() override;
    void OnDestroy() override;

    // Set by the scene.
    Handle<GameLevelUI> gameLevelUi;
    Handle<Gameplay_UI> gameplayUi;
    Handle<LevelsSO> levelsSo;
    std::vector<Handle<Node>> spawns;
    Handle<SinematicCameraController> sinematicCameraController;

    int SecondsToEndLevel = 0;

private:
    Routine RunLevel();
    Routine LevelTimer();
    void OnWin();
    void OnLose();
    void EndPause();

    bool released_ = false;
};

} // namespace sidestreet::Levels

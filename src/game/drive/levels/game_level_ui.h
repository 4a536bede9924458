#pragma once

#include "game/common/prize.h"
#include "game/drive/countdown_sounds.h"
#include "game/drive/fwd.h"

namespace sidestreet::Levels {

/// A drift level's readouts and popups. Its node must be active from the start, and is destroyed in any other drive.
class GameLevelUI : public Component {
public:
    void InitializeUI();
    /// Also pays the coins.
    void ShowWinPopup(int coins, const Prize& prize);
    void ShowLosePopup();
    void DisableElementsAndDestroy();

    bool TutorialPopupActive() const { return tutorialPopup->active_self(); }
    void SetTutorialPopupActive(bool shown) { tutorialPopup->SetActive(shown); }

    void OkBtnClickHandler();
    void RestartLevelBtnClickHandler();

    void OnStart() override;

    // Set by the scene. The three popups start hidden.
    Handle<Node> levelUI;
    Handle<GameLevelContorller> levelContorller;
    Handle<ui::Text> pointsText;
    Handle<ui::Text> levelText;
    Handle<ui::Text> timeText;
    Handle<Node> winPopup;
    Handle<ui::Text> coinsRewardText;
    Handle<Node> specialPrize;
    Handle<ui::Image> specialPrizeImage;
    Handle<ui::Text> specialPrizeText;
    Handle<Node> losePopup;
    Handle<Node> restartLevelButton;
    Handle<Node> tutorialPopup;
    Handle<ui::Text> titleText;
    CountdownSounds countdown_sounds;

private:
    Routine UpdateUI();
    Routine ShowTitle();
};

} // namespace sidestreet::Levels

/*
 * Shows a drift level's countdown, time, score and result, and pays the coins for a win.
 * InitializeUI fills the texts and starts UpdateUI, which in turn starts ShowTitle beside it: one
 * counts in the time readout, the other in the title with sounds. The controller opens the popups,
 * and the button handlers pass the clicks back to it. Without a running level the component
 * removes itself at the start.
 */
#include "game/drive/levels/game_level_ui.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/common/save_keys.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/levels/game_level_contorller.h"
#include "game/services/levels.h"
#include "game/services/save_bridge.h"

namespace sidestreet::Levels {

void GameLevelUI::OnStart() {
    if (!levelContorller || !levelContorller->LevelIsOnNow()) DisableElementsAndDestroy();
}

void GameLevelUI::DisableElementsAndDestroy() {
    // The controller also calls this from its OnDestroy, when these nodes may already be gone.
    if (restartLevelButton) restartLevelButton->SetActive(false);
    if (levelUI) levelUI->SetActive(false);
    node().Destroy();
}

void GameLevelUI::InitializeUI() {
    const Level* level = levelContorller->CurrentLevel();
    if (!level) return;
    pointsText->text = fmt::format("0/{}", level->pointsToWin);
    levelText->text = fmt::format("LEVEL {}", levelContorller->CurentLevelIndex() + 1);
    Start(UpdateUI());
}

Routine GameLevelUI::UpdateUI() {
    // Runs alongside the loop below and is not awaited, so both count 3, 2, 1 together.
    Start(ShowTitle());
    for (int count = 3; count > 0; --count) {
        timeText->text = std::to_string(count);
        co_await Seconds{1};
    }
    // The loop has no exit of its own and dereferences the current level, so a level has to stay
    // on for as long as it runs.
    for (;; co_await NextFrame{}) {
        const GameLevelContorller& run = *levelContorller;
        timeText->text = fmt::format("{} S", run.SecondsToEndLevel);
        pointsText->text = fmt::format("<size=26>{}</size>/{}", run.Score(), run.CurrentLevel()->pointsToWin);
    }
}

Routine GameLevelUI::ShowTitle() {
    for (int count = 3; count > 0; --count) {
        titleText->text = std::to_string(count);
        countdown_sounds.Count();
        co_await Seconds{1};
    }
    titleText->text = "GO";
    countdown_sounds.Go();
    co_await Seconds{2};
    titleText->text.clear();
}

void GameLevelUI::ShowWinPopup(int coins, const Prize& prize) {
    winPopup->SetActive(true);
    coinsRewardText->text = fmt::format("{} C", coins);
    // Each call pays, so a win must open this popup just once.
    Gameplay_UI::AddToBank(coins);
    SaveBridge::SetIntOP("TotalDriftScore", levelContorller->Score());
    SaveBridge::SetIntOP(keys::kTotalReward, coins);

    specialPrize->SetActive(static_cast<bool>(prize));
    if (!prize) return;
    // An engine brings its own place and size for the picture. Other prizes are put at the anchor
    // and keep the size the picture has.
    const bool is_engine = prize.type == PrizeType::Engine;
    ui::SetAnchoredPosition(specialPrizeImage->node(), is_engine ? prize.iconPostion : Vec2{});
    if (is_engine) ui::SetSizeDelta(specialPrizeImage->node(), prize.iconSizeDelta);
    specialPrizeImage->sprite = prize.prizeSprite;
    specialPrizeText->text = prize.prizeName;
}

void GameLevelUI::ShowLosePopup() {
    levelContorller->gameplayUi->ShowEnginePopup();
    losePopup->SetActive(true);
}

void GameLevelUI::OkBtnClickHandler() {
    levelContorller->GoToMenu();
}

void GameLevelUI::RestartLevelBtnClickHandler() {
    levelContorller->RetartLevel();
}

} // namespace sidestreet::Levels

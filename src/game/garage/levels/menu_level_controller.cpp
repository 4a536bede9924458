/*
 * Drives the strip of levels: which are open, which one is selected, how the strip scrolls to it,
 * and the start and reward of a run. levelsSo holds the open level, the level being played and the
 * won flag, while lastLevel is a copy that LoadLastLevel refreshes. A start stores the level's
 * index there, and GiveSpecialPrizeAndChangeLevelIfPlayerWon reads it back to pay the prize and
 * open the next level.
 */
#include "game/garage/levels/menu_level_controller.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/common/save_keys.h"
#include "game/economy/prize_display.h"
#include "game/garage/menu.h"
#include "game/services/levels.h"
#include "game/services/save_bridge.h"

namespace sidestreet::Levels {

void MenuLevelController::OnStart() {
    levelsSo->LevelIsOnNow = false;
    LoadLastLevel();
}

void MenuLevelController::OnFrame() {
    if (levelsPanel->active()) RecalculateSizeOfCells();
}

void MenuLevelController::LoadLastLevel() {
    lastLevel = levelsSo->LastOpenLevelIndex();
    FillLevelViews();
    ChangeSelectedLevelToLastLevel();
}

void MenuLevelController::FillLevelViews() {
    // Of 10 levels, lastLevel 4 ticks 0 to 3, and lastLevel 9 ticks all ten.
    const bool ladder_done = lastLevel + 1 == levelsSo->levelsCount();
    for (int level = 0; level < levelsSo->levelsCount(); ++level) {
        // at throws when the scene has fewer cells than there are levels.
        const LevelCell& cell = levelViews.at(level);
        cell.cover->SetActive(level > lastLevel);
        cell.checkMark->SetActive(level < lastLevel || ladder_done);
        // The views are filled again after a win, and without this a tap would run the old
        // handlers too.
        cell.levelButton->clicked.Clear();
        cell.levelButton->clicked.Add(*this, [this, level] { ChangeSelectedLevelTo(level); });
    }
}

void MenuLevelController::LevelsPanelToggle(bool toggle) {
    levelsPanel->SetActive(toggle);
    menu->modes.levels_mode = toggle;
    if (toggle) {
        ChangeSelectedLevelToLastLevel();
    } else {
        // The car's shadow is hidden under the submenu, but after a level the ladder opens with no submenu beneath it.
        menu->PlaySingleSubmenuToggle(menu->playsingleSubmenu->active_self());
    }
}

void MenuLevelController::ChangeSelectedLevelTo(int level) {
    // Next and Prev lean on this check: past either end the selection simply stays.
    if (level < 0 || level >= levelsSo->levelsCount()) return;
    currentSelectedLevel = level;
    ApplySelectedLevel();
    ScrollToCell(level);
}

void MenuLevelController::ApplySelectedLevel() {
    const Level& level = levelsSo->levels[currentSelectedLevel];
    titleText->text = fmt::format("level {}/{}", currentSelectedLevel + 1, levelsSo->levelsCount());
    rewardText->text = fmt::format("{} C", level.coinsReward);
    timeText->text = fmt::format("{} SEC.", level.timeInSeconds);
    pointsText->text = fmt::format("{} POINTS.", level.pointsToWin);
    // A locked level can be looked at but not started; PlayLevelButtonClickHandler makes the same
    // test.
    startButton->interactable = lastLevel >= currentSelectedLevel;

    specialPrize->SetActive(static_cast<bool>(level.prize));
    if (level.prize) {
        ShowPrize(level.prize, *specialPrizeImage, *specialPrizeText, ui::SizeDelta(specialPrizeImage->node()));
    }
}

void MenuLevelController::ScrollToCell(int cellIndex) {
    // Ends the scroll still under way, or two would pull the strip toward different cells. It
    // stops every routine of this component, so any other one started here would end with it.
    StopAllRoutines();
    Start(SmoothScroll(StripPositionOfCell(cellIndex, static_cast<int>(levelViews.size()))));
}

Routine MenuLevelController::SmoothScroll(float target) {
    while (true) {
        // Read afresh each frame, so that a drag made meanwhile is eased on from where it left the strip.
        float position = scrollRect->NormalizedPosition().x;
        // At speed 10 a frame of 0.02 s covers 0.2 of the way. The clamp keeps a long frame from
        // overshooting.
        Ease(position, target, Clamp01(Clock::Delta() * smothScrollSpeed));
        if (std::abs(target - position) < cutoffScrollValue) break;
        scrollRect->SetHorizontalPosition(position);
        co_await NextFrame{};
    }
    scrollRect->SetHorizontalPosition(target);
}

void MenuLevelController::RecalculateSizeOfCells() {
    const Node& content = *scrollRect->content;
    const float contentWidth = ui::Size(content).x;
    const float halfOfViewport = ui::Size(scrollRect->node()).x / 2;
    for (const LevelCell& cell : levelViews) {
        // The slot is what gets measured and the panel what gets scaled, so one frame's scale does
        // not disturb the next one's measurement.
        cell.sizePanelRectTransform->SetLocalScale(
            StripCellScale(content, *cell.cellRectTransform, halfOfViewport, contentWidth * sizeFactor));
    }
}

void MenuLevelController::PlayLevelButtonClickHandler() {
    if (currentSelectedLevel > lastLevel || !menu->RequireCar()) return;
    levelsSo->SetCurrentPlayableLevelIndex(currentSelectedLevel);
    levelsSo->LevelIsOnNow = true;
    SaveBridge::SetIntOP(keys::kLevelMode, 1);
    menu->GoSingle();
}

void MenuLevelController::GiveSpecialPrizeAndChangeLevelIfPlayerWon() {
    if (!levelsSo->PlayerWonCurrentLevel()) return;
    // Cleared before the prize is given, so a second call does not give it again.
    levelsSo->SetPlayerWonCurrentLevel(false);

    const int won = levelsSo->CurrentPlayableLevelIndex();
    menu->Win_Prize(levelsSo->levels.at(won).prize);
    // Winning level 2 again while 5 is the last open one gives its prize but opens nothing;
    // winning 5 opens 6.
    if (won == levelsSo->LastOpenLevelIndex() && won + 1 < levelsSo->levelsCount()) {
        levelsSo->SetLastOpenLevelIndex(won + 1);
        LoadLastLevel();
    }
}

} // namespace sidestreet::Levels

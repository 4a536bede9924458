#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/garage/fwd.h"

namespace sidestreet::Levels {

class LevelsSO;

/// One level in the strip.
struct LevelCell {
    Handle<ui::Image> icon;
    Handle<ui::Text> title;
    Handle<Node> cover; // the lock
    Handle<Node> checkMark;
    Handle<ui::Button> levelButton;
    Handle<Node> sizePanelRectTransform; // what is scaled
    Handle<Node> cellRectTransform;      // its slot, anchored at the content's left edge
};

/// The ladder of drift levels: picks one, starts it, and rewards a win when the player is back.
class MenuLevelController final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    void LevelsPanelToggle(bool toggle);
    void ChangeSelectedLevelTo(int level);
    void ChangeSelectedLevelToLastLevel() { ChangeSelectedLevelTo(lastLevel); }
    void Next() { ChangeSelectedLevelTo(currentSelectedLevel + 1); }
    void Prev() { ChangeSelectedLevelTo(currentSelectedLevel - 1); }
    void PlayLevelButtonClickHandler();
    void GiveSpecialPrizeAndChangeLevelIfPlayerWon();

    // Set by the scene.
    Handle<LevelsSO> levelsSo;
    Handle<Menu> menu;
    std::vector<LevelCell> levelViews; // one for each level
    Handle<Node> levelsPanel;
    Handle<ui::Text> titleText, rewardText, timeText, pointsText;
    Handle<ui::Button> startButton;
    Handle<ui::ScrollView> scrollRect; // its node is the viewport
    Handle<Node> specialPrize;
    Handle<ui::Image> specialPrizeImage;
    Handle<ui::Text> specialPrizeText;
    float sizeFactor = 0;        // the share of the content's width over which a cell shrinks to nothing
    float smothScrollSpeed = 0;  // a second
    float cutoffScrollValue = 0; // the strip snaps to its target from this near, in normalised units

private:
    void LoadLastLevel();
    void FillLevelViews();
    void ApplySelectedLevel();
    void ScrollToCell(int cellIndex);
    Routine SmoothScroll(float target);
    void RecalculateSizeOfCells();

    int lastLevel = 0; // the highest open one
    int currentSelectedLevel = 0;
};

} // namespace sidestreet::Levels

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/economy/daily_reward/day_reward.h"
#include "game/economy/ui_types.h"

namespace sidestreet::DailyReward {

/// One day on the calendar's strip.
class DailyRewardCell : public Component {
public:
    /// `day` counts from 1.
    void Initilize(int day, const DayReward& reward, bool isOpen, bool showX2);
    void FillSpecialPrize(const Prize& prize);

    Handle<ui::Text> dayText;
    Handle<Node> cover; // over the days still to come
    Handle<Node> coinsPrizeGO;
    Handle<ui::Text> coinsCountText;
    Handle<ui::Text> coinsX2CountText;
    Handle<Node> fuelPrizeGO;
    Handle<ui::Text> fuelCountText;
    Handle<ui::Text> fuelX2CountText;
    Handle<Node> specialPrizeGO;
    Handle<ui::Text> specialPrizeText;
    Handle<ui::Image> specialPrizeImage;
    Handle<Node> sizePanelRectTransform; // what the strip scales
    Vec2 defaultSizeDelta{0};            // of the special prize's icon
};

/// Scrolls the strip of days, and shrinks them toward its edges.
class ScrollCellsController : public Component {
public:
    void ScrollToCell(int index);

    void OnStart() override;
    void OnFrame() override;

    std::vector<Handle<DailyRewardCell>> cells;
    Handle<ui::ScrollView> scrollRect;
    Handle<Node> contentRectTransform;
    Handle<Node> viewportRectTransform;
    float sizeFactor = 1; // cells vanish at this share of the content's width from the middle

private:
    float contentWidth = 0;
    float halfOfViewport = 0;
};

} // namespace sidestreet::DailyReward

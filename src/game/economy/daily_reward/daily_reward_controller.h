#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/economy/daily_reward/day_reward.h"
#include "game/economy/ui_types.h"

namespace sidestreet::DailyReward {

class DailyRewardCell;
class ScrollCellsController;

/// The calendar: one reward a day, doubled for a video, and a streak that breaks after two days away.
/// Its node stays active while the panel is closed.
class DailyRewardController : public Component {
public:
    /// Brings the day up to date with the clock, and the panel with the day.
    void Initialize();
    void InitializeCells();
    void InitializeUI();

    void DailyRewardPanelToggle(bool shown);
    void DailyRewardPanelToggleWithAd(bool shown);

    void GetReward();
    void GetRewardX2();
    // The two ways out of a broken streak.
    void TryContinueFromCurrentDay();
    void ResetProgress();

    void OnStart() override { ShowDailyRewardPanel(); }

    Handle<Node> dailyRewardPanel;
    std::vector<Handle<DailyRewardCell>> cells;
    std::vector<DayReward> rewards; // the garage rewrites the special prizes at its start
    Handle<ScrollCellsController> scrollCellsController;
    Handle<ui::Text> dayText;
    Handle<Node> buttonGetReward;
    Handle<Node> buttonGetRewardX2;
    Handle<ui::Text> timerText;
    Handle<Node> rewardSkippedPopup;

private:
    void ShowDailyRewardPanel();
    void CheckAndChangeStateAndDay();
    void ApplyState();
    Routine Countdown();
    void RewardX2();
    void ContinueFromCurrentDay();
    const DayReward& TodaysReward() const;

    bool changeDay = false; // the countdown has run out
};

/// Hides its node, the calendar's entry, for the rest of the scene while the calendar is locked.
class DailyRewardUnlockedChecker : public Component {
public:
    void OnStart() override;
};

/// A developer's button: makes `day` the one to claim.
class TestDailyReward : public Component {
public:
    void Test();

    Handle<DailyRewardController> controller;
    Handle<ScrollCellsController> scrollCellsController;
    int day = 0;
};

} // namespace sidestreet::DailyReward

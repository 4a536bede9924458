/*
 * Runs the daily reward calendar on top of the day, state and time mark held by the keeper.
 * Initialize first settles which day it is, then sets the buttons, cells and title from that.
 * Claiming, doubling and mending a streak each change the keeper and then refresh the panel, and
 * after a doubled reward a countdown leads back into Initialize.
 */
#include "game/economy/daily_reward/daily_reward_controller.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/economy/daily_reward/daily_reward_cells.h"
#include "game/economy/daily_reward/daily_reward_state_keeper.h"
#include "game/economy/economy_host.h"
#include "game/economy/fuel_system.h"
#include "game/services/ads_service.h"
#include "game/services/steam_helper.h"

namespace sidestreet::DailyReward {
namespace {

using Keeper = DailyRewardStateKeeper;
using Services::AdPlacement;
using Services::AdsService;
using enum DailyRewardState;

// Leaves out the special prize, so that doubling a day does not hand it out a second time.
void PayCoinsAndFuel(const DayReward& reward) {
    if (reward.coinsCount != 0) EconomyHost::Get().AddCashToBank(reward.coinsCount);
    if (reward.fuelCount != 0) FuelSystem::AddToFuelCount(reward.fuelCount);
}

} // namespace

void DailyRewardController::Initialize() {
    StopAllRoutines();
    // Comes before the other steps, which read the day and state it may change.
    CheckAndChangeStateAndDay();
    ApplyState();
    InitializeCells();
    InitializeUI();
}

void DailyRewardController::InitializeCells() {
    for (int i = 0; i < std::ssize(cells); ++i)
        cells[i]->Initilize(i + 1, rewards.at(i), Keeper::CurrentDay() >= i, true);
}

void DailyRewardController::InitializeUI() {
    // The keeper counts days from 0 and the panel from 1: day 2 shows as "DAY 3", with the first
    // three cells uncovered.
    dayText->text = fmt::format("DAY <i>{}</i>", Keeper::CurrentDay() + 1);
}

void DailyRewardController::DailyRewardPanelToggle(bool shown) {
    dailyRewardPanel->SetActive(shown);
    EconomyHost::Get().SetDailyRewardMode(shown);
    if (shown) Initialize();
}

void DailyRewardController::DailyRewardPanelToggleWithAd(bool shown) {
    DailyRewardPanelToggle(shown);
    AdsService::ShowInterstitial(AdPlacement::CloseDailyRewardPanelInterstitial);
}

void DailyRewardController::GetReward() {
    PayCoinsAndFuel(TodaysReward());
    EconomyHost::Get().Win_Prize(TodaysReward().specialPrize);
    Keeper::RememberCurrentTimeInTimeMark();
    Keeper::SetState(Received);
    // Not Initialize, whose day check could turn the last day's state into End at once and so
    // remove the button to double it.
    ApplyState();
}

void DailyRewardController::GetRewardX2() {
    AdsService::ShowRewardedVideo(AdPlacement::DoubleDailyReward, "double_daily_reward", Guard([this] { RewardX2(); }));
}

// Pays the day's coins and fuel again on top of the first claim. The time mark is not renewed, so
// the wait still counts from that claim.
void DailyRewardController::RewardX2() {
    PayCoinsAndFuel(TodaysReward());
    Keeper::SetState(ReceivedX2);
    Initialize();
}

void DailyRewardController::TryContinueFromCurrentDay() {
    AdsService::ShowRewardedVideo(AdPlacement::TryContinueDailyReward, "try_continue_daily_reward",
                                  Guard([this] { ContinueFromCurrentDay(); }));
}

void DailyRewardController::ContinueFromCurrentDay() {
    rewardSkippedPopup->SetActive(false);
    // The mark must be fresh before Initialize checks it, or the same gap would count as a missed
    // day again.
    Keeper::RememberCurrentTimeInTimeMark();
    Initialize();
}

// The state stays, so a reward already taken today cannot be taken again as the first day's.
void DailyRewardController::ResetProgress() {
    Keeper::SetCurrentDay(0);
    ContinueFromCurrentDay();
}

void DailyRewardController::ShowDailyRewardPanel() {
    if (!Keeper::Unlocked()) return;
    DailyRewardPanelToggle(Keeper::RewardTimeHasCome() || !Keeper::RewardWasTaken());
    if (dailyRewardPanel->active()) Initialize();
}

void DailyRewardController::CheckAndChangeStateAndDay() {
    // A damaged save may name a day that the calendar does not have.
    const int last_day = static_cast<int>(rewards.size()) - 1;
    // The lower bound is -1, a calendar not yet begun, which the last branch below moves on to day
    // 0.
    const int day = std::clamp(Keeper::CurrentDay(), -1, last_day);
    Keeper::SetCurrentDay(day);

    // The mark is the claim of this day once it is taken, else of the day before. A first day taken long ago begins
    // no streak, so the day after it is never a missed one, however long the player stays away.
    const int marked_day = Keeper::RewardWasTaken() ? day : day - 1;
    // Tested first, so a completed calendar is neither reported as missed nor moved past its last
    // day.
    if (day == last_day && Keeper::RewardWasTaken()) {
        Keeper::SetState(End);
    } else if (Keeper::RewardTimeHasSkipped() && marked_day >= 1) {
        // With day 3 unclaimed, the mark belongs to day 2 and a long gap raises the popup. With
        // day 1 unclaimed it belongs to day 0, and no gap does.
        rewardSkippedPopup->SetActive(true);
    } else if (std::exchange(changeDay, false) || (Keeper::RewardTimeHasCome() && Keeper::RewardWasTaken()) ||
               day == -1) {
        Keeper::ChangeDay(day + 1);
    }
}

void DailyRewardController::ApplyState() {
    scrollCellsController->ScrollToCell(Keeper::CurrentDay());

    const DailyRewardState state = Keeper::State();

    const bool can_double = state == Received && SteamHelper::CheckIfSupportedADS_Platform();
    // The three conditions exclude one another, so at most one of the two buttons and the timer
    // shows, and none in End.
    buttonGetReward->SetActive(state == NotRecived);
    buttonGetRewardX2->SetActive(can_double);
    timerText->node().SetActive(state == ReceivedX2 || (state == Received && !can_double));

    // Stops a countdown already running before another starts, so that two do not write the same
    // text.
    if (state == ReceivedX2 || state == End) StopAllRoutines();
    if (state == ReceivedX2) Start(Countdown());
}

Routine DailyRewardController::Countdown() {
    for (;;) {
        const std::int64_t minutes = Keeper::MinutesToNextPrize();
        // The pause comes before the test, so even when the wait is already over, Initialize runs
        // half a second later and not inside the call that started this routine.
        co_await Seconds{0.5f};
        if (minutes < 1) break;
        // 125 minutes read "2H 5M".
        timerText->text = fmt::format("{}H {}M", minutes / 60, minutes % 60);
    }
    // Set before Initialize, whose day check uses it up when it moves to the next day.
    changeDay = true;
    Initialize();
}

const DayReward& DailyRewardController::TodaysReward() const {
    // The call to at throws for a day outside the rewards, -1 included, so the day has to be
    // settled by CheckAndChangeStateAndDay first.
    return rewards.at(Keeper::CurrentDay());
}

void DailyRewardUnlockedChecker::OnStart() {
    if (!Keeper::Unlocked()) node().SetActive(false);
}

void TestDailyReward::Test() {
    Keeper::ChangeDay(day);
    // Initialize still clamps the day, so 99 in a calendar of seven ends up as 6.
    controller->Initialize();
}

} // namespace sidestreet::DailyReward

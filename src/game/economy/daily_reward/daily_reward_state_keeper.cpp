/*
 * Keeps the reward calendar's day, state and time mark in the save, with no copy of its own.
 * Readers of the state go through State(), which repairs a bad value on the spot, and ChangeDay
 * moves day and state together. The time mark and the current time are both local minutes, so the
 * header's waiting-time sums can subtract one from the other.
 */
#include "game/economy/daily_reward/daily_reward_state_keeper.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/common/save_keys.h"
#include "game/economy/extensions.h"
#include "game/services/save_bridge.h"

namespace sidestreet::DailyReward {

bool DailyRewardStateKeeper::Unlocked() {
    return SaveBridge::GetBoolOP(keys::kDailyRewardUnlocked, false);
}

int DailyRewardStateKeeper::CurrentDay() {
    return SaveBridge::GetIntOP(DAY_PPK, -1);
}

void DailyRewardStateKeeper::SetCurrentDay(int day) {
    SaveBridge::SetIntOP(DAY_PPK, day);
}

DailyRewardState DailyRewardStateKeeper::State() {
    const int stored = SaveBridge::GetIntOP(STATE_PPK, 0);
    // The enum has a fixed underlying type, so a damaged number can be cast too. The range test
    // works because the states run without gaps from 0 to 3; a stored 7 fails it.
    const auto state = static_cast<DailyRewardState>(stored);
    if (state >= DailyRewardState::NotRecived && state <= DailyRewardState::End) return state;
    // A damaged save: the calendar goes on as a new player's would, from today's reward.
    Log::Warning("The saved {} {} is no state of the calendar; it is set back to {}", STATE_PPK, stored,
                 static_cast<int>(DailyRewardState::NotRecived));
    SetState(DailyRewardState::NotRecived);
    return DailyRewardState::NotRecived;
}

void DailyRewardStateKeeper::SetState(DailyRewardState state) {
    SaveBridge::SetIntOP(STATE_PPK, static_cast<int>(state));
}

bool DailyRewardStateKeeper::RewardWasTaken() {
    using enum DailyRewardState;
    const DailyRewardState state = State();
    return state == Received || state == ReceivedX2 || state == End;
}

void DailyRewardStateKeeper::ChangeDay(int day) {
    SetCurrentDay(day);
    SetState(DailyRewardState::NotRecived);
}

std::int64_t DailyRewardStateKeeper::TimeMarkInMinutes() {
    return ReadTimeMark(TIME_MARK_PPK);
}

std::int64_t DailyRewardStateKeeper::NowTimeInMinutes() {
    return Clock::LocalMinutes();
}

void DailyRewardStateKeeper::RememberCurrentTimeInTimeMark() {
    SaveBridge::SetLongOP(TIME_MARK_PPK, NowTimeInMinutes());
}

} // namespace sidestreet::DailyReward

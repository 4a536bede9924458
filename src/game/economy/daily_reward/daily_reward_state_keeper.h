#pragma once

#include <cstdint>
#include <string_view>

namespace sidestreet::DailyReward {

enum class DailyRewardState : std::int32_t { NotRecived, Received, ReceivedX2, End };

/// The calendar's saved state and its clock.
class DailyRewardStateKeeper {
public:
    static constexpr std::string_view DAY_PPK = "day";
    static constexpr std::string_view STATE_PPK = "dayState";
    static constexpr std::string_view TIME_MARK_PPK = "lastGetRewardTime";
    static constexpr std::int64_t TIME_IN_MINUTES = 1440;

    /// The garage unlocks the calendar with the player's first drive.
    static bool Unlocked();

    /// From 0; -1 before the first use.
    static int CurrentDay();
    static void SetCurrentDay(int day);
    /// A stored value that is no state is set back to a new player's, and logged.
    static DailyRewardState State();
    static void SetState(DailyRewardState state);
    static bool RewardWasTaken();
    /// Moves to a day whose reward is still to be taken.
    static void ChangeDay(int day);

    /// Of the last claim, rescue or reset.
    static std::int64_t TimeMarkInMinutes();
    static std::int64_t NowTimeInMinutes();
    static void RememberCurrentTimeInTimeMark();
    static std::int64_t MinutesToNextPrize() { return TimeMarkInMinutes() - NowTimeInMinutes() + TIME_IN_MINUTES; }
    static bool RewardTimeHasCome() { return MinutesToNextPrize() < 0; }
    static bool RewardTimeHasSkipped() { return MinutesToNextPrize() < -TIME_IN_MINUTES; }
};

} // namespace sidestreet::DailyReward

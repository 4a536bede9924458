/*
 * Plays the seven-day reward calendar by moving the clock and pressing its buttons. Times are in
 * minutes: a day's reward falls due after 1440, and a streak that has begun is broken after 2880,
 * so the tests step just short of these limits or one minute past them. Damaged saves are written
 * before the menu opens, to see what the calendar makes of them.
 */
#include <fmt/core.h>

#include "content/cars/catalogue.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/economy/daily_reward/daily_reward_controller.h"
#include "support/garage_test.h"
#include "support/log_capture.h"

namespace sidestreet {
namespace {

constexpr std::string_view kOpen = "DailyRewardPanelToggle:true";
constexpr std::string_view kClose = "DailyRewardPanelToggleWithAd:false";

class CalendarJourney : public GarageTest {
protected:
    CalendarJourney() {
        Own({"Pip"}, 0);
        SaveBridge::SetBoolOP("dailyRewardUnlocked", true);
    }

    // The panel must be open when this is called. It is closed and opened again so that the
    // calendar is shown afresh at the new time.
    void ComeBackAfter(std::int64_t minutes) {
        Tap({kClose});
        game->ShiftClock(minutes);
        Tap({kOpen});
        game->Run(0.2);
    }

    static const DailyReward::DayReward& Day(int day) {
        return World::Find<DailyReward::DailyRewardController>()->rewards.at(day);
    }
};

TEST_F(CalendarJourney, AllSevenDaysAreClaimedOnceEach) {
    AwaitScene(scenes::kMenu);
    int coins = 0;
    int fuel = 10000;
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(game->Text("dayText"), fmt::format("DAY <i>{}</i>", day + 1));
        Tap({"GetReward"});
        // The expected value is also the running total: the macro evaluates its arguments once, so
        // each day is added once.
        EXPECT_EQ(Int("Bank"), coins += Day(day).coinsCount);
        EXPECT_EQ(Int("fuelCount"), fuel += Day(day).fuelCount);
        if (day < 6) {
            EXPECT_GE(Int(Day(day).specialPrize.key), Day(day).specialPrize.val);
        }
        // 1400 minutes is still short of a day, and the 41 that follow make 1441, one past it.
        ComeBackAfter(1400);
        EXPECT_FALSE(game->Reachable("GetReward"));
        ComeBackAfter(41);
    }
    // The last day's prize is a car, saved by name, so it is checked here and not as a number in
    // the loop.
    EXPECT_EQ(SaveBridge::GetStringOP("CAR_1", ""), content::Catalogue().back().name);

    // An ended calendar still opens by itself, with nothing to take.
    *options.date += 30 * 86400;
    Restart();
    AwaitScene(scenes::kMenu);
    EXPECT_TRUE(game->Reachable(kClose));
    EXPECT_FALSE(game->Reachable("GetReward") || game->Reachable("GetRewardX2"));
}

TEST_F(CalendarJourney, ADoubledDayCountsDownToTheNextAndAClockSetBackPaysNothing) {
    AwaitScene(scenes::kMenu);
    Tap({"GetReward", "GetRewardX2"});
    CloseAd();
    EXPECT_EQ(Int("Bank"), 2 * Day(0).coinsCount);

    ComeBackAfter(-5000);
    game->Run(1);
    // Setting the clock back lengthens the wait: 1440 + 5000 = 6440 minutes, which is 107 hours
    // and 20 minutes.
    EXPECT_EQ(game->Text("timerText"), "107H 20M");
    EXPECT_FALSE(game->Reachable("GetReward") || game->Reachable("GetRewardX2"));

    game->ShiftClock(5000 + 90);
    game->Run(1.2);
    // With the 5000 minutes undone, 90 have passed since the claim, and 1440 - 90 = 1350 minutes
    // are left.
    EXPECT_EQ(game->Text("timerText"), "22H 30M");
    game->ShiftClock(1350);
    Tap({"GetReward"});
    EXPECT_EQ(Int("Bank"), 2 * Day(0).coinsCount + Day(1).coinsCount);
}

TEST_F(CalendarJourney, ABrokenStreakIsRescuedOrReset) {
    AwaitScene(scenes::kMenu);
    Tap({"GetReward"});
    ComeBackAfter(9000); // the first day is no streak yet
    Tap({"GetReward"});

    // Two days have been taken now, so 2881 minutes, one more than two days, break the streak.
    // Rescuing it keeps the place, and the next claim is the third day, index 2.
    ComeBackAfter(2881);
    Tap({"TryContinueFromCurrentDay"});
    ComeBackAfter(1441);
    Tap({"GetReward"});
    EXPECT_EQ(Int("day"), 2);

    ComeBackAfter(2881);
    Tap({"ResetProgress"});
    // A reset goes back to the first day as if it had just been taken: the plain reward is gone,
    // and only the doubled one is offered.
    EXPECT_EQ(Int("day"), 0);
    EXPECT_FALSE(game->Reachable("GetReward"));
    EXPECT_TRUE(game->Reachable("GetRewardX2"));
}

TEST_F(CalendarJourney, AFirstDayTakenLongAgoSimplyMovesOn) {
    AwaitScene(scenes::kMenu);
    Tap({"GetReward"});
    *options.date += 3 * 86400;
    Restart();
    AwaitScene(scenes::kMenu); // the calendar opens by itself
    // The second pass closes and reopens the calendar at the same time, to show that the move to
    // day 2 is not repeated.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_FALSE(game->Reachable("ResetProgress"));
        EXPECT_EQ(game->Text("dayText"), "DAY <i>2</i>");
        ComeBackAfter(0);
    }
    Tap({"GetReward"});
    EXPECT_EQ(Int("day"), 1);
    EXPECT_EQ(Int("Bank"), Day(0).coinsCount + Day(1).coinsCount);

    // The same 2881 minutes that break a streak now did not do so after the first day alone.
    ComeBackAfter(2881); // a streak that had begun
    EXPECT_TRUE(game->Reachable("ResetProgress"));
}

TEST_F(CalendarJourney, ItIsHiddenUntilUnlockedAndSurvivesADamagedDay) {
    SaveBridge::SetBoolOP("dailyRewardUnlocked", false);
    AwaitScene(scenes::kMenu);
    EXPECT_FALSE(game->Reachable(kOpen) || game->Reachable(kClose));

    for (const int day : {INT32_MIN, INT32_MAX}) {
        Restart();
        SaveBridge::SetBoolOP("dailyRewardUnlocked", true);
        SaveBridge::SetIntOP("day", day);
        SaveBridge::SetIntOP("dayState", 0);
        AwaitScene(scenes::kMenu);
        Tap({"GetReward"});
        // A day outside the calendar is moved to its nearest end, 0 or 6, and claiming there does
        // not push it further.
        EXPECT_EQ(Int("day"), day < 0 ? 0 : 6);
    }
}

class DamagedCalendarState : public CalendarJourney, public testing::WithParamInterface<int> {};

TEST_P(DamagedCalendarState, IsRepairedToANewPlayersOnce) {
    // A streak under way: two days taken, and the third due when the save is damaged.
    AwaitScene(scenes::kMenu);
    Tap({"GetReward"});
    ComeBackAfter(1441);
    Tap({"GetReward"});
    ComeBackAfter(1441);
    Tap({kClose});
    ASSERT_EQ(Int("day"), 2);
    // Only the state is damaged. The day index of 2 is still good, so the repair has to keep it
    // and offer the third day.
    SaveBridge::SetIntOP("dayState", GetParam());
    *options.date += (1441 + 1451) * 60;
    const LogCapture log;
    Restart();

    AwaitScene(scenes::kMenu); // the calendar opens by itself
    EXPECT_EQ(game->Text("dayText"), "DAY <i>3</i>");
    EXPECT_TRUE(game->Reachable("GetReward"));
    EXPECT_FALSE(game->Reachable("GetRewardX2"));
    Tap({"GetReward"});
    EXPECT_EQ(Int("Bank"), Day(0).coinsCount + Day(1).coinsCount + Day(2).coinsCount);

    ComeBackAfter(10);
    EXPECT_FALSE(game->Reachable("GetReward"));
    EXPECT_EQ(Int("day"), 2);
    EXPECT_EQ(Int("dayState"), 1);
    // The calendar has been opened again since the repair, so a single report shows that the
    // mended state was saved and not mended anew.
    EXPECT_EQ(log.Count("dayState"), 1);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, DamagedCalendarState, testing::Values(-1, 4, INT32_MIN, INT32_MAX));

} // namespace
} // namespace sidestreet

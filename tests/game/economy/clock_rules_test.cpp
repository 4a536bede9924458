// Fuel, sales and countdowns against the device's clock.
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/economy/car_sale_system.h"
#include "game/economy/extensions.h"
#include "game/economy/fake_timer.h"
#include "game/economy/fuel_system.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

using testing::UnorderedElementsAre;
using ClockRulesTest = GarageTest;

// The fields are set inside the builder, so the sale has its settings as soon as it is
// instantiated.
CarSaleSystem& AddSale(std::vector<int> candidates, int count, bool at_end = true) {
    const auto build = [&](Node& root) {
        auto& sale = root.Add<CarSaleSystem>();
        sale.saleCarsIndexes = candidates;
        sale.salesCount = count;
        sale.discountInEndOfPeriod = at_end;
    };
    return World::Instantiate(build).Require<CarSaleSystem>();
}

// Each case gives the fuel, the age of the mark in minutes, the fuel afterwards and whether the
// mark moves to now. Five minutes give 5 units; one minute gives none and leaves the mark, so that
// minute still counts later. A mark 30 minutes ahead takes fuel away, and 20 ends at 0, not at
// -10. A tank at 10,000 or above is left alone, and so is its mark.
TEST_F(ClockRulesTest, FuelRefillsByTheMinute) {
    struct Case {
        int count;
        std::int64_t minutes_ago;
        int after;
        bool marks;
    };
    EXPECT_EQ(FuelSystem::FuelCount(), 10000);
    const std::int64_t now = Clock::LocalMinutes();
    for (const Case& c : {Case{9990, 5, 9995, true},
                          {9990, 1, 9990, false},
                          {9990, now, 10000, true},
                          {10001, 500, 10001, false},
                          {20, -30, 0, true},
                          {10000, -30, 10000, false},
                          {5, now - INT64_MAX, 0, true}}) {
        FuelSystem::SetFuelCount(c.count);
        // In the last case the subtraction stores INT64_MAX itself, so the time since the mark is
        // hugely negative and must not wrap into a gain.
        SaveBridge::SetLongOP("lastZeroFuelTime", now - c.minutes_ago);
        FuelSystem::TryFreeUpgradeFuel();
        EXPECT_EQ(FuelSystem::FuelCount(), c.after) << c.count << " " << c.minutes_ago;
        EXPECT_EQ(SaveBridge::GetLongOP("lastZeroFuelTime", 0) == now, c.marks) << c.count << " " << c.minutes_ago;
    }
}

TEST_F(ClockRulesTest, AFuelMarkFarAheadDoesNotWrapTheTimer) {
    Own({"Pip"});
    SaveBridge::SetLongOP("lastZeroFuelTime", Clock::LocalMinutes() + 71'582); // 2^32 ms and 13 s to wait
    EnterGarage();
    FuelSystem::SetFuelCount(50);
    // 71,583 minutes, one past the mark, are 12,704 ms more than 2^32. A wait cut to 32 bits would
    // end after about 13 s, inside this run.
    game->Run(20);
    EXPECT_EQ(FuelSystem::FuelCount(), 50);
}

// The cycle lasts three days, 259,200 s. A sale at its end is open on the third day, so age
// 259,199 leaves one second; a sale at its start is open on the first, so age 100 leaves 86,300.
// The edges 0, 86,400 and 172,800 are closed, as is a start that lies ahead.
TEST_F(ClockRulesTest, TheSaleIsOpenOnOneDayOfItsCycle) {
    struct Case {
        bool at_end;
        std::int64_t age, remaining;
    };
    for (const Case& c : {Case{true, 172800, 0},
                          {true, 172801, 86399},
                          {true, 259199, 1},
                          {true, -500, 0},
                          {false, 0, 0},
                          {false, 100, 86300},
                          {false, 86400, 0}}) {
        SaveBridge::SetLongOP("startCounting", Clock::LocalSeconds() - c.age);
        // This saved draw, not the candidate list, decides which cars are cheaper: 200 is in it,
        // while 1 is only a candidate.
        SaveBridge::SetByteArrayOP("indexArray", std::vector<std::uint8_t>{4, 200});
        const CarSaleSystem& sale = AddSale({1}, 1, c.at_end);
        EXPECT_EQ(sale.RemainingDiscountTimeInSeconds(), c.remaining) << c.age;
        EXPECT_EQ(sale.CarDiscount(200), c.remaining > 0);
        EXPECT_FALSE(sale.CarDiscount(1));
    }
}

TEST_F(ClockRulesTest, ASaleDrawsOnlyCandidatesThatFitItsSave) {
    // The draw is saved as bytes, so indexes above 255 drop out, and asking for nine yields the
    // three that are left.
    EXPECT_THAT(AddSale({3, 256, 255, 300, 1}, 9).CurrentSalesCars(), UnorderedElementsAre(1, 3, 255));
    EXPECT_THAT(AddSale({7}, 1).CurrentSalesCars(), UnorderedElementsAre(1, 3, 255));
    // Three days in minutes, one full cycle: only then does a new draw replace the saved one.
    game->ShiftClock(3 * 1440);
    EXPECT_THAT(AddSale({7}, 1).CurrentSalesCars(), UnorderedElementsAre(7));
}

TEST_F(ClockRulesTest, CountdownTexts) {
    EXPECT_EQ(Extensions::IntSeconndsToTimeString(93784), "1 day 2 hours 03:04");
    EXPECT_EQ(Extensions::IntSeconndsToTimeString(3600), "1 hours 00:00");
    EXPECT_EQ(Extensions::IntSeconndsToTimeString(59), "00:59");

    Handle<ui::Text> text;
    game->StartScene([&] {
        Node& node = World::Create("timer");
        node.Add<FakeTimer>().timerText = text = node.Add<ui::Text>();
    });
    game->Run(0.5);
    EXPECT_EQ(text->text, "2 day 0 hours 00:00");
    game->ShiftClock(1439);
    game->Run(1);
    // Two days less 1439 minutes are one day and one minute, and the second just run makes that
    // 00:59. Another minute takes it below one day, where the count starts again from two.
    EXPECT_EQ(text->text, "1 day 0 hours 00:59");
    game->ShiftClock(1);
    game->Run(1);
    EXPECT_EQ(text->text, "2 day 0 hours 00:00");
}

} // namespace
} // namespace sidestreet

/*
 * Checks which prizes a loot box may hold and what winning them writes to the save and to the car
 * on show. The fixture owns two cars and selects the second, CAR_1, so that a prize for the
 * selected car can be told from one that names CAR_0. Most tests pass prizes straight to Win_Prize
 * or read the catalogue; the last lets the box controller run its attempts and hand them out.
 */
#include <map>

#include "content/garage/performance_rows.h"
#include "engine/scene/world.h"
#include "game/economy/lootbox/mistery_box_controller.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

using namespace LootboxMechanic::Data;

class PrizesTest : public GarageTest {
protected:
    PrizesTest() {
        Own({"Pip", "Corso"});
        SaveBridge::SetIntOP("Car", 1);
        EnterGarage();
        // Taken after EnterGarage, because the icons come from the garage's menu.
        icon = menu().cars_icons[0];
    }

    void WinStage(const std::string& car_name, const std::string& row, int stage) {
        menu().Win_Prize(EnginePrize(car_name, row, stage, icon, {}, {}));
    }

    Sprite icon;
};

TEST_F(PrizesTest, EachBoxHasItsOwnCatalogue) {
    using enum PrizeType;
    using Counts = std::map<PrizeType, int>;
    const std::pair<BoxType, Counts> cases[] = {{BoxType::Small, {{Body, 20}, {Wheels, 12}}},
                                                {BoxType::Medium, {{Body, 20}, {Engine, 8}, {Wheels, 12}}},
                                                {BoxType::Big, {{Engine, 16}, {Wheels, 12}, {PrizeType::Car, 10}}}};
    for (const auto& [type, expected] : cases) {
        Counts counts;
        for (const Prize& prize : menu().GetPrizes(type)) {
            ++counts[prize.type];
            EXPECT_TRUE(prize) << prize.prizeName;
            EXPECT_EQ(prize.key.starts_with("CAR_1"), prize.type != PrizeType::Car) << prize.key;
        }
        // The whole maps are compared, so a prize of a type that the box should not hold fails as
        // well.
        EXPECT_EQ(counts, expected);
    }
}

TEST_F(PrizesTest, AStagePrizeAddsTheStagesGainedAndNeverTakesAny) {
    const int step = content::kPerformanceRows[0].stats.power_increase;
    // Stage 1 adds one step, stage 3 adds the two still missing, and the later stage 2 adds none:
    // 1 + 2 + 0 = 3 steps, both in the save and on the car.
    WinStage("CAR_1", "Engine", 1);
    WinStage("CAR_1", "Engine", 3);
    WinStage("CAR_1", "Engine", 2);
    WinStage("CAR_1", "Nitro", 4);
    EXPECT_EQ(Int("CAR_1EngineStage"), 3);
    EXPECT_EQ(Int("CAR_1PowerIncrease"), 3 * step);
    EXPECT_EQ(car().engine.THP, 3 * step);
    EXPECT_EQ(Int("CAR_1NOS_Power"), 4 * content::kPerformanceRows[3].stats.power_increase);
}

TEST_F(PrizesTest, APrizeGoesWholeToTheCarItNamesOrElseTheSelectedOne) {
    Tap({"View_Cars", "NextCar", "NextCar"}); // a car that is not the player's
    for (const Prize& prize : menu().GetPrizes(BoxType::Medium))
        EXPECT_TRUE(prize.key.starts_with("CAR_1")) << prize.key;

    WinStage("CAR_0", "Turbo", 2);
    // One wheels prize has to write three keys: the front wheel, the rear wheel and the ownership
    // of wheel 9.
    menu().Win_Prize(WheelsPrize("CAR_0", 9, icon));
    // An empty car name means the selected car, CAR_1, even while another car is being viewed.
    menu().Win_Prize(BodyPrize("", "Front Bumper", 2, icon));
    // This prize has an empty sprite for its icon, and no CAR_1Hood key may come of it.
    menu().Win_Prize(BodyPrize("", "Hood", 2, {}));

    EXPECT_GT(Int("CAR_0PowerIncrease"), 0);
    for (const auto& [key, value] : std::map<std::string, int>{{"CAR_0TurboStage", 2},
                                                               {"CAR_0FrontWheel", 9},
                                                               {"CAR_0RearWheel", 9},
                                                               {"CAR_0Wheel9Owned", 1},
                                                               {"CAR_1Front Bumper", 2},
                                                               {"CAR_1Front Bumper2Owned", 1}}) {
        EXPECT_EQ(Int(key), value) << key;
    }
    for (const char* key : {"CAR_1PowerIncrease", "CAR_1Wheel9Owned", "CAR_TEMP_RegentPowerIncrease", "CAR_1Hood"}) {
        EXPECT_FALSE(SaveBridge::HasKeyOP(key)) << key;
    }
}

TEST_F(PrizesTest, ABoxWithTooFewPrizesEndsAfterThoseItHas) {
    auto& opening = *menu().shop.boxController;
    int ended = 0;
    opening.OnAllAttemptsEndedAddListner(menu(), [&] { ++ended; });
    // Three attempts but two prizes: the box must report its end once, after the second prize, and
    // not wait for a third.
    opening.SetBox({BoxType::Big, {CarPrize("Pip", icon), CarPrize("Pip", icon)}, 3});
    opening.StartNewAttempt();
    for (int prize = 0; prize < 2; ++prize) {
        game->Run(9);
        game->Tap("ApplyPrizeAndContinue");
    }
    EXPECT_EQ(ended, 1);
    // Two cars owned and two won: the same model won twice counts twice, and neither becomes the
    // selected car.
    EXPECT_EQ(menu().market.my_cars, 4);
    EXPECT_EQ(Int("Car"), 1);
}

} // namespace
} // namespace sidestreet

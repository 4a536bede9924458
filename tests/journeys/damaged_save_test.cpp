/*
 * Fills a save with extreme or malformed values, then plays through the garage and into the city
 * to show that the game still works. Damage carries one bad integer, one bad time mark and one bad
 * float; DamageProfile spreads them over the player-wide keys and DamageCar over the keys of one
 * car. The test runs once for each of three such sets. The damage has to be written before the
 * menu scene is awaited, so that the garage and later the city are built from it.
 */
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "content/garage/performance_rows.h"
#include "game/common/event_keys.h"
#include "game/common/tags.h"
#include "game/drive/gameplay_ui.h"
#include "game/garage/livery/vinyl_slots.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

// whole goes into integer keys and the numbers of the prize JSON, mark into the 64-bit time keys,
// and real into floats and the components of vectors and quaternions.
struct Damage {
    int whole;
    std::int64_t mark;
    float real;
};

void DamageProfile(const Damage& damage) {
    for (const char* key : {"Bank",
                            "TotalReward",
                            "PlayerLevel",
                            "PlayerExp",
                            "QualitySettings",
                            "FirstLaunch",
                            "PerformancePopup",
                            "LevelMode",
                            "TestDriveMode",
                            "TestDriveCar",
                            "lastOpenLevel",
                            "currentPlayableLevel",
                            "fuelCount",
                            "day",
                            "dayState",
                            "sceneOpenCount",
                            "sceneOpenCount_1",
                            "DriftMode",
                            "ManualGearbox",
                            "ControlsMode",
                            "AVAILABLE_RACES_QTY",
                            "ENGINE_POPUP",
                            "raceAttempts",
                            "onlineAttempts",
                            "PhotoModeTutorial"}) {
        SaveBridge::SetIntOP(key, damage.whole);
    }
    // These get plain valid values. The two flags leave a daily reward and a level win
    // outstanding, so the menu has to deal with both on top of the damage.
    for (const char* key : {"NewQualitySettings", "NewEvents"}) SaveBridge::SetIntOP(key, 1);
    for (const char* key : {"dailyRewardUnlocked", "levelWinPending"}) SaveBridge::SetBoolOP(key, true);
    for (const char* key : {"lastZeroFuelTime", "lastGetRewardTime", "startCounting", "fakeTimerTimeMark"})
        SaveBridge::SetLongOP(key, damage.mark);
    for (const char* field : {"Pos", "Reward", "Color", "Race", "RaceLaps"})
        SaveBridge::SetIntOP(EventKey(0, field), damage.whole);
    SaveBridge::SetByteArrayOP("indexArray", std::vector<std::uint8_t>{255, 200});
    // 0xff cannot occur in UTF-8, and 0xc3 needs a continuation byte but is followed by '<'. The
    // name also leaves two tags unclosed and runs to more than 5,000 characters.
    SaveBridge::SetStringOP("PlayerName", "<size=\xff\xc3<color=" + std::string(5000, 'w'));
    SaveBridge::SetStringOP("CAR_3", "\xfe no such car");
    // The doubled braces are fmt's escapes for literal ones, and {0} puts the same number in three
    // places: a prize's value, the attempts and the last prize's type. The text stays well-formed
    // JSON, so a parser gets through it and the bad names, keys and numbers reach the code that
    // uses them.
    SaveBridge::SetStringOP(
        "boxPrizesPending",
        fmt::format(R"({{"shown": {{"type": 2, "name": "", "part": "No such row", "key": "CAR_0", )"
                    R"("key2": "", "val": {0}}}, "attempts": {0}, "prizes": [{{"type": 3, )"
                    R"("name": "", "part": "", "key": "No such car", "key2": "", "val": 0}}, )"
                    R"({{"type": {0}, "name": "", "part": "", "key": "", "key2": "", "val": 0}}]}})",
                    damage.whole));
    SaveBridge::SetVector3OP("car_pos", Vec3{damage.real});
    SaveBridge::SetQuaternionOP("car_rot", {damage.real, damage.real, 0, 0});
}

void DamageCar(const CarKeys& car, const Damage& damage) {
    SaveBridge::SetIntOP(car.NewCar(), 1);
    for (const std::string& key : {car.PowerIncrease(), car.NOS_Power(), car.BrakePower(), car.GripIncrease(),
                                   car.WeightReduce(), car.BodyLastColor(), car.Part("Hood"), car.Part("Spoiler")}) {
        SaveBridge::SetIntOP(key, damage.whole);
    }
    for (const content::PerformanceRow& row : content::kPerformanceRows)
        SaveBridge::SetIntOP(car.Stage(row.name), damage.whole);
    for (const std::string& key : {car.BodyColor(), car.BodyColorChameleon(), car.NeonColor()})
        SaveBridge::SetVector3OP(key, Vec3{damage.real});
    for (const std::string_view axle : {CarKeys::kFront, CarKeys::kRear}) {
        SaveBridge::SetIntOP(car.Wheel(axle), damage.whole);
        SaveBridge::SetVector3OP(car.WheelColor(axle), Vec3{damage.real});
        for (const std::string& key : {car.Radius(axle), car.Camber(axle), car.Spacer(axle), car.Height(axle)})
            SaveBridge::SetFloatOP(key, damage.real);
    }
    // Slot 0 pairs an ordinary index and category with damaged placement, while slot 1 has a
    // damaged index and mirror flag and leaves its placement at the defaults.
    VinylSlots(car).Store(0, {.index = 1,
                              .category = "logos",
                              .position = Vec2{damage.real},
                              .scale = damage.real,
                              .rotation = damage.real,
                              .color = Vec3{damage.real},
                              .mirrored = 1});
    VinylSlots(car).Store(1, {.index = damage.whole, .category = "shapes", .mirrored = damage.whole});
}

class DamagedSave : public GarageTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, StillGivesAGarageAndADrive) {
    // Own comes before the damage, so nothing it stores can replace a damaged value.
    Own({"Pip"});
    DamageProfile(GetParam());
    DamageCar(CarKeys("CAR_0"), GetParam());
    AwaitScene(scenes::kMenu);
    // Tapped just when the results are on show, so the test goes on either way.
    if (game->Reachable("CloseRacingResults")) Tap({"Double_Reward"});
    Tap({"GetReward"});
    ClosePopups();
    // Two of the three sets store a negative balance, which must not survive to this point.
    EXPECT_GE(Int("Bank"), 0);

    Tap({"GoCustomization", "GoLiveryEditor", "EditVinyl:0"});
    game->Run(0.5);
    game->Picture();
    Tap({"BuyVinyl", "Back", "Back", "PlaySingleSubmenuToggle:true", "GoSingle"});
    AwaitScene(scenes::kOpenCity);
    game->Run(1.5);
    ClosePopups();

    const Node& driven = Handle(World::Find<Gameplay_UI>())->car->node();
    const Vec3 start = driven.position();
    for (const Key key : {Key::kW, Key::kX}) game->SetKey(key, true);
    game->Run(3);
    game->Picture();
    // Both bounds matter: a NaN distance fails each comparison, an infinite one fails the upper
    // bound, and a car that never moved fails the lower.
    EXPECT_THAT(glm::distance(driven.position(), start), testing::AllOf(testing::Gt(3), testing::Lt(300)));
}

template <class T>
using Limits = std::numeric_limits<T>;

// The minimum of int has no positive counterpart, so negating it overflows. NaN fails every
// ordered comparison, so a clamp written with < or > can let it through. And -1 is the value just
// below a valid index or count.
INSTANTIATE_TEST_SUITE_P(Extremes, DamagedSave,
                         testing::Values(Damage{Limits<int>::max(), Limits<std::int64_t>::max(), Limits<float>::max()},
                                         Damage{Limits<int>::min(), Limits<std::int64_t>::min(),
                                                Limits<float>::quiet_NaN()},
                                         Damage{-1, -1, -Limits<float>::infinity()}));

} // namespace
} // namespace sidestreet

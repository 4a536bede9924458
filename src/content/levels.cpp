#include "content/levels.h"

#include "content/art/painter.h"
#include "content/cars/bodies.h"
#include "content/cars/icons.h"
#include "content/garage/performance_rows.h"
#include "content/garage/tuning_icons.h"
#include "engine/scene/world.h"

namespace sidestreet::content {
namespace {

using namespace LootboxMechanic::Data;

// None of these names a car, so each goes to the one selected when it is granted.
Prize Rim(int rim) {
    return WheelsPrize("", rim, RimIcon(rim));
}
Prize Part(const std::string& group, int variant) {
    return BodyPrize("", group, variant, TuningIcon(group));
}
Prize Stage(const std::string& row, int stage) {
    return EnginePrize("", row, stage, TuningIcon(row), {}, kPerformanceIconSize);
}

std::vector<Levels::Level> Ladder() {
    // clang-format off
    return {
        // seconds, points, coins, map, prize
        {60,   150,  500, 0},
        {60,   300,  600, 1},
        {60,   450,  700, 2, Part("Spoiler", 1)},
        {45,   400,  800, 0},
        {60,   350,  900, 3, Stage("Nitro", 1)},
        {60,   650, 1000, 5},
        {60,   800, 1100, 1},
        {60,   500, 1200, 4, Rim(4)},
        {60,   950, 1300, 2},
        {75,  1300, 1500, 0, Stage("Engine", 2)},
    };
    // clang-format on
}

std::vector<Sprite> MapPictures() {
    return std::vector<Sprite>(6, PaintSprite("map", 64, 64, [](Painter& painter) {
                                   painter.Rect({}, painter.size()).Fill(Color::Grey(0.2f));
                               }));
}

} // namespace

Levels::LevelsSO& LevelLadder() {
    if (auto* made = World::Find<Levels::LevelsSO>()) return *made;
    Node& node = World::Create("Levels");
    node.KeepAcrossScenes();
    auto& ladder = node.Add<Levels::LevelsSO>();
    ladder.levels = Ladder();
    ladder.mapSprites = MapPictures();
    return ladder;
}

} // namespace sidestreet::content

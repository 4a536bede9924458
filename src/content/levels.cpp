/*
 * Makes the ladder of drift levels, with their prizes, and a picture for each map. Picture n is
 * painted round level spawn n of the city layout, so a level's map number fits both lists as long
 * as their order agrees. LevelLadder looks in the world before it builds, so the pictures are
 * painted again only if no ladder is left there.
 */
#include "content/levels.h"

#include "content/art/painter.h"
#include "content/art/theme.h"
#include "content/cars/icons.h"
#include "content/city/layout.h"
#include "content/city/map_picture.h"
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

// Unbroken figures of eight by keyboard in the first car score about 1,300 in 60 s, 2,100 in 75 s and 3,000 in 90 s.
std::vector<Levels::Level> Ladder() {
    // clang-format off
    return {
        // seconds, points, coins, map, prize
        {60,  150,  600, 0},
        {60,  200,  750, 1},
        {60,  260,  900, 2, Part("Spoiler", 1)},
        {60,  320, 1050, 5},
        {60,  380, 1200, 3, Stage("Nitro", 1)},
        {60,  450, 1350, 4},
        {60,  520, 1500, 0},
        {60,  590, 1650, 1, Rim(4)},
        {60,  660, 1800, 2},
        {60,  730, 1950, 5, Stage("Engine", 2)},
        {60,  800, 2100, 3},
        {60,  880, 2250, 4},
        {75,  960, 2400, 0, Part("Hood", 2)},
        {75, 1040, 2550, 1},
        {75, 1120, 2700, 2, Stage("Tyres", 3)},
        {75, 1200, 2850, 5},
        {75, 1280, 3000, 3},
        {75, 1360, 3150, 4, Rim(8)},
        {75, 1440, 3300, 0},
        {75, 1520, 3450, 1, Stage("Turbo", 3)},
        {75, 1600, 3600, 2},
        {90, 1680, 3750, 5},
        {90, 1760, 3900, 3, Part("Fenders", 3)},
        {90, 1840, 4050, 4},
        {90, 1920, 4200, 0, Stage("Nitro", 4)},
        {90, 2000, 4350, 1},
        {90, 2080, 4500, 2},
        {90, 2160, 4650, 5, Rim(11)},
        {90, 2240, 4800, 3},
        {90, 2300, 4950, 4, Stage("Engine", 5)},
    };
    // clang-format on
}

/// The streets round a level's start, seen at a slant, with a figure of eight where the drifting is done.
void PaintMap(Painter& painter, int map) {
    constexpr float kPixelsPerMetre = 0.95f;
    const Pose& start = GetCityLayout().level_spawns.at(map);
    // The picture centres on a point 45 m ahead of the start, so the start itself falls within the
    // figure, which reaches 62 m either way.
    const Vec3 middle = start.position + start.rotation * kForward * 45.0f;
    const Vec2 size = painter.size();
    const auto plan = [](const Vec3& point) { return Vec2{point.x, point.z}; };

    painter.Rect({}, size).Fill(Color::Hex(0x123A55));
    // Applied to a point from right to left: bring the middle to the origin, turn, scale, then
    // move to the picture's centre. The negative scale turns z up the page, and 0.8 squashes it
    // for the slant. At 0.95 pixels a metre, 384 pixels span about 404 m across.
    painter.Save().Translate(size / 2.0f).Scale(Vec2{1, -0.8f} * kPixelsPerMetre).Rotate(-20).Translate(-plan(middle));
    PaintCityPlan(painter);
    const Color glow = theme::kAccent;
    painter.Circle(plan(middle), 130)
        .Fill(Paint::Radial(plan(middle), 130, {{0, glow.WithAlpha(0.4f)}, {1, glow.WithAlpha(0)}}));
    // Widest first, so each narrower line leaves a rim of the one before.
    for (const auto& [color, width] : {std::pair{theme::kInk, 15.0f}, {glow, 9.0f}, {theme::kGold, 2.5f}}) {
        for (int degrees = 0; degrees < 360; degrees += 4) {
            const float turn = Radians(degrees);
            // The sideways sine runs at twice the rate, so the loop crosses itself at 0 and 180
            // degrees. At 45 degrees the point is 27.9 m to the side and about 43.8 m ahead.
            painter.LineTo(plan(middle + start.rotation * Vec3{std::sin(2 * turn) * 0.45f, 0, std::sin(turn)} * 62.0f));
        }
        painter.Close().Stroke(color, width);
    }
    painter.Restore();
}

std::vector<Sprite> MapPictures() {
    // Has to cover the highest map number in the ladder, 5, and the layout needs a level spawn for
    // each.
    constexpr int kMaps = 6;
    std::vector<Sprite> pictures;
    for (int map = 0; map < kMaps; ++map) {
        pictures.push_back(PaintSprite("map", 384, 384, [map](Painter& painter) { PaintMap(painter, map); }));
    }
    return pictures;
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

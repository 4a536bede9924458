#include "content/city/districts/districts.h"
#include "content/city/scenery/building_kit.h"
#include "content/city/scenery/props.h"
#include "content/city/scenery/streets.h"

namespace sidestreet::content::city {
namespace {

constexpr Vec2 kClockTower{-240, 260}; // where two streets look across the park
constexpr Color kGravel = Color::Hex(0xE0C9A0);
constexpr Color kStone = Color::Hex(0xE3D5BC);
constexpr Color kGilt = Color::Hex(0xFFC94A, 0.5f);
constexpr float kRunOff = 12; // m inside the building line that stay clear for a car that runs wide

std::vector<Station> Arc(Vec2 middle, float radius, float from_degrees, float to_degrees) {
    constexpr float kStep = 9; // degrees
    const float pieces = std::ceil((to_degrees - from_degrees) / kStep);
    std::vector<Station> arc;
    for (float i = 0; i <= pieces; ++i) {
        const Vec2 outward = Bearing(Lerp(from_degrees, to_degrees, i / pieces));
        arc.push_back({middle + outward * radius, RightOf(outward)});
    }
    return arc;
}

void AddBasin(SceneryBuilder& scenery, Vec2 middle, Vec2 radii) {
    constexpr int kSides = 24;
    MeshBuilder& rim = scenery.Draw(Surface::Plain, Range::Far, kStone).Push(Lift(middle), {}, {radii.x, 1, radii.y});
    const float inner = 1 - 0.9f / radii.x;
    rim.Lathe({{1, 0}, {1, 0.9f}, {inner, 0.9f}, {inner, 0.6f}}, kSides);
    rim.Pop();
    scenery.Ground(Surface::Water, Range::Far, kSea, Triangulate(Oval(middle, radii - 0.5f, kSides)), 0.7f);
    scenery.AddSolid(Oval(middle, radii, kSides), 8, 2.5f);
}

void AddClockTower(SceneryBuilder& scenery) {
    constexpr float kSide = 10;
    const Mass shaft{kClockTower, Vec2{kSide}, 3, 9, Facade::Brick, kWhite};
    scenery.Box(Range::Horizon, kStone, Lift(kClockTower), {kSide + 2, 3, kSide + 2});
    AddMass(scenery, shaft, Range::Horizon);
    scenery.Box(Range::Horizon, kStone, Lift(kClockTower, shaft.Top()), {kSide + 2.4f, 1, kSide + 2.4f}, kAllFaces);
    scenery.Draw(Surface::Signs, Range::Horizon, kWhite, BadgeUv(Badge::Clock))
        .Box(Lift(kClockTower, shaft.Top() + 6.5f), Vec3{kSide + 1}, kSideFaces);
    MeshBuilder& roof = scenery.Draw(Surface::Plain, Range::Horizon, kCopper);
    roof.Push(Lift(kClockTower, shaft.Top() + 12), Euler(0, 45, 0))
        .Lathe({{0, 0}, {9.2f, 0}, {3.6f, 6}, {0, 22}}, 4, 10);
    roof.Pop();
    scenery.AddSolid(Rectangle(kClockTower, Vec2{kSide + 2}), kSide / 2, shaft.Top());
}

void PaintBays(SceneryBuilder& scenery, const Lot& lot) {
    constexpr float kBay = 3; // m
    if (lot.corner) return scenery.Place(GetProps().floodlight, {{0, 0}, {0, 1}});
    for (float x = -lot.width / 2 + kBay; x < lot.width / 2 - kBay; x += kBay) {
        PaintStripe(scenery, std::array{Station{{x, 1}}, Station{{x, 6.5f}}}, 0, 0.16f, kWhitePaint, Range::Near);
    }
}

void AddLotEntrance(SceneryBuilder& scenery, const Lot& lot) {
    constexpr float kSpan = 20;
    if (lot.width < 60) return;
    for (const float side : {-0.3f, 0.3f}) scenery.Place(GetProps().floodlight, {{side * lot.width, 0}, {0, 1}});
    for (const float side : {-1.0f, 1.0f}) {
        scenery.Box(Range::Middle, kSteel, {side * kSpan / 2, 0, 0.2f}, {0.45f, 9.5f, 0.45f});
        scenery.AddSolid(Rectangle({side * kSpan / 2, 0.2f}, Vec2{0.45f}), 0.45f, 9.5f);
        scenery.Draw(Surface::Signs, Range::Middle, kWhite, BadgeUv(Badge::Parking))
            .Box({side * kSpan / 2, 4.5f, 0.2f}, {1.5f, 1.5f, 0.55f}, kFrontFace | kBackFace);
    }
    scenery.Draw(Surface::Signs, Range::Middle, kWhite, BannerUv(Banner::DriftZone))
        .Box({0, 8.2f, 0.2f}, {kSpan, kSpan / 8, 0.5f}, kFrontFace | kBackFace);
}

/// A painted ring to slide round, black with the rubber of those who have.
void PaintDriftRing(SceneryBuilder& scenery, Vec2 middle) {
    Rng& rng = scenery.rng;
    for (int i = 0; i < 9; ++i) {
        const float from = rng.Range(0.0f, 360.0f);
        const Vec2 wander{rng.Range(-4.0f, 4.0f), rng.Range(-4.0f, 4.0f)};
        const std::vector<Station> slide =
            Arc(middle + wander, rng.Range(13.0f, 28.0f), from, from + rng.Range(90.0f, 230.0f));
        for (const float tyre : {-0.8f, 0.8f})
            PaintStripe(scenery, slide, tyre, 0.3f, Color::Grey(0.04f, 0.42f), Range::Near);
    }
    for (int i = 0; i < 20; ++i) {
        PaintStripe(scenery, Arc(middle, 7, i * 18.0f, (i + 1) * 18.0f), 0, 1.4f,
                    i % 2 == 0 ? kWhitePaint : Color::Hex(0xE0452F));
    }
    PaintStripe(scenery, Arc(middle, kDriftRingRadius, 0, 360), 0, 0.4f, kYellowPaint);
}

/// The park's trees are old and broad, and stand firm where a street tree would snap.
void PlantOldTree(SceneryBuilder& scenery, const Prop& kind, const Station& stand, float scale) {
    Prop tree = kind;
    if (tree.footing) tree.footing->mass = 0;
    scenery.Place(tree, stand, scale);
}

} // namespace

void AddPark(SceneryBuilder& scenery, const Block& block) {
    constexpr float kWalkRadius = 24;
    Rng& rng = scenery.rng;
    scenery.Ground(Surface::Mottle, Range::Horizon, kLawn, Triangulate(block.building_line));
    AddBasin(scenery, kPond, kPondRadii);
    AddClockTower(scenery);
    PaintStripe(scenery, Arc(kClockTower, kWalkRadius, 0, 360), 0, 7, kGravel, Range::Far);
    for (const auto& [bearing, length] : {std::pair{0.0f, 105.0f}, {90.0f, 95.0f}, {180.0f, 115.0f}}) {
        const Station walk{kClockTower, Bearing(bearing)};
        PaintStripe(scenery, std::array{walk.Shifted(0, kWalkRadius), walk.Shifted(0, length)}, 0, 7, kGravel,
                    Range::Far);
        for (float along = kWalkRadius + 12; along < length; along += 20) {
            scenery.Place(GetProps().lantern, walk.Shifted(4.2f, along));
            scenery.Place(GetProps().bench, {walk.Offset(-4.4f, along), RightOf(walk.heading)});
        }
    }
    for (float x = -130; x <= 130; x += 22) {
        for (float z = -110; z <= 110; z += 22) {
            const Vec2 at = block.middle + Vec2{x + rng.Range(-7.0f, 7.0f), z + rng.Range(-7.0f, 7.0f)};
            const Vec2 from_tower = glm::abs(at - kClockTower);
            const bool on_walk = std::min(from_tower.x, from_tower.y) < 9 || glm::length(from_tower) < kWalkRadius + 8;
            const bool in_pond = glm::length((at - kPond) / (kPondRadii + 5.0f)) < 1;
            if (on_walk || in_pond || !Contains(block.building_line, at) ||
                DistanceToEdge(block.building_line, at) < kRunOff)
                continue;
            PlantOldTree(scenery, rng.Pick(GetProps().autumn_trees), {at, Bearing(rng.Range(0.0f, 360.0f))},
                         rng.Range(1.2f, 1.9f));
        }
    }
}

void AddIsland(SceneryBuilder& scenery, const Block& block) {
    constexpr float kBasin = 14; // m
    scenery.Ground(Surface::Mottle, Range::Horizon, kLawn, Triangulate(block.building_line));
    AddBasin(scenery, {}, Vec2{kBasin});
    for (int bed = 0; bed < 8; ++bed) {
        const Color flowers = Color::Hex(bed % 2 == 0 ? 0xF0506A : 0xFFC83A);
        PaintStripe(scenery, Arc({}, kBasin + 5, bed * 45.0f + 4, bed * 45.0f + 41), 0, 4, flowers);
    }
    MeshBuilder& column = scenery.Draw(Surface::Plain, Range::Horizon, kStone);
    column.Lathe({{6.5f, 0},
                  {6.5f, 2.2f},
                  {5, 2.2f},
                  {5, 3.6f},
                  {3.6f, 3.6f},
                  {3.4f, 9},
                  {4.1f, 9.4f},
                  {4.1f, 10.2f},
                  {0, 10.2f}},
                 8, 20);
    column.Lathe({{2.4f, 10.2f}, {1.8f, 11.6f}, {1.4f, 35}, {2.8f, 37}, {2.8f, 37.8f}, {0, 37.8f}}, 12);
    // A gilded sun, with rays all round.
    column.SetColor(kGilt).Ellipsoid({0, 42, 0}, Vec3{2.3f}, 10, 6);
    for (int ray = 0; ray < 16; ++ray) {
        const Vec3 outward = Euler(0, ray % 2 * 90.0f, 0) * Euler(0, 0, ray / 2 * 45.0f) * kUp;
        column.Cylinder(Vec3{0, 42, 0} + outward * 2.0f, Vec3{0, 42, 0} + outward * 5.4f, 0.6f, 0.05f, 3, false);
    }
}

std::array<Vec2, 2> DriftRings(const Block& lot) {
    constexpr float kOffset = 42; // m from the middle, along the lot
    const Vec2 along = Contains(lot.building_line, lot.middle + Vec2{90, 0}) ? Vec2{1, 0} : Vec2{0, 1};
    return {lot.middle - along * kOffset, lot.middle + along * kOffset};
}

void AddDriftLot(SceneryBuilder& scenery, const Block& block) {
    scenery.Ground(Surface::Asphalt, Range::Horizon, kAsphalt.Shaded(1.15f), Triangulate(block.building_line));
    for (const Vec2& ring : DriftRings(block)) PaintDriftRing(scenery, ring);
    Polygon loop = block.building_line;
    loop.push_back(loop.front());
    LineWithLots(scenery, loop, 1000, [](SceneryBuilder& builder, const Lot& side) {
        PaintBays(builder, side);
        AddLotEntrance(builder, side);
    });
}

} // namespace sidestreet::content::city

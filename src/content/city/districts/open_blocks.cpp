/*
 * Fills the blocks that have no houses: the park, the roundabout island and the drift lot. Each of
 * the three entry points covers the ground inside the building line first and then adds paint,
 * props and solid shapes. The park is laid out round a fixed clock tower and pond, the island
 * round the origin, and the drift lot round the two points that DriftRings returns. Most shapes
 * are placed in world coordinates; the bays and entrances along the drift lot's sides are placed
 * relative to the lot that LineWithLots passes in.
 */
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

// Returns stations along a circle, both ends included, each heading along the curve. The step is
// rounded down to fit: 18 degrees make 2 pieces and 3 stations, and a full turn makes 40 pieces
// and 41 stations, the last on top of the first so that a stripe closes. `to_degrees` must be
// greater than `from_degrees`, as equal ends would divide zero by zero.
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

// The rim is turned at radius 1 and stretched by `radii`, which lets one profile serve round and
// oval basins; heights keep their metres because y is scaled by 1.
void AddBasin(SceneryBuilder& scenery, Vec2 middle, Vec2 radii) {
    constexpr int kSides = 24;
    MeshBuilder& rim = scenery.Draw(Surface::Plain, Range::Far, kStone).Push(Lift(middle), {}, {radii.x, 1, radii.y});
    // Turns a rim 0.9 m wide into a share of the radius: for 14 m it is 0.936, which puts the
    // inner edge at 13.1 m.
    const float inner = 1 - 0.9f / radii.x;
    rim.Lathe({{1, 0}, {1, 0.9f}, {inner, 0.9f}, {inner, 0.6f}}, kSides);
    rim.Pop();
    // The water ends 0.5 m inside the outer edge, beneath the rim, and lies at 0.7 m, above the
    // 0.6 m where the rim's inner wall stops. Both overlaps hide the seam.
    scenery.Ground(Surface::Water, Range::Far, kSea, Triangulate(Oval(middle, radii - 0.5f, kSides)), 0.7f);
    scenery.AddSolid(Oval(middle, radii, kSides), 8, 2.5f);
}

// Everything above the shaft is measured from shaft.Top(), so a change in the number of floors
// carries the ledge, clock and roof with it.
void AddClockTower(SceneryBuilder& scenery) {
    constexpr float kSide = 10;
    const Mass shaft{kClockTower, Vec2{kSide}, 3, 9, Facade::Brick, kWhite};
    scenery.Box(Range::Horizon, kStone, Lift(kClockTower), {kSide + 2, 3, kSide + 2});
    AddMass(scenery, shaft, Range::Horizon);
    scenery.Box(Range::Horizon, kStone, Lift(kClockTower, shaft.Top()), {kSide + 2.4f, 1, kSide + 2.4f}, kAllFaces);
    // This box is placed by its centre, unlike those of scenery.Box: 11 m high about top + 6.5, it
    // runs from top + 1, where the ledge ends, to top + 12, where the roof begins.
    scenery.Draw(Surface::Signs, Range::Horizon, kWhite, BadgeUv(Badge::Clock))
        .Box(Lift(kClockTower, shaft.Top() + 6.5f), Vec3{kSide + 1}, kSideFaces);
    // A lathe of four sides makes a square spire, and the turn of 45 degrees lines its sides up
    // with the tower. The 9.2 m reach to the corners, so the eaves are about 13 m wide and
    // overhang the 11 m clock by a metre.
    MeshBuilder& roof = scenery.Draw(Surface::Plain, Range::Horizon, kCopper);
    roof.Push(Lift(kClockTower, shaft.Top() + 12), Euler(0, 45, 0))
        .Lathe({{0, 0}, {9.2f, 0}, {3.6f, 6}, {0, 22}}, 4, 10);
    roof.Pop();
    scenery.AddSolid(Rectangle(kClockTower, Vec2{kSide + 2}), kSide / 2, shaft.Top());
}

// Stripes start and stop a bay short of the ends: a side 30 m wide has 8, from x = -12 to x = 9. A
// side of 6 m or less has none, and a corner lot has a floodlight instead.
void PaintBays(SceneryBuilder& scenery, const Lot& lot) {
    constexpr float kBay = 3; // m
    if (lot.corner) return scenery.Place(GetProps().floodlight, {{0, 0}, {0, 1}});
    for (float x = -lot.width / 2 + kBay; x < lot.width / 2 - kBay; x += kBay) {
        PaintStripe(scenery, std::array{Station{{x, 1}}, Station{{x, 6.5f}}}, 0, 0.16f, kWhitePaint, Range::Near);
    }
}

// Sides shorter than 60 m stay without an entrance. Only the two posts are solid, so a car can
// pass between them under the banner.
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
    // The banner is 2.5 m high about 8.2 m, so it spans 6.95 to 9.45 m and ends just below the
    // tops of the 9.5 m posts. Being 5 cm thicker than they are, it stays in front of them on both
    // sides.
    scenery.Draw(Surface::Signs, Range::Middle, kWhite, BannerUv(Banner::DriftZone))
        .Box({0, 8.2f, 0.2f}, {kSpan, kSpan / 8, 0.5f}, kFrontFace | kBackFace);
}

/// A painted ring to slide round, black with the rubber of those who have.
void PaintDriftRing(SceneryBuilder& scenery, Vec2 middle) {
    Rng& rng = scenery.rng;
    // Each slide is an arc whose centre strays up to 4 m each way from the ring's, painted twice,
    // 0.8 m to either side, so the two tyre marks stay parallel.
    for (int i = 0; i < 9; ++i) {
        const float from = rng.Range(0.0f, 360.0f);
        const Vec2 wander{rng.Range(-4.0f, 4.0f), rng.Range(-4.0f, 4.0f)};
        const std::vector<Station> slide =
            Arc(middle + wander, rng.Range(13.0f, 28.0f), from, from + rng.Range(90.0f, 230.0f));
        for (const float tyre : {-0.8f, 0.8f})
            PaintStripe(scenery, slide, tyre, 0.3f, Color::Grey(0.04f, 0.42f), Range::Near);
    }
    // Twenty arcs of 18 degrees close the circle. The number must stay even, or two arcs of one
    // colour would meet at the seam.
    for (int i = 0; i < 20; ++i) {
        PaintStripe(scenery, Arc(middle, 7, i * 18.0f, (i + 1) * 18.0f), 0, 1.4f,
                    i % 2 == 0 ? kWhitePaint : Color::Hex(0xE0452F));
    }
    PaintStripe(scenery, Arc(middle, kDriftRingRadius, 0, 360), 0, 0.4f, kYellowPaint);
}

/// The park's trees are old and broad, and stand firm where a street tree would snap.
void PlantOldTree(SceneryBuilder& scenery, const Prop& kind, const Station& stand, float scale) {
    Prop tree = kind;
    // Zero mass is what makes the tree stand firm; a prop without a footing has nothing to change.
    if (tree.footing) tree.footing->mass = 0;
    scenery.Place(tree, stand, scale);
}

/// Dressed stone, its blocks about `block` m across, on a box that stands on the middle of its underside.
void AddStoneBox(SceneryBuilder& scenery, Vec3 base, Vec3 size, float block = 1.4f, unsigned faces = kStandingFaces) {
    // The texture repeats by width and height only, so the blocks keep their size on all four
    // walls just when the box is as deep as it is wide, as it is for every caller here. A width of
    // 13 with blocks of 1.6 gives 8.1 repeats.
    scenery.Draw(Surface::Paving, Range::Horizon, kStone, {{}, Vec2{size.x, size.y} / block})
        .Box(base + kUp * (size.y / 2), size, faces);
}

/// A robed figure in bronze, `height` m tall, facing +z; with `wings` the city's victory, arm raised with a wreath.
void AddFigure(SceneryBuilder& scenery, Vec3 foot, float height, float yaw, bool wings) {
    MeshBuilder& bronze = scenery.Draw(Surface::Bronze, Range::Horizon, kWhite);
    // The body is modelled for a height of 1.8 m and scaled as a whole: 6.5 m gives a factor of
    // 3.6. Every measure below is in the small model's metres.
    bronze.Push(foot, Euler(0, yaw, 0), Vec3{height / 1.8f});
    bronze.Lathe({{0.36f, 0}, {0.33f, 0.45f}, {0.22f, 1.0f}, {0.27f, 1.3f}, {0.17f, 1.42f}, {0, 1.46f}}, 9);
    bronze.Ellipsoid({0, 1.6f, 0.02f}, {0.12f, 0.15f, 0.13f}, 8, 5);
    bronze.Cylinder({0.2f, 1.3f, 0}, {0.36f, 1.95f, 0.12f}, 0.07f, 0.05f, 5);
    bronze.Cylinder({-0.2f, 1.3f, 0}, {-0.3f, 0.85f, 0.18f}, 0.07f, 0.05f, 5);
    if (wings) {
        for (const float side : {-1.0f, 1.0f}) {
            bronze.Push({side * 0.12f, 1.3f, -0.16f}, Euler(-12, side * 28, side * -38));
            bronze.Box({side * 0.5f, 0.18f, 0}, {1.0f, 0.9f, 0.06f});
            bronze.Box({side * 0.85f, 0.52f, 0}, {0.55f, 0.7f, 0.05f});
            bronze.Pop();
        }
        // The wreath has another surface and so another builder, which must be given the same
        // transform as the bronze. Its ten leaves circle a point just above the raised hand; at a
        // height of 6.5 m that is about 7.5 m above the foot.
        MeshBuilder& gilt = scenery.Draw(Surface::Plain, Range::Horizon, kGilt);
        gilt.Push(foot, Euler(0, yaw, 0), Vec3{height / 1.8f});
        for (int leaf = 0; leaf < 10; ++leaf) {
            const Vec3 round = Euler(0, 0, leaf * 36.0f) * Vec3{0, 0.17f, 0};
            gilt.Ellipsoid(Vec3{0.38f, 2.08f, 0.13f} + round, Vec3{0.06f}, 4, 3);
        }
        gilt.Pop();
    }
    bronze.Pop();
}

/// An urn of bronze on a stone post.
void AddUrn(SceneryBuilder& scenery, Vec2 at) {
    // The post stands on the lowest step, 0.6 m up, and is 1.6 m high, which is why the bronze
    // starts at 2.2 m.
    AddStoneBox(scenery, Lift(at, 0.6f), {1.1f, 1.6f, 1.1f}, 0.8f);
    MeshBuilder& bronze = scenery.Draw(Surface::Bronze, Range::Far, kWhite).Push(Lift(at, 2.2f));
    bronze.Lathe({{0, 0}, {0.4f, 0}, {0.28f, 0.25f}, {0.55f, 0.75f}, {0.42f, 1.15f}, {0.5f, 1.3f}, {0, 1.25f}}, 10);
    bronze.Pop();
}

/// The column on the roundabout: steps and a pedestal of dressed stone with bronze plaques and urns, a shaft banded
/// with bronze, and the city's winged victory on top, holding up a gilded wreath.
void AddMonument(SceneryBuilder& scenery) {
    // Height reached so far: 0.6, 1.2 and then 2.1 m after the three steps. The pedestal, shaft
    // and statue are all measured from it, so the parts stay stacked if a step changes.
    float top = 0;
    for (const auto& [side, rise] : {std::pair{13.0f, 0.6f}, {11.4f, 0.6f}, {9.8f, 0.9f}}) {
        AddStoneBox(scenery, Lift({}, top), {side, rise, side}, 1.6f);
        top += rise;
    }
    // Taking off the post's width of 1.1 m keeps it on the step: its centre is 5.15 m out and its
    // outer face 5.7 m, exactly the edge of the 11.4 m square.
    for (const Vec2& corner : Rectangle({}, Vec2{11.4f - 1.1f})) AddUrn(scenery, corner);
    AddStoneBox(scenery, Lift({}, top), {7.6f, 0.8f, 7.6f}, 1.2f);
    AddStoneBox(scenery, Lift({}, top + 0.8f), {6.6f, 5, 6.6f}, 1.1f, kSideFaces);
    scenery.Draw(Surface::Plain, Range::Horizon, kStone.Shaded(1.05f))
        .Extrude(Oval({}, Vec2{5.2f}, 4), top + 5.8f, top + 6.6f, kStandingFaces | kBottomFace);
    // The plaques, each a scene in relief on a framed panel.
    MeshBuilder& plaques = scenery.Draw(Surface::Bronze, Range::Far, kWhite);
    for (int face = 0; face < 4; ++face) {
        plaques.Push({}, Euler(0, face * 90.0f, 0));
        // The pedestal's wall is at 3.3 m, so the panel's back is sunk 2 cm into the stone and
        // leaves no gap.
        plaques.Box({0, top + 3.3f, -3.35f}, {3.8f, 2.6f, 0.14f});
        // The limit lies a little above 1.2 so that rounding in the repeated 0.8 steps cannot lose
        // the fourth figure. The outer two are 1.56 m high, the inner two 1.32 m.
        for (float x = -1.2f; x <= 1.21f; x += 0.8f)
            plaques.Box({x, top + 3.1f, -3.45f}, {0.34f, 1.2f + 0.3f * std::abs(x), 0.12f});
        plaques.Pop();
    }
    const float shaft = top + 6.6f;
    MeshBuilder& column = scenery.Draw(Surface::Paving, Range::Horizon, kStone, {{}, {6, 18}});
    column.Lathe({{2.5f, shaft},
                  {2.5f, shaft + 0.5f},
                  {2.1f, shaft + 0.9f},
                  {1.9f, shaft + 1.2f},
                  {1.5f, shaft + 24},
                  {1.5f, shaft + 24.3f}},
                 16, 20);
    MeshBuilder& bands = scenery.Draw(Surface::Bronze, Range::Horizon, kWhite);
    for (const float along : {0.33f, 0.66f}) {
        // Follows the taper of the shaft, from 1.9 m down to 1.5 m over 22.8 m, and stands 12 cm
        // proud of it: the lower band has a radius of 1.89 m.
        const float y = shaft + 1.2f + along * 22.8f, radius = Lerp(1.9f, 1.5f, along) + 0.12f;
        bands.Cylinder(Lift({}, y), Lift({}, y + 0.6f), radius, radius, 16);
    }
    bands.Lathe({{1.55f, shaft + 24.3f}, {2.4f, shaft + 25.4f}, {2.4f, shaft + 25.8f}, {0, shaft + 25.8f}}, 16, 20);
    AddStoneBox(scenery, Lift({}, shaft + 25.8f), {3.4f, 0.7f, 3.4f}, 1.0f, kAllFaces);
    AddFigure(scenery, Lift({}, shaft + 26.5f), 6.5f, 180, true);
}

} // namespace

void AddPark(SceneryBuilder& scenery, const Block& block) {
    // Radius of the middle of the ring path round the tower. The straight walks start on it, so
    // they join the ring instead of crossing the tower's foot.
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
        // Starts 12 m beyond the ring and repeats each 20 m: the 95 m walk has pairs at 36, 56 and
        // 76 m. The walk is 7 m wide, so lanterns and benches stand just off its edge, the benches
        // turned towards it.
        for (float along = kWalkRadius + 12; along < length; along += 20) {
            scenery.Place(GetProps().lantern, walk.Shifted(4.2f, along));
            scenery.Place(GetProps().bench, {walk.Offset(-4.4f, along), RightOf(walk.heading)});
        }
    }
    for (float x = -130; x <= 130; x += 22) {
        for (float z = -110; z <= 110; z += 22) {
            // A spacing of 22 m with up to 7 m of stray each way keeps neighbours in a row or
            // column at least 8 m apart.
            const Vec2 at = block.middle + Vec2{x + rng.Range(-7.0f, 7.0f), z + rng.Range(-7.0f, 7.0f)};
            const Vec2 from_tower = glm::abs(at - kClockTower);
            // The first test clears a strip 9 m to each side of both axes through the tower, for
            // their whole length, so the side without a walk stays open too. The second clears the
            // ring path and 8 m beyond its middle.
            const bool on_walk = std::min(from_tower.x, from_tower.y) < 9 || glm::length(from_tower) < kWalkRadius + 8;
            // Dividing by the radii turns the oval into a unit circle; the added 5 m keep trees
            // off the bank.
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
    // Each bed takes 37 of its 45 degrees, which leaves gaps of 8 degrees. The beds lie between 17
    // and 21 m from the middle, 3 m clear of the basin.
    for (int bed = 0; bed < 8; ++bed) {
        const Color flowers = Color::Hex(bed % 2 == 0 ? 0xF0506A : 0xFFC83A);
        PaintStripe(scenery, Arc({}, kBasin + 5, bed * 45.0f + 4, bed * 45.0f + 41), 0, 4, flowers);
    }
    AddMonument(scenery);
}

// A point 90 m from the middle along x tells which way the lot runs: if it is inside the building
// line the rings lie along x, otherwise along z. They are 84 m apart. The map picture calls this
// too, so its rings match the painted ones.
std::array<Vec2, 2> DriftRings(const Block& lot) {
    constexpr float kOffset = 42; // m from the middle, along the lot
    const Vec2 along = Contains(lot.building_line, lot.middle + Vec2{90, 0}) ? Vec2{1, 0} : Vec2{0, 1};
    return {lot.middle - along * kOffset, lot.middle + along * kOffset};
}

void AddDriftLot(SceneryBuilder& scenery, const Block& block) {
    scenery.Ground(Surface::Asphalt, Range::Horizon, kAsphalt.Shaded(1.15f), Triangulate(block.building_line));
    for (const Vec2& ring : DriftRings(block)) PaintDriftRing(scenery, ring);
    // The building line does not repeat its first corner, so it is added at the end; without it
    // the last side would have neither bays nor an entrance.
    Polygon loop = block.building_line;
    loop.push_back(loop.front());
    LineWithLots(scenery, loop, 1000, [](SceneryBuilder& builder, const Lot& side) {
        PaintBays(builder, side);
        AddLotEntrance(builder, side);
    });
}

} // namespace sidestreet::content::city

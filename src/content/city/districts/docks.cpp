/*
 * Builds the docks: the lots along their streets, the yards inside their blocks, and the quays
 * with cranes and moored ships. The two frontage functions hand a lot function to LineWithLots,
 * which works in the lot's own frame, with the street towards negative z. AddYard and AddHarbour
 * place the larger pieces, mostly by setting a frame at the piece's middle and adding parts in
 * local coordinates. Containers come from AddStack wherever they stand, in lots, on ships or under
 * cranes. Sizes and choices are drawn from the builder's shared random generator, so the order of
 * calls matters.
 */
#include "content/city/districts/districts.h"
#include "content/city/scenery/building_kit.h"
#include "content/city/scenery/props.h"
#include "content/city/scenery/streets.h"

namespace sidestreet::content::city {
namespace {

constexpr Vec3 kContainer{12.2f, 2.9f, 2.6f};
constexpr std::uint32_t kContainerColors[] = {0xE0503A, 0x2F7FC9, 0xF2A92E, 0x3FA872,
                                              0xE8E4DA, 0xB0402F, 0x2AA5B0, 0xF07A30};
constexpr std::uint32_t kSheetingColors[] = {0x6F9CC4, 0xC9CCC9, 0xC9705A, 0x7FAE98, 0xE0C07A};
constexpr Color kCraneRed = Color::Hex(0xE0452F);
constexpr Color kCraneYellow = Color::Hex(0xF5B52A);
constexpr float kBerth = 16; // m from the quay's edge to the middle of a ship

/// Lengthways along x.
void AddStack(SceneryBuilder& scenery, Vec3 base, int height, Range range) {
    for (int level = 0; level < height; ++level) {
        const Color color = Color::Hex(scenery.rng.Pick(kContainerColors));
        // MeshBuilder's Box is placed by its middle, hence the half level: containers 2.9 m high
        // have their middles at 1.45, 4.35 and so on above the base. The small shift along x keeps
        // the ends from lining up.
        const Vec3 middle = base + Vec3{scenery.rng.Range(-0.12f, 0.12f), (level + 0.5f) * kContainer.y, 0};
        const Area blank{{0, 0}, {0.2f, 1}};
        const Area side = scenery.rng.Chance(0.35f) ? Area{} : Area{{-0.2f, 0}, {0.2f, 1}};
        scenery.Draw(Surface::Container, range, color, side).Box(middle, kContainer, kFrontFace | kBackFace);
        // The ends and the roof take the blank strip of the texture. Only the topmost container
        // gets a roof, since the others have one standing on them.
        scenery.Draw(Surface::Container, range, color, blank)
            .Box(middle, kContainer, kLeftFace | kRightFace | (level + 1 == height ? kTopFace : 0u));
    }
    // One solid for the whole stack, its top given as a height and not as a thickness: three
    // containers on a deck at 9 m end at 9 + 8.7 = 17.7. The shifts along x are left out of it.
    scenery.AddBulk(Rectangle(Flatten(base), Flatten(kContainer)), base.y + height * kContainer.y);
}

/// A low wall with wire mesh on top: the stacks behind it show through.
void AddYardWall(SceneryBuilder& scenery, const Lot& lot) {
    constexpr float kHeight = 1.1f;
    constexpr float kMesh = 2.2f;
    constexpr float kBay = 2.6f; // m between posts
    scenery.Box(Range::Far, kConcrete, {0, 0, 0.25f}, {lot.width, kHeight, 0.5f}, kBackFace | kTopFace);
    scenery.Panel(Surface::Plain, Range::Near, {}, {0, 0.6f, -0.03f}, {lot.width, 0.25f}, kCraneYellow);
    // Rounded to whole bays, so that the pattern ends where the lot does: 28 m / 2.6 gives 11 bays
    // of about 2.55 m.
    scenery.Panel(Surface::Fence, Range::Middle, {{0, 0}, {std::round(lot.width / kBay), 1}}, {0, kHeight, 0.25f},
                  {lot.width, kMesh}, Color::Hex(0xA7AFB8));
}

void AddContainerLot(SceneryBuilder& scenery, const Lot& lot) {
    AddYardWall(scenery, lot);
    // A corner lot has streets on two sides and gets no stacks, just the wall and a light.
    if (lot.corner) return scenery.Place(GetProps().floodlight, {{0, 2}, {0, -1}});
    // Rounds down, so 42 m holds three stacks, at x = -14, 0 and 14. A lot narrower than one
    // container gets a count of 0, and the loop with its division by count never runs.
    const int count = static_cast<int>(lot.width / kContainer.x);
    for (int i = 0; i < count; ++i) {
        const float x = lot.width * ((i + 0.5f) / count - 0.5f);
        // The front row stands from 1.1 to 3.7 m back, clear of the wall, which is 0.5 m deep. The
        // second row is drawn from a higher range, so that it tends to show above the first.
        AddStack(scenery, {x, 0, 2.4f}, scenery.rng.Range(1, 4), Range::Far);
        if (scenery.rng.Chance(0.7f)) AddStack(scenery, {x, 0, 8.5f}, scenery.rng.Range(3, 6), Range::Far);
    }
}

void AddTank(SceneryBuilder& scenery, Vec2 at, float radius, float height) {
    // Push moves the mesh to the tank's foot for the three parts below, and has to be matched by
    // the Pop after them.
    MeshBuilder& mesh = scenery.Draw(Surface::Plain, Range::Far, kCream).Push(Lift(at));
    // Shell, red band and roof share their edge heights and so meet without overlapping: on a 22 m
    // tank the band runs from 15.4 to 18.04. The cone of the roof rises a quarter of the radius
    // above `height`, which the solid below does not count.
    mesh.Lathe({{radius, 0}, {radius, height * 0.7f}}, 14);
    mesh.Lathe({{radius, height * 0.82f}, {radius, height}, {0, height + radius / 4}}, 14);
    mesh.SetColor(kCraneRed).Lathe({{radius, height * 0.7f}, {radius, height * 0.82f}}, 14);
    mesh.Pop();
    scenery.AddBulk(Oval(at, Vec2{radius}, 14), height);
}

void AddWarehouse(SceneryBuilder& scenery, const Lot& lot) {
    Rng& rng = scenery.rng;
    const bool brick = rng.Chance(0.35f);
    const Mass mass =
        UpperFloors(lot, 20, brick ? rng.Range(2, 4) : rng.Range(1, 3), brick ? Facade::Warehouse : Facade::Sheeting,
                    brick ? kWhite : Color::Hex(rng.Pick(kSheetingColors)));
    AddGroundFloor(scenery, lot, Premises::LoadingBay);
    // Closes the sides at street level from 14 to 20 m back, up to mass.base, where the upper
    // floors begin. The 20 matches the depth given to UpperFloors, so the two have to change
    // together.
    scenery.Box(Range::Far, kConcrete, {0, 0, 17}, {lot.width, mass.base, 6}, kSideFaces);
    AddMass(scenery, mass);
    if (brick) {
        AddCornice(scenery, mass, kConcrete, 0.7f);
        if (rng.Chance(0.4f)) AddBillboard(scenery, {0, mass.Top(), 1}, 13);
        return;
    }
    AddPitchedRoof(scenery, mass, lot.width / 6, Color::Hex(0x8A929C), mass.tint.Shaded(0.8f), true);
    // A canopy over the loading bays, reaching 2 m out over the street side and stopping 1 m short
    // of either end of the lot.
    scenery.Box(Range::Middle, kSteel, {0, mass.base, -1}, {lot.width - 2, 0.3f, 2}, kAllFaces);
    if (rng.Chance(0.5f))
        AddBanner(scenery, rng.Chance(0.5f) ? Banner::Freight : Banner::Fishery, {0, mass.Top() - 0.6f, -0.2f}, 14);
}

void AddDockLot(SceneryBuilder& scenery, const Lot& lot) {
    // One draw settles the use: below 0.2 containers, from 0.2 to 0.32 a tank, above that a
    // warehouse. Corners and lots under 20 m take containers whatever was drawn; the tank, 19 m
    // across, would not fit a much narrower lot.
    const float use = scenery.rng.Range(0.0f, 1.0f);
    if (lot.corner || lot.width < 20 || use < 0.2f) return AddContainerLot(scenery, lot);
    if (use > 0.32f) return AddWarehouse(scenery, lot);
    AddYardWall(scenery, lot);
    AddTank(scenery, {0, 12}, 9.5f, scenery.rng.Range(10.0f, 16.0f));
}

void AddChimney(SceneryBuilder& scenery, Vec2 at) {
    constexpr int kBands = 7;
    constexpr float kBand = 8; // m
    // A band starts with the radius at which the one below ends, 3.0 m after the first, so the
    // taper has no steps. Seven bands of 8 m make 56 m, and the odd number puts red at both foot
    // and top.
    for (int i = 0; i < kBands; ++i) {
        scenery.Draw(Surface::Plain, Range::Horizon, i % 2 == 0 ? kCraneRed : kCream)
            .Cylinder(Lift(at, i * kBand), Lift(at, (i + 1) * kBand), 3.2f - 0.2f * i, 3.0f - 0.2f * i, 8, false);
    }
}

/// Four legs and the beams that tie them, `half` from the middle each way.
void AddPortal(SceneryBuilder& scenery, Vec2 half, float height, Color color) {
    const Polygon legs = Rectangle({}, half * 2.0f);
    for (size_t i = 0; i < legs.size(); ++i) {
        const Vec2 next = legs[(i + 1) % legs.size()];
        scenery.Box(Range::Horizon, color, Lift(legs[i]), {1.5f, height, 1.5f}, kSideFaces);
        scenery.Beam(Range::Horizon, color, Lift(legs[i], height), Lift(next, height), 2);
        // Two opposite sides get a tie at 40% of the height and a diagonal brace. The other two
        // stay open up to the top beam.
        if (i % 2 == 1) continue;
        scenery.Beam(Range::Horizon, color, Lift(legs[i], height * 0.4f), Lift(next, height * 0.4f), 1.3f);
        scenery.Beam(Range::Far, color, Lift(legs[i], height * 0.4f), Lift(next, height), 0.9f);
    }
}

/// Its boom reaches forward over the water, and its tail back over the road.
void AddQuayCrane(SceneryBuilder& scenery, const Station& place, Color color, float boom_degrees) {
    constexpr float kHeight = 36;
    scenery.SetFrame(place);
    // The legs stand 10 m either side of the middle along z, which has to agree with kHalfGauge in
    // AddCraneRails or they miss the rails.
    AddPortal(scenery, {9, 10}, kHeight, color);
    const Vec3 hinge{0, kHeight + 2, 10};
    const Vec3 apex{0, kHeight + 24, 6};
    const Vec3 tail{0, kHeight + 2, -34};
    // At 0 degrees the boom lies level, in line with the tail; at 55 its tip is about 38 m higher,
    // clear of the ship.
    const Vec3 tip = hinge + Euler(-boom_degrees, 0, 0) * kForward * 46.0f;
    scenery.Beam(Range::Horizon, kCream, tail, hinge, 2.6f);
    scenery.Beam(Range::Horizon, kCream, hinge, tip, 2.6f);
    for (const float x : {-9.0f, 9.0f}) scenery.Beam(Range::Horizon, color, {x, kHeight, 10}, apex, 1.2f);
    for (const Vec3& end : {tail, Lerp(hinge, tip, 0.5f), tip}) scenery.Beam(Range::Horizon, color, apex, end, 0.5f);
    scenery.Box(Range::Horizon, color, {0, kHeight + 3, -16}, {8, 5, 12}, kAllFaces);
    scenery.Box(Range::Horizon, Glowing(0xFF3B30), apex, Vec3{1}, kAllFaces);
    AddStack(scenery, {0, 0, 0}, scenery.rng.Range(1, 3), Range::Middle);
}

/// Bollards along the quay's edge beside her, and lines from the two at each end up to her deck.
void AddMoorings(SceneryBuilder& scenery, float deck) {
    constexpr float kInland = 1.2f; // m from the edge
    constexpr Color kRope = Color::Hex(0xE8DCC0);
    for (float x = -76; x <= 76; x += 16) {
        // Works in the frame that AddShip has set, with the ship's middle as origin. The quay's
        // edge is therefore at z = -16, and the bollards stand at -17.2.
        const Vec3 bollard{x, 0, -kBerth - kInland};
        scenery.Place(GetProps().bollard, {Flatten(bollard)});
        if (std::abs(x) < 55) continue;
        // The lines slant towards the middle of the ship: the one from x = -76 meets the deck's
        // edge at -62.
        const float inward = x < 0 ? 14.0f : -14.0f;
        scenery.Beam(Range::Middle, kRope, bollard + kUp * 0.6f, {x + inward, deck, -13}, 0.12f);
    }
}

/// Her bow points along x, and her side faces -z.
void AddShip(SceneryBuilder& scenery, const Station& place, Color hull) {
    constexpr float kDeck = 9;
    scenery.SetFrame(place);
    // The hull's cross-section at one height, always nine points in the same order, so that Loft
    // can join ring to ring. `flare` carries bow and stern outwards: the bow's tip is at x = 80 at
    // the waterline and at 90 on deck.
    const auto outline = [](float height, float flare) {
        return std::vector<Vec3>{
            {-78 - flare / 2, height, -9}, {-68, height, -13},      {48, height, -13}, {68 + flare, height, -8},
            {80 + 2 * flare, height, 0},   {68 + flare, height, 8}, {48, height, 13},  {-68, height, 13},
            {-78 - flare / 2, height, 9}};
    };
    // Both lofts use outline(1.5f, 1), so the red bottom and the painted hull meet without a gap.
    scenery.Draw(Surface::Plain, Range::Horizon, Color::Hex(0xA3302A)).Loft({outline(kSeaLevel, 0), outline(1.5f, 1)});
    scenery.Draw(Surface::Plain, Range::Horizon, hull).Loft({outline(1.5f, 1), outline(kDeck, 5)}, {.caps = true});
    // Stands 0.2 m off the side that faces the quay, or it would lie in the same plane as the
    // hull.
    scenery.Panel(Surface::Signs, Range::Far, BannerUv(Banner::Shipping), {-8, 3, -13.2f}, {40, 5});
    const Mass house{{-60, 0}, {13, 22}, kDeck, 5, Facade::Ribbon, kWhite};
    AddMass(scenery, house, Range::Horizon);
    // The bridge is 28 m wide on a hull of 26, so its wings overhang by 1 m on both sides.
    scenery.Box(Range::Horizon, kWhite, {-59, house.Top(), 0}, {10, 2.6f, 28}, kAllFaces);
    scenery.Box(Range::Horizon, kCraneYellow, {-71, kDeck, 0}, {6, 25, 7});
    AddMoorings(scenery, kDeck);
    // Bays 13 m apart, from -44 to 47. The last ends near x = 53, where the deck has begun to
    // narrow but is still just wider than the outer stacks, whose far side is at 11.8 m.
    for (float x = -44; x < 56; x += kContainer.x + 0.8f) {
        for (const float z : {-10.5f, -3.5f, 10.5f})
            AddStack(scenery, {x, kDeck, z}, scenery.rng.Range(2, 5), Range::Far);
    }
}

/// The two rails that the quay cranes run on, either side of their middles, which stand `inset` back from the quay's
/// edge. That runs straight from `from` to `to`, with the water on its right.
void AddCraneRails(SceneryBuilder& scenery, Vec2 from, Vec2 to, float inset) {
    constexpr float kHalfGauge = 10; // m: the cranes' legs stand that far either side of their middle
    constexpr float kPiece = 8;      // m; a long thin decal would flicker
    constexpr Color kChannel = Color::Hex(0x3A3C40, 0.55f);
    constexpr Color kRail = Color::Hex(0xC9CDD4, 0.9f);
    // Rounded up, so no piece is longer than kPiece: 380 m gives 48 pieces of about 7.9 m, with 49
    // stations. `from` and `to` must differ, as both the division by pieces and the direction need
    // a length.
    const float pieces = std::ceil(glm::distance(from, to) / kPiece);
    std::vector<Station> edge;
    for (float i = 0; i <= pieces; ++i) edge.push_back({Lerp(from, to, i / pieces), Normalized(to - from)});
    scenery.SetFrame();
    // The rail's head between the two sides of its groove; decals that overlap would flicker.
    for (const float side : {-kHalfGauge, kHalfGauge}) {
        // Three stripes 0.3 m wide, centred 0.3 m apart, just touch. With an inset of 14 m the
        // rails lie 4 and 24 m inland of the edge.
        for (const float groove : {-0.3f, 0.3f})
            PaintStripe(scenery, edge, side - inset + groove, 0.3f, kChannel, Range::Far);
        PaintStripe(scenery, edge, side - inset, 0.3f, kRail, Range::Far);
    }
}

} // namespace

void AddDocksFrontage(SceneryBuilder& scenery, std::span<const Vec2> line) {
    LineWithLots(scenery, line, 28, AddDockLot);
}

void AddContainerFrontage(SceneryBuilder& scenery, std::span<const Vec2> line) {
    LineWithLots(scenery, line, 42, AddContainerLot);
}

void AddYard(SceneryBuilder& scenery, const Block& block) {
    // Blocks of dock buildings come here too, and get a tank and perhaps a chimney. Both are given
    // in city coordinates, so the builder must be in that frame.
    if (block.use != BlockUse::ContainerYard) {
        if (scenery.rng.Chance(0.6f)) AddChimney(scenery, block.middle + Vec2{16, 12});
        return AddTank(scenery, block.middle - Vec2{8, 6}, 13, 22);
    }
    scenery.SetFrame({block.middle});
    AddPortal(scenery, {26, 7}, 27, kCraneYellow);
    for (const Vec2& facing : {Vec2{0, 1}, Vec2{0, -1}}) { // the line's name to be read from the streets either side
        scenery.SetFrame({block.middle, facing});
        AddBanner(scenery, Banner::Shipping, {0, 22.6f, -7.9f}, 30, Range::Horizon);
    }
    // Leaves the turned frame of the last banner, so that the cabin and the stacks line up with
    // the portal.
    scenery.SetFrame({block.middle});
    scenery.Box(Range::Horizon, kCream, {9, 24, 0}, {6, 6, 15}, kAllFaces);
    for (const float x : {-14.0f, 0.0f, 14.0f}) AddStack(scenery, {x, 0, 0}, scenery.rng.Range(4, 7), Range::Far);
}

void AddHarbour(SceneryBuilder& scenery) {
    constexpr Vec2 kEast{1, 0};
    constexpr Vec2 kSouth{0, -1};
    constexpr float kToBuildingLine = HalfWidth(RoadKind::Avenue) + kPavementWidth; // from the ring's centre line
    constexpr float kEastQuay = 520 + kToBuildingLine + kQuayWidth;
    constexpr float kSouthQuay = -500 - kToBuildingLine - kQuayWidth;
    constexpr float kCraneInset = 14; // m from the quay's edge
    // Both lines run so that the water is on their right, north along the east quay and east along
    // the south one. Swapped ends would put the rails out in the water.
    AddCraneRails(scenery, {kEastQuay, -380}, {kEastQuay, 0}, kCraneInset);
    AddCraneRails(scenery, {265, kSouthQuay}, {405, kSouthQuay}, kCraneInset);
    scenery.EndBlock();
    // A ship is about 170 m long on deck, so berths 195 m apart leave some 25 m between bow and
    // stern. The cranes stand 32 m before and 28 m after the berth's middle, within the length of
    // the rails.
    for (const float berth : {-100.0f, -295.0f}) {
        AddShip(scenery, {{kEastQuay + kBerth, berth}, kEast}, Color::Hex(0x1B2A44));
        AddQuayCrane(scenery, {{kEastQuay - kCraneInset, berth - 32}, kEast}, kCraneRed, 0);
        AddQuayCrane(scenery, {{kEastQuay - kCraneInset, berth + 28}, kEast}, kCraneRed, berth < -200 ? 0 : 55);
        scenery.EndBlock();
    }
    // The bend between the two quays has no berth, and is stacked with what waits for one.
    constexpr Vec2 kBend{410, -390};
    constexpr float kBendQuay = 129; // m from there to the building line
    // The frame's origin is the centre of the bend, so z is the distance out from it. At 135 m,
    // steps of 6.5 degrees are about 15 m apart, enough for containers 12.2 m long; the two rows
    // are 3 m apart for a depth of 2.6.
    for (float bearing = 92; bearing < 180; bearing += 6.5f) {
        scenery.SetFrame({kBend, Bearing(bearing)});
        AddStack(scenery, {0, 0, kBendQuay + 6}, scenery.rng.Range(1, 3), Range::Far);
        AddStack(scenery, {0, 0, kBendQuay + 9}, scenery.rng.Range(2, 5), Range::Far);
    }
    // Stands 151 m out, which puts its inland legs at 141, just beyond the outer row of stacks.
    AddQuayCrane(scenery, {kBend + Bearing(112) * (kBendQuay + 22), Bearing(112)}, kCraneYellow, 40);
    scenery.EndBlock();

    AddShip(scenery, {{352, kSouthQuay - kBerth}, kSouth}, Color::Hex(0x1F5A54));
    AddQuayCrane(scenery, {{322, kSouthQuay + kCraneInset}, kSouth}, Color::Hex(0x2F7FC9), 0);
    AddQuayCrane(scenery, {{385, kSouthQuay + kCraneInset}, kSouth}, Color::Hex(0x2F7FC9), 50);
    scenery.EndBlock();
}

} // namespace sidestreet::content::city

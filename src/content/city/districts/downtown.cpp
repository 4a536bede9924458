/*
 * Builds the downtown: podium buildings along the streets, and towers rising from the blocks
 * behind them. AddDowntownFrontage has LineWithLots call AddPodium for its lots, while AddTowers
 * places towers around a block's middle in city coordinates. Towers get lower with distance from
 * kSpire, and the block that contains that point gets the spire in place of the usual group.
 * Facades and colours are drawn from the two cladding tables with the builder's shared random
 * generator.
 */
#include "content/city/districts/districts.h"
#include "content/city/scenery/building_kit.h"
#include "content/city/scenery/props.h"

namespace sidestreet::content::city {
namespace {

constexpr Vec2 kSpire{260, 325}; // it closes the view up two streets
constexpr Color kBeacon = Glowing(0xFF3B30);

struct Cladding {
    Facade facade;
    std::uint32_t tint;
};

// A facade is drawn more often the more rows it has: here five of nine are curtain walls.
constexpr Cladding kTowers[] = {
    {Facade::CurtainWall, 0x9CC8FF}, {Facade::CurtainWall, 0x8FE6DC}, {Facade::CurtainWall, 0xFFFFFF},
    {Facade::CurtainWall, 0xFFD9A8}, {Facade::CurtainWall, 0x7F94C4}, {Facade::Ribbon, 0xF2F2F2},
    {Facade::Ribbon, 0xA9B4C6},      {Facade::Piers, 0xF2DDBE},       {Facade::Piers, 0xD9AE96},
};
constexpr Cladding kPodiums[] = {
    {Facade::CurtainWall, 0xB4D8FF}, {Facade::CurtainWall, 0xA8E6DC}, {Facade::Ribbon, 0xF2F2F2},
    {Facade::Ribbon, 0xD9B8A0},      {Facade::Ribbon, 0x9FAEC4},      {Facade::Piers, 0xF2DDBE},
    {Facade::Piers, 0xCFCFD6},       {Facade::Piers, 0xCF9480},       {Facade::Ashlar, 0xE6DCCB},
};

void AddPodium(SceneryBuilder& scenery, const Lot& lot) {
    Rng& rng = scenery.rng;
    const Cladding cladding = rng.Pick(kPodiums);
    // Corners draw from 3 to 7 storeys; of the other lots about one in five is drawn from a taller
    // range, to break up the roofline.
    const int storeys = lot.corner ? rng.Range(3, 7) : rng.Chance(0.2f) ? rng.Range(7, 11) : rng.Range(2, 6);
    const Mass mass = UpperFloors(lot, rng.Range(14.0f, 17.0f), storeys, cladding.facade, Color::Hex(cladding.tint));
    const bool shops = rng.Chance(0.55f);
    AddGroundFloor(scenery, lot, shops ? Premises::Shop : Premises::Lobby, 0.3f);
    AddMass(scenery, mass);
    AddCornice(scenery, mass, cladding.facade == Facade::CurtainWall ? kSteel : mass.tint.Shaded(0.9f), 0.9f);
    scenery.Box(Range::Near, kSteel, {0, kShopFrontHeight - 0.1f, -0.5f}, {lot.width, 0.35f, 1},
                kAllFaces & ~kFrontFace);
    // A lot gets one kind of sign at most. A corner can only have the low billboard, even with
    // shops, and a roof billboard needs fewer than four storeys; other lots with shops get the
    // hanging sign.
    if (lot.corner) {
        if (rng.Chance(0.6f)) AddBillboard(scenery, {0, kShopFrontHeight + 0.2f, -0.5f}, lot.width - 1);
    } else if (storeys < 4 && rng.Chance(0.45f)) {
        AddBillboard(scenery, {0, mass.Top(), 1}, 14);
    } else if (shops) {
        AddHangingSign(scenery, lot);
    }
}

// Cuts the corners off the mass's footprint, giving eight points. `cut` has to stay below half the
// shorter side, or neighbouring points would pass each other: a 30 m side cut by 5 keeps 20 m
// straight.
Polygon Chamfered(const Mass& mass, float cut) {
    const Polygon corners = Rectangle(mass.middle, mass.size);
    Polygon outline;
    for (size_t i = 0; i < corners.size(); ++i) {
        // i + 3 is the corner before, modulo 4, and i + 1 the one after. Taking them in this order
        // keeps the outline running the same way round as the rectangle.
        for (const size_t toward : {i + 3, i + 1})
            outline.push_back(corners[i] + Normalized(corners[toward % 4] - corners[i]) * cut);
    }
    return outline;
}

void AddMast(SceneryBuilder& scenery, Vec3 foot, float height) {
    scenery.Draw(Surface::Plain, Range::Horizon, kCream)
        .Cylinder(foot, foot + kUp * height, height / 30, 0.2f, 4, false);
    scenery.Box(Range::Horizon, kBeacon, foot + kUp * height, Vec3{1.1f}, kAllFaces);
}

void AddTower(SceneryBuilder& scenery, Vec2 middle, float stature) {
    Rng& rng = scenery.rng;
    const Cladding cladding = rng.Pick(kTowers);
    const int storeys = static_cast<int>(stature * rng.Range(18.0f, 38.0f));
    Mass mass{middle,
              {rng.Range(27.0f, 36.0f), rng.Range(27.0f, 36.0f)},
              0,
              storeys,
              cladding.facade,
              Color::Hex(cladding.tint)};
    if (cladding.facade == Facade::Piers) {
        // Splits the height into three tiers: 30 storeys become 20, then 6, then 5. The + 1 keeps
        // the top tier from having none. The loop draws two tiers and sets up the next, so the
        // last is drawn after it.
        mass.storeys = storeys * 2 / 3;
        for (const int more : {storeys / 5, storeys / 7 + 1}) {
            AddMass(scenery, mass, Range::Horizon);
            AddCornice(scenery, mass, mass.tint, 1.4f, Range::Horizon);
            mass = mass.SetBack(3.6f, more);
        }
        AddMass(scenery, mass, Range::Horizon);
        std::vector<Vec3> eaves;
        for (const Vec2& corner : Rectangle(middle, mass.size)) eaves.push_back(Lift(corner, mass.Top()));
        // The upper ring is one point four times over, to match the four eaves, and so the loft
        // closes into a pyramid 13 m high.
        scenery.Draw(Surface::Plain, Range::Horizon, kCopper)
            .Loft({eaves, std::vector(4, Lift(middle, mass.Top() + 13))});
        return;
    }
    const float shape = rng.Range(0.0f, 1.0f);
    // About 22% of these towers are oval, 33% chamfered and the rest plain boxes. The oval's radii
    // are 0.54 of the size, not half, so a 30 m tower is 32.4 m across.
    if (shape < 0.22f) {
        AddStoreys(scenery, Oval(middle, mass.size * 0.54f, 14), mass, Range::Horizon);
    } else if (shape < 0.55f) {
        AddStoreys(scenery, Chamfered(mass, 5), mass, Range::Horizon);
    } else {
        AddMass(scenery, mass, Range::Horizon);
        AddCornice(scenery, mass, rng.Chance(0.5f) ? Glowing(0xFFE2A8) : kSteel, 1.2f, Range::Horizon);
    }
    const Mass penthouse = mass.SetBack(6.5f, rng.Range(2, 5));
    AddMass(scenery, penthouse, Range::Horizon);
    if (rng.Chance(0.5f)) AddMast(scenery, Lift(middle, penthouse.Top()), rng.Range(14.0f, 28.0f));
}

void AddSpire(SceneryBuilder& scenery) {
    Mass mass{kSpire, {52, 52}, 0, 26, Facade::CurtainWall, Color::Hex(0xFFE6C4)};
    // These are the storeys of the tier to come, so with the 26 above the tiers have 26, 16, 10
    // and 6. The closing 0 only moves the mass up, for the mast to stand on.
    for (const int storeys : {16, 10, 6, 0}) {
        const float cut = mass.size.x / 5;
        AddStoreys(scenery, Chamfered(mass, cut), mass, Range::Horizon);
        // The negative set-back makes the glowing band wider than the tier, so that it stands out
        // from the wall and is not hidden in it.
        scenery.Draw(Surface::Plain, Range::Horizon, Glowing(0xFFB45C))
            .Extrude(Chamfered(mass.SetBack(-0.5f, 0), cut), mass.Top() - 0.5f, mass.Top() + 1.8f, kAllFaces);
        mass = mass.SetBack(5.5f, storeys);
    }
    AddMast(scenery, Lift(kSpire, mass.Top()), 55);
}

} // namespace

void AddDowntownFrontage(SceneryBuilder& scenery, std::span<const Vec2> line) {
    LineWithLots(scenery, line, 26, AddPodium);
}

void AddTowers(SceneryBuilder& scenery, const Block& block) {
    constexpr float kFromMiddle = 23; // m
    // 1.15 beside the spire, 0.65 at 325 m from it and 0.15 at 650 m. AddTower multiplies its
    // storeys by this.
    const float stature = 1.15f - glm::distance(block.middle, kSpire) / 650;
    if (Contains(block.building_line, kSpire)) {
        AddSpire(scenery);
        for (const float side : {-78.0f, 78.0f}) AddTower(scenery, kSpire + Vec2{side, 0}, stature);
        return;
    }
    // The two towers stand at opposite corners of a square round the middle, 46 m apart along both
    // axes, which leaves at least 10 m between towers up to 36 m wide. A third may take a corner
    // of the other diagonal.
    const Vec2 diagonal{scenery.rng.Chance(0.5f) ? kFromMiddle : -kFromMiddle, kFromMiddle};
    AddTower(scenery, block.middle + diagonal, stature);
    AddTower(scenery, block.middle - diagonal, stature);
    if (scenery.rng.Chance(0.5f)) AddTower(scenery, block.middle + RightOf(diagonal), stature * 0.65f);
}

} // namespace sidestreet::content::city

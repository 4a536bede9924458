/*
 * Lines a street with town houses: LineWithLots hands every lot to AddTownHouse, which stacks a
 * ground floor, upper floors and a cornice, then closes the top. A corner lot ends there with a
 * turret; the others go on to a pitched roof, a chimney and perhaps dormers and a sign. Materials,
 * colours and details come from the scenery's one random generator, so an added or removed draw
 * changes what the later houses look like.
 */
#include "content/city/districts/districts.h"
#include "content/city/scenery/building_kit.h"
#include "content/city/scenery/props.h"

namespace sidestreet::content::city {
namespace {

constexpr std::uint32_t kWashes[] = {0xF5C97A, 0xF2A98A, 0xF7E6C4, 0xA9CDB4, 0xE88F76, 0xB4C8E6, 0xF5D9A0};
constexpr std::uint32_t kRoofs[] = {0xC4623C, 0xB0503A, 0xD17A4A, 0x5F687A};
constexpr Color kBrickwork = Color::Hex(0xAE6650);
constexpr float kDepth = 11; // m

// The middle sits one radius behind z = 0, so the turret reaches the street line without crossing
// it: a mass 13 m wide gives a radius of 5.98 m.
void AddTurret(SceneryBuilder& scenery, const Mass& mass, Color tiles) {
    const float radius = mass.size.x * 0.46f;
    MeshBuilder& mesh = scenery.Draw(Surface::RoofTiles, Range::Far, tiles, {{}, {6, 2}}).Push({0, mass.Top(), radius});
    mesh.Lathe({{radius, 0}, {radius * 0.8f, 3.4f}, {radius * 0.3f, 5.8f}, {0, 10}}, 8, 20);
    mesh.Pop();
}

void AddDormers(SceneryBuilder& scenery, const Mass& mass, Color tiles) {
    for (const float side : {-0.25f, 0.25f}) {
        // The box runs from z = 0.6 to 3.4 and leaves out the face that points into the roof. The
        // window lies at z = 0.55, 5 cm proud of the wall.
        const Vec3 base{side * mass.size.x, mass.Top() + 0.6f, 2};
        scenery.Box(Range::Near, kCream, base, {1.7f, 1.9f, 2.8f}, kSideFaces & ~kFrontFace);
        scenery.Box(Range::Near, tiles, base + kUp * 1.9f, {2.1f, 0.25f, 3.2f}, kAllFaces & ~kFrontFace);
        scenery.Panel(Surface::Plain, Range::Near, {}, base + Vec3{0, 0.45f, -1.45f}, {1.1f, 1.2f},
                      scenery.rng.Chance(0.3f) ? Glowing(0xFFD07A) : Color::Hex(0x3A4A63));
    }
}

void AddTownHouse(SceneryBuilder& scenery, const Lot& lot) {
    Rng& rng = scenery.rng;
    Mass mass =
        UpperFloors(lot, kDepth, lot.corner ? 3 : rng.Range(1, 4), Facade::Stucco, Color::Hex(rng.Pick(kWashes)));
    // One roll decides between three finishes: 28% brick, 17% ashlar, and the remaining 55% keep
    // the stucco and its wash. A roll of 0.4 gives ashlar, with the wash drawn 70% of the way to
    // cream.
    if (const float style = rng.Range(0.0f, 1.0f); style < 0.28f) {
        mass.facade = Facade::Brick;
        mass.tint = Color::Grey(rng.Range(0.82f, 1.0f));
    } else if (style < 0.45f) {
        mass.facade = Facade::Ashlar;
        mass.tint = Lerp(mass.tint, kCream, 0.7f);
    }
    const bool shop = lot.corner || rng.Chance(0.55f);
    const Color tiles = Color::Hex(rng.Pick(kRoofs));
    AddGroundFloor(scenery, lot, shop ? Premises::Shop : Premises::House, 0.55f);
    AddMass(scenery, mass);
    AddCornice(scenery, mass, kCream, 0.5f, Range::Near);
    // Leaves before the roof, chimney and sign, so a corner shop has no hanging sign.
    if (lot.corner) return AddTurret(scenery, mass, rng.Chance(0.5f) ? kCopper : tiles);

    const bool gable_to_street = rng.Chance(0.3f);
    // A brick mass carries only a grey tint, so its plain gables need the brick colour multiplied
    // in.
    const Color gables = mass.facade == Facade::Brick ? kBrickwork * mass.tint : mass.tint.Shaded(0.94f);
    AddPitchedRoof(scenery, mass, rng.Range(4.2f, 5.6f), tiles, gables, gable_to_street);
    if (gable_to_street) {
        // Frame and pane stand 3 cm and 7 cm before the wall, so neither flickers against the
        // surface behind it.
        scenery.Panel(Surface::Plain, Range::Near, {}, {0, mass.Top() + 1, -0.03f}, {1.7f, 1.9f}, kWhite);
        scenery.Panel(Surface::Plain, Range::Near, {}, {0, mass.Top() + 1.2f, -0.07f}, {1.3f, 1.5f},
                      Color::Hex(0x3A4A63));
    } else if (rng.Chance(0.5f)) {
        AddDormers(scenery, mass, tiles);
    }
    scenery.Box(Range::Middle, kBrickwork, {lot.width / 2 - 0.8f, mass.Top(), kDepth * 0.4f}, {0.9f, 6.2f, 1.6f},
                kSideFaces);
    if (shop && rng.Chance(0.4f)) AddHangingSign(scenery, lot);
}

} // namespace

void AddOldQuarterFrontage(SceneryBuilder& scenery, std::span<const Vec2> line) {
    LineWithLots(scenery, line, 13, AddTownHouse);
}

} // namespace sidestreet::content::city

/*
 * Builds the seafront: LineWithLots hands every lot to AddResort, which picks a pastel tint and
 * either a tall hotel or a low house. Both start with a row of shops and stack the rest from
 * kShopFrontHeight up.
 */
#include "content/city/districts/districts.h"
#include "content/city/scenery/building_kit.h"
#include "content/city/scenery/props.h"

namespace sidestreet::content::city {
namespace {

constexpr std::uint32_t kPastels[] = {0xFFFFFF, 0xFFC4CE, 0xB4EEE0, 0xFFE9B0, 0xBFDCFF, 0xFFD0B0, 0xFFFFFF};
constexpr std::uint32_t kNeon[] = {0xFF6FB0, 0x5CF0E6, 0xFFC45C};

/// A tall slab that stands back on a terrace.
void AddHotel(SceneryBuilder& scenery, const Lot& lot, Color tint) {
    Rng& rng = scenery.rng;
    AddGroundFloor(scenery, lot, Premises::Shop, 0.4f);
    // The terrace runs from z = -0.4 to 19.6, a little over the street, and is 1 m thick, so the
    // slab above starts at kShopFrontHeight + 1. The slab's front is at z = 4.5, which leaves room
    // for the parasol at z = 2.
    scenery.Box(Range::Far, kWhite, {0, kShopFrontHeight, 9.6f}, {lot.width, 1, 20}, kAllFaces);
    const Mass slab{{0, 12}, {lot.width - 5, 15}, kShopFrontHeight + 1, rng.Range(5, 12), Facade::Balconies, tint};
    AddMass(scenery, slab, Range::Horizon);
    AddCornice(scenery, slab, kWhite, 0.8f, Range::Far);
    if (rng.Chance(0.6f))
        AddBanner(scenery, Nth(Banner::Hotel, rng.Range(0, kHotelCount)), {0, slab.Top() + 1, slab.Front()},
                  slab.size.x);
    scenery.Place(GetProps().parasol, {{lot.width * rng.Range(-0.3f, 0.3f), 2}}, 1, slab.base);
}

/// Low and streamlined, with a stepped fin up its middle.
void AddSeasideHouse(SceneryBuilder& scenery, const Lot& lot, Color tint) {
    Rng& rng = scenery.rng;
    const Mass mass = UpperFloors(lot, 14, rng.Range(1, 4), Facade::Seaside, tint);
    const Color neon = Glowing(rng.Pick(kNeon));
    AddGroundFloor(scenery, lot, Premises::Shop, 0.5f);
    AddMass(scenery, mass);
    AddCornice(scenery, mass, kWhite, 0.9f);
    scenery.Box(Range::Middle, neon, {0, kShopFrontHeight, -0.15f}, {lot.width, 0.16f, 0.3f}, kBackFace | kBottomFace);
    // A billboard takes the place of the fin, so the house ends here.
    if (rng.Chance(0.22f)) return AddBillboard(scenery, {0, mass.Top(), 1.5f}, std::min(lot.width, 12.0f));
    const float height = mass.Top() - mass.base;
    // Three nested pieces, each narrower and further forward than the last. White rises 2.2 m
    // above the roof and the tinted core 4.2 m; the neon ends 0.8 m below the core's top.
    scenery.Box(Range::Middle, kWhite, {0, mass.base, 0.6f}, {3.4f, height + 2.2f, 2});
    scenery.Box(Range::Middle, tint, {0, mass.base, 0.2f}, {1.3f, height + 4.2f, 2.4f});
    scenery.Box(Range::Middle, neon, {0, mass.base + 1, -1.1f}, {0.25f, height + 2.4f, 0.25f}, kSideFaces);
}

void AddResort(SceneryBuilder& scenery, const Lot& lot) {
    // A hotel needs more than 22 m, and then comes up 40% of the time. Narrower lots make no draw
    // for it.
    const bool hotel = lot.width > 22 && scenery.rng.Chance(0.4f);
    (hotel ? AddHotel : AddSeasideHouse)(scenery, lot, Color::Hex(scenery.rng.Pick(kPastels)));
}

} // namespace

void AddWaterfrontFrontage(SceneryBuilder& scenery, std::span<const Vec2> line) {
    LineWithLots(scenery, line, 25, AddResort);
}

} // namespace sidestreet::content::city

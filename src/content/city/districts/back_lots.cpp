#include "content/city/districts/districts.h"
#include "content/city/scenery/props.h"
#include "content/city/scenery/streets.h"

namespace sidestreet::content::city {
namespace {

constexpr float kPlot = 15;       // m between the middles of the things that stand in a court
constexpr float kTowerReach = 46; // m from the middle of a block downtown that its towers may fill
constexpr Color kPoolWater = Color::Hex(0x38C6D9);
constexpr Color kYard = Color::Hex(0x8F8C86);

/// How deep the buildings along a block's streets reach into it, or 0 where nothing but the ground is added.
float FrontageDepth(District district) {
    switch (district) {
        case District::Downtown:
            return 21;
        case District::OldQuarter:
            return 13;
        case District::Waterfront:
            return 22;
        case District::Docks:
            break;
    }
    return 0;
}

Color CourtTint(const Block& block) {
    if (block.district == District::Docks || block.use == BlockUse::ContainerYard) return kYard;
    return PavingOf(block.district).Shaded(0.86f);
}

/// A bed of grass raised on a low border, with a tree unless the court is too cramped for one.
void AddLawn(SceneryBuilder& scenery, Rng& rng, Vec2 at, float size, const std::vector<Prop>& trees,
             float tree_chance) {
    constexpr float kRaised = 0.18f; // m
    scenery.Box(Range::Middle, kCream.Shaded(0.92f), Lift(at), {size, kRaised, size}, kSideFaces);
    scenery.Ground(Surface::Mottle, Range::Far, kLawn.Shaded(rng.Range(0.85f, 1.05f)),
                   Triangulate(Rectangle(at, Vec2{size})), kRaised);
    if (!rng.Chance(tree_chance)) return;
    // Solid like the park's, for the photo camera to keep out of, but firm: a block's own merged trees cannot fall.
    Prop tree = rng.Pick(trees);
    if (tree.footing) tree.footing->mass = 0;
    scenery.Place(tree, {at, Bearing(rng.Range(0.0f, 360.0f))}, rng.Range(0.9f, 1.3f), kRaised);
}

/// A hut with a tiled roof at the end of a garden.
void AddShed(SceneryBuilder& scenery, Rng& rng, Vec2 at) {
    const Vec3 size{rng.Range(3.0f, 4.5f), 2.4f, rng.Range(2.5f, 3.5f)};
    scenery.Box(Range::Far, Color::Hex(rng.Chance(0.5f) ? 0xB48A64 : 0xD9CBB0), Lift(at), size);
    MeshBuilder& roof = scenery.Draw(Surface::RoofTiles, Range::Far, Color::Hex(0xB0503A), {{}, {1, 1}});
    const float half = size.z / 2 + 0.3f, x = size.x / 2 + 0.3f;
    roof.Quad(Lift(at + Vec2{-x, -half}, size.y), Lift(at + Vec2{-x, 0}, size.y + 1.1f),
              Lift(at + Vec2{x, 0}, size.y + 1.1f), Lift(at + Vec2{x, -half}, size.y));
    roof.Quad(Lift(at + Vec2{x, half}, size.y), Lift(at + Vec2{x, 0}, size.y + 1.1f),
              Lift(at + Vec2{-x, 0}, size.y + 1.1f), Lift(at + Vec2{-x, half}, size.y));
}

/// A hotel's pool in its court, with a stone rim and loungers along one side.
void AddPool(SceneryBuilder& scenery, Rng& rng, Vec2 at) {
    constexpr float kRim = 0.9f, kRimHeight = 0.25f;
    const Vec2 water{rng.Range(8.0f, 11.0f), rng.Range(4.5f, 6.0f)};
    const Vec2 half = water / 2.0f + kRim / 2;
    for (const float side : {-1.0f, 1.0f}) {
        scenery.Box(Range::Middle, kCream, Lift(at + Vec2{0, side * half.y}), {water.x + 2 * kRim, kRimHeight, kRim});
        scenery.Box(Range::Middle, kCream, Lift(at + Vec2{side * half.x, 0}), {kRim, kRimHeight, water.y});
    }
    scenery.Ground(Surface::Water, Range::Far, kPoolWater, Triangulate(Rectangle(at, water)), kRimHeight - 0.1f);
    for (float x = -water.x / 2 + 1; x < water.x / 2; x += 2.2f)
        scenery.Box(Range::Near, kWhite, Lift(at + Vec2{x, half.y + 1.6f}), {0.8f, 0.3f, 1.9f}, kStandingFaces);
}

/// Painted bays where the offices park behind their lobbies.
void PaintParking(SceneryBuilder& scenery, Vec2 at) {
    constexpr float kBay = 2.6f, kLength = 5;
    for (float x = -2 * kBay; x <= 2 * kBay; x += kBay) {
        const Station bay{at + Vec2{x, -kLength / 2}};
        PaintStripe(scenery, std::array{bay, bay.Shifted(0, kLength)}, 0, 0.14f, kWhitePaint, Range::Near);
    }
}

void Furnish(SceneryBuilder& scenery, Rng& rng, District district, Vec2 at) {
    const float use = rng.Range(0.0f, 1.0f);
    switch (district) {
        case District::OldQuarter:
            if (use < 0.5f) return AddLawn(scenery, rng, at, rng.Range(8.0f, 12.0f), GetProps().autumn_trees, 0.6f);
            if (use < 0.7f) return AddShed(scenery, rng, at);
            return;
        case District::Waterfront:
            if (use < 0.2f) return AddPool(scenery, rng, at);
            if (use < 0.6f) return AddLawn(scenery, rng, at, rng.Range(7.0f, 10.0f), GetProps().palms, 0.7f);
            return;
        case District::Downtown:
            if (use < 0.35f) return AddLawn(scenery, rng, at, 6, GetProps().green_trees, 0.8f);
            if (use < 0.75f) return PaintParking(scenery, at);
            return;
        case District::Docks:
            return;
    }
}

} // namespace

void AddBackLots(SceneryBuilder& scenery, const Block& block) {
    scenery.SetFrame();
    scenery.Ground(PavementOf(block.district), kPavementRange, CourtTint(block), Triangulate(block.building_line));
    const float depth = FrontageDepth(block.district);
    if (depth == 0 || block.use != BlockUse::Buildings) return;
    // A court of its own, so that what stands in it leaves the rest of the city as it was.
    Rng rng{static_cast<std::uint64_t>(std::lround(block.middle.x * 1009 + block.middle.y * 7 + 100000))};
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec2& corner : block.building_line) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    for (float x = low.x + kPlot / 2; x < high.x; x += kPlot) {
        for (float z = low.y + kPlot / 2; z < high.y; z += kPlot) {
            const Vec2 at{x, z};
            const bool cramped = block.district == District::Downtown && glm::distance(at, block.middle) < kTowerReach;
            if (cramped || !Contains(block.building_line, at) ||
                DistanceToEdge(block.building_line, at) < depth + kPlot / 2)
                continue;
            Furnish(scenery, rng, block.district, at + Vec2{rng.Range(-2.0f, 2.0f), rng.Range(-2.0f, 2.0f)});
        }
    }
}

} // namespace sidestreet::content::city

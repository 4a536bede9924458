/*
 * Sets out what stands along a road and at a finish, all through one SceneryBuilder. The walk
 * along a way moves the builder's frame from slot to slot on the kerb, and the district and slot
 * number decide what goes there; what the way needs once follows after. Positions are read in the
 * frame last set, so a step must set or clear it first. Apart from the dockside freight, random
 * choices share the builder's generator, so one draw more or less changes those that follow.
 */
#include "content/city/scenery/props.h"
#include "content/city/scenery/streets.h"
#include "content/city/textures/signs.h"

namespace sidestreet::content::city {
namespace {

constexpr float kSpacing = 14; // m between one thing on the pavement and the next
constexpr Vec2 kTowardRoad{-1, 0};

bool NearFinish(Vec2 point) {
    return std::ranges::any_of(kFinishLines,
                               [&](Vec2 line) { return glm::distance(line, point) < kFinishTaperLength - 6; });
}

// Null means that the district has no trees, which Furnish tests before it picks. The list still
// belongs to the props.
const std::vector<Prop>* TreesOf(District district) {
    const Props& props = GetProps();
    switch (district) {
        case District::Downtown:
            return &props.green_trees;
        case District::OldQuarter:
            return &props.autumn_trees;
        case District::Waterfront:
            return &props.palms;
        case District::Docks:
            break;
    }
    return nullptr;
}

/// Freight that waits by the wall for the next lorry. It draws on a generator of its own, seeded by the place, so
/// that the rest of the city comes out as it always has.
void AddDockside(SceneryBuilder& scenery, std::uint64_t place) {
    const Props& props = GetProps();
    Rng rng(place);
    const float use = rng.Range(0.0f, 1.0f);
    const Station by_wall{{rng.Range(3.8f, 4.4f), rng.Range(-3.0f, 3.0f)}, Bearing(rng.Range(0.0f, 360.0f))};
    if (use < 0.25f) {
        scenery.Place(props.oil_drums, by_wall);
    } else if (use < 0.5f) {
        scenery.Place(props.pallets, {by_wall.at, rng.Chance(0.5f) ? Vec2{0, 1} : Vec2{0, -1}});
    } else if (use < 0.58f) {
        scenery.Place(props.forklift, {by_wall.at, rng.Chance(0.5f) ? Vec2{0, 1} : Vec2{0, -1}});
    }
}

/// The frame stands on the kerb and looks along the road.
void Furnish(SceneryBuilder& scenery, District district, int way, int slot) {
    const Props& props = GetProps();
    Rng& rng = scenery.rng;
    const std::vector<Prop>* trees = TreesOf(district);
    // Downtown, slots 0, 2 and 4 get lamps; elsewhere 0, 3 and 6. The other slots go down the
    // chain below.
    const bool lamp = slot % (district == District::Downtown ? 2 : 3) == 0;
    if (lamp) {
        scenery.Place(district == District::OldQuarter ? props.lantern : props.street_lamp, {{1, 0}, kTowardRoad});
        if (rng.Chance(0.4f)) scenery.Place(props.hydrant_and_bin, {{1.1f, 2.5f}, kTowardRoad});
    } else if (trees && rng.Chance(district == District::Waterfront ? 0.92f : 0.7f)) {
        scenery.Place(rng.Pick(*trees), {{1.9f, 0}, Bearing(rng.Range(0.0f, 360.0f))}, rng.Range(0.8f, 1.1f));
        scenery.Ground(Surface::RoadPaint, Range::Near, Color::Hex(0x3E3128),
                       Triangulate(Rectangle({1.9f, 0}, Vec2{1.6f})));
        if (rng.Chance(0.3f)) scenery.Place(props.bench, {{2.4f, 4}, kTowardRoad});
    } else if (trees && rng.Chance(0.3f)) {
        scenery.Place(props.bus_shelter, {{3.4f, 0}, kTowardRoad});
    } else if (district == District::Docks) {
        // The slot fills the low 16 bits and the way those above, so way 3, slot 5 seeds 196613.
        // Seeds stay distinct while slots are under 65536.
        AddDockside(scenery, static_cast<std::uint64_t>(way) << 16 | static_cast<std::uint64_t>(slot));
    }
}

/// Each face names the district that its readers are heading for.
void AddDirectionSign(SceneryBuilder& scenery, const Station& place, float half_width) {
    // Indexed by the value of District, so the order must follow that enum.
    constexpr Banner kSigns[] = {Banner::ToDowntown, Banner::ToOldQuarter, Banner::ToDocks, Banner::ToWaterfront};
    const Station board = place.Shifted(half_width / 2 + 1);
    scenery.SetFrame(board);
    scenery.Box(Range::Middle, kSteel, {half_width / 2, 0, 0}, {0.45f, 8.6f, 0.45f});
    scenery.AddSolid(Rectangle({half_width / 2, 0}, Vec2{0.45f}), 0.45f, 8.6f);
    scenery.AddSolid(Rectangle({half_width / 2, 0}, Vec2{0.45f}), 0.45f, 8.6f);
    scenery.Box(Range::Middle, kSteel, {0, 6.9f, 0}, {half_width, 1.7f, 0.25f}, kAllFaces);
    for (const Station& face : {board, board.Reversed()}) {
        // The sample is measured from the city's origin, not from the sign: 200 m out along the
        // face's heading, and a metre to its right so that it lies off the line through the
        // centre.
        const District ahead = DistrictAt(face.heading * 200.0f + RightOf(face.heading));
        scenery.SetFrame(face);
        scenery.Panel(Surface::Signs, Range::Middle, BannerUv(kSigns[static_cast<int>(ahead)]), {0, 7, -0.2f},
                      {half_width - 0.6f, 1.5f});
    }
}

/// A string of pennants from wall to wall, where the street has houses on both sides.
void AddBunting(SceneryBuilder& scenery, const RoadGraph& graph, const Station& place, float half_span) {
    constexpr int kPennants = 26;
    constexpr std::uint32_t kColors[] = {0xF0506A, 0xFFC83A, 0x3FA8D9, 0xFFF4DC};
    for (const Block& block : graph.blocks) {
        if (IsOpen(block.use) && DistanceToEdge(block.building_line, place.at) < half_span + 1) return;
    }
    // Pennant 0 gives a share of -1, 13 gives 0 and 26 gives 1, so the string hangs at 7.6 m by
    // the walls and 6.2 m in the middle. It takes fractions because a tip lies at i + 0.5.
    const auto along = [&](float pennant) {
        const float share = 2 * pennant / kPennants - 1;
        return Vec3{share * half_span, 6.2f + 1.4f * share * share, 0};
    };
    for (const Station& face : {place, place.Reversed()}) {
        scenery.SetFrame(face);
        for (int i = 0; i < kPennants; ++i) {
            scenery.Draw(Surface::Plain, Range::Near, Color::Hex(kColors[i % std::size(kColors)], 0.6f))
                .Triangle(along(i), along(i + 1), along(i + 0.5f) - kUp * 0.85f);
        }
    }
}

// Walls follow the points in order, with none from the last back to the first. Neighbouring points
// must differ, as a wall's direction comes from their difference.
void AddBarrier(SceneryBuilder& scenery, const std::vector<Vec2>& face) {
    constexpr float kHeight = 1.25f;
    constexpr float kPanel = 8; // m for one run of chevrons
    for (size_t i = 1; i < face.size(); ++i) {
        const float length = glm::distance(face[i - 1], face[i]);
        // A 20 m edge gets 3 panels, centred at -6.67, 0 and 6.67 m and 6.47 m wide, which leaves
        // 0.2 m between them.
        const float panels = std::ceil(length / kPanel);
        scenery.SetFrame({(face[i - 1] + face[i]) / 2.0f, RightOf(Normalized(face[i] - face[i - 1]))});
        scenery.Box(Range::Middle, kCream, {0, 0, 0.3f}, {length, kHeight, 0.5f});
        for (float panel = 0.5f; panel < panels; ++panel) {
            scenery.Panel(Surface::Signs, Range::Middle, BannerUv(i == 2 ? Banner::Chevrons : Banner::StreetRace),
                          {length * (panel / panels - 0.5f), 0.15f, 0}, {length / panels - 0.2f, kHeight - 0.3f});
        }
    }
    scenery.SetFrame();
    scenery.Ground(Surface::Mottle, Range::Middle, Color::Hex(0x5E9444), Triangulate(face), kHeight - 0.2f);
}

} // namespace

void AddStreetFurniture(SceneryBuilder& scenery, const RoadGraph& graph, int index, District district) {
    const Way& way = graph.ways[index];
    const float first = way.begin + 6;
    const float length = way.end - 8 - first;
    // A stretch of 100 m rounds to 7 gaps of 14.3 m, and both ends count, so it has 8 places. The
    // minimum of one keeps the division below from zero.
    const int slots = std::max(1, static_cast<int>(std::round(length / kSpacing)));
    for (int slot = 0; slot <= slots; ++slot) {
        const Station place = way.centre.At(first + length * slot / slots);
        scenery.SetFrame(place.Shifted(way.HalfWidth()));
        if (!NearFinish(place.at)) Furnish(scenery, district, index, slot);
    }
    if (way.kind == RoadKind::Roundabout) return;
    // The draw comes last, so that only streets of the old quarter use up a random number here.
    if (district == District::OldQuarter && way.kind == RoadKind::Street && scenery.rng.Chance(0.7f)) {
        AddBunting(scenery, graph, way.centre.At(first + length / 5), way.HalfWidth() + kPavementWidth);
    }

    const Junction& ahead = graph.junctions[way.to];
    if (glm::length(ahead.at) < kRoundaboutRadius + 1) {
        AddDirectionSign(scenery, way.centre.At(way.end - 12), way.HalfWidth());
    } else if (ahead.exits.size() > 3 || way.kind == RoadKind::Avenue) {
        scenery.SetFrame();
        scenery.Place(GetProps().traffic_light, way.sections.back().Shifted(way.HalfWidth() + 1).Reversed());
    }
}

void AddFinishLine(SceneryBuilder& scenery, const Station& line) {
    constexpr float kSquare = 1; // m
    constexpr float kClearance = 7.2f;
    // A pass builds half the gantry, from the middle out to its own post, and the turned frame
    // supplies the other half.
    for (const Station& side : {line, line.Reversed()}) {
        AddBarrier(scenery, FinishBarrier(side));
        scenery.SetFrame(side);
        scenery.Box(Range::Far, kSteel, {kFinishHalfWidth + 1, 0, 0}, {0.9f, kClearance + 2.2f, 0.9f});
        scenery.Box(Range::Far, kSteel, {kFinishHalfWidth / 2 + 0.3f, kClearance, 0},
                    {kFinishHalfWidth + 0.6f, 2, 0.6f}, kAllFaces);
        scenery.Panel(Surface::Signs, Range::Far, BannerUv(Banner::StreetRace), {0, kClearance, -0.4f}, {16, 2});
        for (int square = -8; square < 8; ++square) {
            // In C++ -7 % 2 is -1, so comparing with 0 darkens negative odd squares too. Square 0
            // backs onto square -1 of the turned pass, so white meets dark across the line.
            const Color color = square % 2 == 0 ? kWhite : Color::Grey(0.08f);
            scenery.Ground(Surface::RoadPaint, Range::Near, color,
                           Triangulate(Rectangle(Vec2{square + 0.5f, 0.5f} * kSquare, Vec2{kSquare})), 0.004f);
        }
    }
    scenery.SetFrame();
}

} // namespace sidestreet::content::city

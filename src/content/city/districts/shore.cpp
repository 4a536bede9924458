/*
 * Builds the sea and the edge of the land along it. AddShore turns each pair of neighbouring kerb
 * points into an Edge, lays water from it to the horizon and then adds a profile that depends on
 * the district: a beach at the waterfront, a quay elsewhere, with a railing at the docks. Fewer
 * than two points build nothing.
 */
#include "content/city/districts/districts.h"
#include "content/city/scenery/props.h"

namespace sidestreet::content::city {
namespace {

constexpr float kSeaReach = 2600; // m from the origin: past the far plane from anywhere photo mode can fly
constexpr float kBeachWidth = 24;
constexpr Color kSand = Color::Hex(0xF5DCA8);

struct Edge {
    Station from; // on the building line, which has the shore on its right
    Station to;

    /// A strip between two points of the shore's profile, each as (metres out, height).
    void Strip(SceneryBuilder& scenery, Color color, Vec2 inner, Vec2 outer) const {
        // The texture repeats every 22 m in both directions. Each end is offset along its own
        // heading, which the next edge shares, so strips meet at a bend without a gap.
        const Vec2 size{outer.x - inner.x, glm::distance(from.at, to.at)};
        scenery.Draw(Surface::Mottle, Range::Horizon, color, {{}, size / 22.0f})
            .Quad(Lift(from.Offset(inner.x), inner.y), Lift(to.Offset(inner.x), inner.y),
                  Lift(to.Offset(outer.x), outer.y), Lift(from.Offset(outer.x), outer.y));
    }
};

void AddRailing(SceneryBuilder& scenery, const Edge& edge, Color color) {
    constexpr float kPlinth = 0.35f;
    constexpr float kBay = 2.2f;
    const float length = glm::distance(edge.from.at, edge.to.at);
    // Puts the origin in the middle of the edge with z towards the shore. The frame has to be
    // reset at the end, because the strips that follow are given in world coordinates.
    scenery.SetFrame({(edge.from.at + edge.to.at) / 2.0f, RightOf(Normalized(edge.to.at - edge.from.at))});
    scenery.Box(Range::Far, kCream, {0, 0, 0.25f}, {length, kPlinth, 0.5f}, kBackFace | kTopFace);
    // Rounds up to whole bays so that the pattern is not cut at a post: 10 m gives 5 bays of 2 m.
    scenery.Panel(Surface::Railing, Range::Middle, {{0, 0.02f}, {std::ceil(length / kBay), 0.98f}}, {0, kPlinth, 0.2f},
                  {length, 0.85f}, color);
    scenery.SetFrame();
}

void AddBeach(SceneryBuilder& scenery, const Edge& edge) {
    Rng& rng = scenery.rng;
    AddRailing(scenery, edge, kWhite);
    // Dry sand, wet sand and foam share their end points, so the profile has no steps. The foam
    // ends 3 cm above the sea, which keeps it from flickering against the water.
    edge.Strip(scenery, kSand, {0, 0}, {kBeachWidth - 6, -0.5f});
    edge.Strip(scenery, kSand.Shaded(0.8f), {kBeachWidth - 6, -0.5f}, {kBeachWidth, kSeaLevel + 0.1f});
    edge.Strip(scenery, kWhite, {kBeachWidth, kSeaLevel + 0.1f}, {kBeachWidth + 2.5f, kSeaLevel + 0.03f});
    for (float along = rng.Range(0.0f, 20.0f); along < glm::distance(edge.from.at, edge.to.at); along += 20) {
        scenery.Place(GetProps().parasol, edge.from.Shifted(rng.Range(6.0f, 15.0f), along), 1, -0.4f);
        // Skips only the boat; the parasol above is already placed.
        if (!rng.Chance(0.22f)) continue;
        const Station mooring{edge.from.Offset(rng.Range(70.0f, 260.0f), along), Bearing(rng.Range(100.0f, 170.0f))};
        scenery.Place(GetProps().sailing_boat, mooring, rng.Range(0.9f, 1.4f), kSeaLevel);
    }
}

} // namespace

void AddShore(SceneryBuilder& scenery, const std::vector<KerbPoint>& kerb, District district) {
    for (size_t i = 1; i < kerb.size(); ++i) {
        const Edge edge{{kerb[i - 1].wall, kerb[i - 1].kerb.heading}, {kerb[i].wall, kerb[i].kerb.heading}};
        const Vec2 a = edge.from.at;
        const Vec2 b = edge.to.at;
        // Two triangles join the edge to the points 2600 m out in the directions of its ends.
        // Neighbouring edges use the same direction at their common corner, so the sheets meet
        // exactly.
        const Triangle sea[] = {{a, b, Normalized(b) * kSeaReach},
                                {a, Normalized(b) * kSeaReach, Normalized(a) * kSeaReach}};
        scenery.Ground(Surface::Water, Range::Horizon, kSea, sea, kSeaLevel);
        if (district == District::Waterfront) {
            AddBeach(scenery, edge);
            continue;
        }
        if (district == District::Docks) AddRailing(scenery, edge, Color::Hex(0xF5B52A));
        edge.Strip(scenery, kConcrete.Shaded(0.85f), {0, 0}, {kQuayWidth, 0});
        // Leans out by 0.1 m, since a strip with no width would have no texture across it.
        edge.Strip(scenery, kConcrete.Shaded(0.5f), {kQuayWidth, 0}, {kQuayWidth + 0.1f, kSeaLevel});
    }
}

} // namespace sidestreet::content::city

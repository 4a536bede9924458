#include "content/cars/bodywork/hull.h"

#include <algorithm>
#include <cmath>

// The walls are rings that run from the middle of the nose round the flank to the middle of the tail. The deck fills
// the top ring with a grid whose front, side and rear edges are that ring's own points, so the two share every vertex.
namespace sidestreet::content::bodywork {
namespace {

constexpr int kSillTier = 1, kLowerCreaseTier = 2, kDoorTier = 3, kShoulderTier = 5, kTopTier = kTierCount - 1;
constexpr float kRidgeFrom = 0.4f, kRidgeTo = 0.5f; // shares of the half width

struct Sampling {
    std::vector<float> across;           // the columns of an end, as shares of the half width
    std::vector<float> corner;           // the columns after those, as shares of the way to the flank
    int flank = 0;                       // cells between the two roundings
    std::vector<std::vector<int>> bands; // runs of tiers, with a crease between runs
};

const Sampling& SamplingFor(Detail detail) {
    static const Sampling kFull{
        {0.0f, kRidgeFrom, kRidgeTo, 0.66f, 0.78f, 0.88f},
        {0.22f, 0.46f, 0.72f},
        14,
        {{0, kSillTier}, {kSillTier, 2}, {2, 3, 4, kShoulderTier}, {kShoulderTier, 6, kTopTier}}};
    static const Sampling kFar{{0.0f, 0.55f, 0.86f}, {}, 4, {{0, 2, kShoulderTier}, {kShoulderTier, kTopTier}}};
    return detail == Detail::Full ? kFull : kFar;
}

/// The other coordinate of a point on the unit superellipse.
float Opposite(float value, float squareness) {
    return std::pow(std::max(0.0f, 1.0f - std::pow(value, squareness)), 1.0f / squareness);
}

/// (share of the half width, share of the rounding's length) from an end's centre to its flank.
std::vector<Vec2> EndCurve(const EndDesign& end, const Sampling& sampling) {
    std::vector<Vec2> curve;
    for (const float x : sampling.across) curve.emplace_back(x, Opposite(x, end.squareness));
    const float corner = curve.back().y;
    for (const float share : sampling.corner) {
        const float z = corner * (1.0f - share);
        curve.emplace_back(Opposite(z, end.squareness), z);
    }
    return curve;
}

/// A ring in plan: (share of the half width, z).
std::vector<Vec2> RingPlan(const HullDesign& hull, const Sampling& sampling, int tier) {
    const float front = hull.nose.z - hull.nose.rounding, rear = hull.tail.z + hull.tail.rounding;
    std::vector<Vec2> plan;
    for (const Vec2& point : EndCurve(hull.nose, sampling)) {
        plan.emplace_back(point.x, front + point.y * (hull.nose.rounding - hull.nose.setback[tier]));
    }
    for (int i = 0; i <= sampling.flank; ++i) plan.emplace_back(1.0f, glm::mix(front, rear, 1.0f * i / sampling.flank));
    const std::vector<Vec2> tail = EndCurve(hull.tail, sampling);
    for (auto point = tail.rbegin(); point != tail.rend(); ++point) {
        plan.emplace_back(point->x, rear - point->y * (hull.tail.rounding - hull.tail.setback[tier]));
    }
    return plan;
}

/// 1 in the middle of the doors, falling to 0 at the wheels.
float BetweenWheels(const Design& design, float z) {
    const float reach = design.AxleZ(true) - design.wheels.radius;
    return 1.0f - glm::smoothstep(0.95f * reach, 1.4f * reach, std::abs(z));
}

Row TopRing(const Design& design, const Sampling& sampling) {
    Row ring;
    for (const Vec2& point : RingPlan(design.hull, sampling, kTopTier)) {
        const float x = point.x * (design.hull.half_width(point.y) - design.hull.inset[kTopTier]);
        ring.push_back({.position = {x, DeckHeight(design, x, point.y), point.y}});
    }
    return ring;
}

Row WallRing(const Design& design, const Sampling& sampling, int tier, const Row& top) {
    if (tier == kTopTier) return top;
    const HullDesign& hull = design.hull;
    const std::vector<Vec2> plan = RingPlan(hull, sampling, tier);
    Row ring;
    for (std::size_t column = 0; column < plan.size(); ++column) {
        const float z = plan[column].y;
        float inset = hull.inset[tier], height = hull.heights[tier];
        if (tier == kLowerCreaseTier || tier == kDoorTier) {
            const float weight = BetweenWheels(design, z) * (tier == kDoorTier ? 0.5f : 1.0f);
            const float climb = hull.sweep * weight * (0.3f - z / design.AxleZ(true));
            height += climb;
            // The hollow deepens as the crease climbs, so the ledge below it catches the light evenly.
            inset +=
                hull.scallop * (weight + climb / (hull.heights[kLowerCreaseTier] - hull.heights[kSillTier])) * 0.6f;
        }
        const float y = glm::mix(hull.floor(top[column].position.z), top[column].position.y, height);
        // Light is scarce near the road.
        const float shade = glm::mix(0.66f, 1.0f, glm::smoothstep(0.0f, 0.5f, height));
        ring.push_back({.position = {plan[column].x * (hull.half_width(z) - inset), y, z}, .shade = shade});
    }
    return ring;
}

Grid DeckGrid(const Design& design, const Row& top, int corner) {
    const int last = static_cast<int>(top.size()) - 1;
    const Vec3 front_corner = top[corner].position, rear_corner = top[last - corner].position;
    Grid grid;
    for (int row = corner; row <= last - corner; ++row) {
        const Vec3 side = top[row].position;
        const float along = (side.z - front_corner.z) / (rear_corner.z - front_corner.z);
        Row& line = grid.emplace_back();
        for (int column = 0; column <= corner; ++column) {
            const Vec3 front = top[column].position, rear = top[last - column].position;
            const float x = side.x * glm::mix(front.x / front_corner.x, rear.x / rear_corner.x, along);
            const float z = glm::mix(front.z, rear.z, along);
            line.push_back({.position = {x, DeckHeight(design, x, z), z}});
        }
        line.back().position = side;
    }
    for (int column = 0; column <= corner; ++column) {
        grid.front()[column] = top[column];
        grid.back()[column] = top[last - column];
    }
    SmoothNormals(grid, 1.0f);
    return grid;
}

/// Raises the middle of the hood by a crisp step that fades out toward the nose.
void AddRidgedDeck(Shell& shell, const Design& design, Grid grid) {
    Grid middle, step, outer;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        Row& row = grid[i];
        const float rise = design.hull.hood_ridge * std::min(1.0f, i / 3.0f) *
                           glm::smoothstep(design.cabin.cowl - 0.9f, design.cabin.cowl - 0.4f, row[0].position.z);
        row[0].position.y += rise;
        row[1].position.y += rise;
        middle.emplace_back(row.begin(), row.begin() + 2);
        step.emplace_back(row.begin() + 1, row.begin() + 3);
        outer.emplace_back(row.begin() + 2, row.end());
        const float slope = rise / (row[2].position.x - row[1].position.x);
        step.back()[0].normal = glm::normalize(row[1].normal + kRight * 2.0f * slope);
    }
    for (const Grid& strip : {middle, step, outer}) AddGrid(shell, strip, {.chart = Chart::Top});
}

/// The walls roll over into the deck without an edge.
void ShareNormals(Row& top, const Grid& deck, int corner) {
    const int last = static_cast<int>(top.size()) - 1;
    for (int column = 0; column <= corner; ++column) {
        top[column].normal = deck.front()[column].normal;
        top[last - column].normal = deck.back()[column].normal;
    }
    for (int row = corner; row <= last - corner; ++row) top[row].normal = deck[row - corner].back().normal;
}

} // namespace

float DeckHeight(const Design& design, float x, float z) {
    const HullDesign& hull = design.hull;
    const float across = std::min(1.0f, x / (hull.half_width(z) - hull.inset[kTopTier]));
    const float spine = hull.spine(z), edge = hull.edge(z);
    // A crowned deck falls away like a barrel; wings that stand above it rise in a swell and level off.
    constexpr float kCrown = 0.04f;
    const float swell = std::max(0.0f, edge + kCrown - spine);
    return spine + swell * glm::smoothstep(0.35f, 0.92f, across) + (edge - swell - spine) * across * across;
}

float DeckHalfWidth(const Design& design, float z) {
    const HullDesign& hull = design.hull;
    const EndDesign& end = z > 0 ? hull.nose : hull.tail;
    const float into = (std::abs(z) - std::abs(end.z) + end.rounding) / (end.rounding - end.setback[kTopTier]);
    return (hull.half_width(z) - hull.inset[kTopTier]) * Opposite(std::clamp(into, 0.0f, 1.0f), end.squareness);
}

Row Stretch(const Row& ring, float from_z, float to_z) {
    Row stretch;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const float z = ring[i].position.z;
        if (z <= from_z && z >= to_z) stretch.push_back(ring[i]);
        if (i + 1 == ring.size()) break;
        const float next = ring[i + 1].position.z;
        for (const float limit : {from_z, to_z}) {
            if (z > limit && next < limit) stretch.push_back(Between(ring[i], ring[i + 1], (z - limit) / (z - next)));
        }
    }
    return stretch;
}

Hull LoftHull(const Design& design, Detail detail) {
    const Sampling& sampling = SamplingFor(detail);
    const int corner = static_cast<int>(sampling.across.size()) - 1;
    Hull hull;
    hull.top_edge = TopRing(design, sampling);
    const int cells = static_cast<int>(hull.top_edge.size()) - 1;

    const Grid deck = DeckGrid(design, hull.top_edge, corner);
    ShareNormals(hull.top_edge, deck, corner);
    if (detail == Detail::Full) {
        AddRidgedDeck(hull.deck, design, deck);
    } else {
        AddGrid(hull.deck, deck, {.chart = Chart::Top});
    }
    for (Facet& facet : hull.deck) {
        if (facet.Center().z > design.cabin.cowl - 0.3f) facet.panel = Panel::Hood;
    }

    for (const std::vector<int>& band : sampling.bands) {
        Grid grid;
        for (const int tier : band) grid.push_back(WallRing(design, sampling, tier, hull.top_edge));
        SmoothNormals(grid, 1.0f);
        if (band.front() == 0) hull.hem = grid.front();
        if (band.back() == kTopTier) grid.back() = hull.top_edge;
        AddGrid(hull.walls, grid, {}, [&](int row, int column, Facet& facet) {
            facet.chart = column < corner ? Chart::Nose : column >= cells - corner ? Chart::Tail : Chart::Side;
            const float z = (grid[row][column].position.z + grid[row][column + 1].position.z) * 0.5f;
            if (band[row] >= kShoulderTier || std::abs(z) < design.AxleZ(true)) return;
            facet.panel = z > 0 ? Panel::FrontBumper : Panel::RearBumper;
        });
    }
    return hull;
}

} // namespace sidestreet::content::bodywork

/*
 * Builds the network of roads, junctions and blocks from the street plan and answers questions
 * about it. Streets are first split into pairs of opposite ways between junctions. The junctions
 * then decide how far each road is held back, the roads get their sections and kerbs, the corners
 * join the kerbs, and the blocks are traced along them. Each stage reads what the one before it
 * wrote, for neighbouring ways too, so the order is fixed. Queries use the finished graph, which
 * is built once and shared.
 */
#include "content/city/plan/road_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sidestreet::content::city {
namespace {

constexpr float kCornerLength = 15;        // m of each kerb that a street corner rounds off
constexpr float kBendSag = 0.16f;          // m by which a bend's straight pieces may miss the arc
constexpr float kCornerStep = 0.32f;       // radians per piece of a corner's kerb
constexpr float kStraightOn = Radians(50); // a kerb that turns less than this is no street corner

Vec2 Place(const PlanPoint& point) {
    return {point.x, point.z};
}

// Replaces the sharp point with an arc that touches both straights at `tangent` metres from it.
// The neighbouring points must be at least that far away, and two bends in a row need room for
// both tangents.
void AddBend(Polyline& line, Vec2 before, const PlanPoint& bend, Vec2 after) {
    const Station in{Place(bend), glm::normalize(Place(bend) - before)};
    const Station out{Place(bend), glm::normalize(after - Place(bend))};
    const float turn = std::abs(TurnBetween(in.heading, out.heading));
    const float tangent = bend.radius * std::tan(turn / 2);
    // An arc piece of angle a misses the circle by about radius * a² / 8, so this picks the
    // largest angle that stays within the sag. A right angle of radius 90 allows 0.119 radians per
    // piece, which makes 14 pieces.
    const float pieces = std::ceil(turn / std::sqrt(8 * kBendSag / bend.radius));
    for (float i = 0; i <= pieces; ++i) line.Add(Blend(in.Shifted(0, -tangent), out.Shifted(0, tangent), i / pieces));
}

/// `points` holds a junction at each end and only bends in between.
Polyline CentreLine(std::span<const PlanPoint> points) {
    const size_t last = points.size() - 1;
    Polyline line;
    line.Add({Place(points[0]), glm::normalize(Place(points[1]) - Place(points[0]))});
    for (size_t i = 1; i < last; ++i) AddBend(line, Place(points[i - 1]), points[i], Place(points[i + 1]));
    line.Add({Place(points[last]), glm::normalize(Place(points[last]) - Place(points[last - 1]))});
    return line;
}

// Junctions are matched by exact coordinates, so streets join only where the plan repeats the same
// numbers. The index is taken before the push, when it equals the old size and thus the new
// junction's place.
int JunctionAt(RoadGraph& graph, Vec2 at) {
    const auto found = std::ranges::find(graph.junctions, at, &Junction::at);
    const auto index = static_cast<int>(found - graph.junctions.begin());
    if (found == graph.junctions.end()) graph.junctions.push_back({at, {}});
    return index;
}

// The way's index goes into the exits before the way is added, while the size still equals it.
// Callers must add the two directions of a road one after the other, because Opposite finds the
// partner by flipping the lowest bit.
void AddWay(RoadGraph& graph, RoadKind kind, bool legal, int from, int to, Polyline centre) {
    graph.junctions[from].exits.push_back(static_cast<int>(graph.ways.size()));
    Way& way = graph.ways.emplace_back();
    way.kind = kind;
    way.legal = legal;
    way.from = from;
    way.to = to;
    way.centre = std::move(centre);
}

void AddStreet(RoadGraph& graph, const PlannedStreet& street) {
    size_t first = 0;
    for (size_t i = 1; i < street.points.size(); ++i) {
        // A point with a radius is a bend and stays inside the current piece; one without is a
        // junction and ends it. The roundabout's nine points thus give four pieces and eight ways.
        // A street has to begin and end at a junction.
        if (street.points[i].radius > 0) continue;
        const Polyline centre = CentreLine(std::span(street.points).subspan(first, i - first + 1));
        const int from = JunctionAt(graph, Place(street.points[first]));
        const int to = JunctionAt(graph, Place(street.points[i]));
        AddWay(graph, street.kind, true, from, to, centre);
        AddWay(graph, street.kind, street.kind != RoadKind::Roundabout, to, from, centre.Reversed());
        first = i;
    }
}

/// Orders the exits, and holds each road back far enough for the corners on both its sides.
void ShapeJunction(RoadGraph& graph, Junction& junction) {
    const auto heading = [&](int way) { return graph.ways[way].centre.Stations().front().heading; };
    // Sorting by angle puts the exits in anticlockwise order, so the neighbour after an exit is
    // the rightmost choice for a driver who arrives along that exit's road. Coming from the south,
    // the exit after south is east.
    std::ranges::sort(junction.exits, {}, [&](int way) { return std::atan2(heading(way).y, heading(way).x); });
    for (size_t i = 0; i < junction.exits.size(); ++i) {
        const int exit = junction.exits[i];
        const int next = junction.exits[(i + 1) % junction.exits.size()];
        graph.ways[Opposite(exit)].rightmost_exit = next;
        const float opening = std::abs(TurnBetween(heading(exit), heading(next)));
        // The kerb turns by 180 degrees less the opening. Past an opening of 130 degrees it runs
        // nearly straight on, as along the closed side of a T-junction, and needs no room for a
        // corner.
        if (opening > kPi - kStraightOn) continue;
        const auto hold_back = [&](Way& way, const Way& other) {
            // This is how far from the junction the two facing kerbs would cross. At a right angle
            // it is just the other road's half width, so 8 m there would hold this way back 23 m.
            // An exit takes part in two such pairs and keeps the larger result. The exits must
            // differ in heading, because the sine is a divisor.
            const float kerbs_meet = (other.HalfWidth() + way.HalfWidth() * std::cos(opening)) / std::sin(opening);
            way.begin = std::max(way.begin, kerbs_meet + kCornerLength);
        };
        hold_back(graph.ways[exit], graph.ways[next]);
        hold_back(graph.ways[next], graph.ways[exit]);
    }
}

void ShapeRoad(Way& way, Way& opposite) {
    // Each way's `begin` is measured from its own start, so the opposite one's gives the end of
    // this one: on a 130 m road held back 23 m at both ends, a way runs from 23 to 107. Every
    // junction must be shaped before this.
    way.end = way.centre.Length() - opposite.begin;
    opposite.end = way.centre.Length() - way.begin;
    way.sections = way.centre.Between(way.begin, way.end);
    // Both directions use the same stations in reverse order, so their kerbs have equally many
    // points. RoadSurface pairs them by index and depends on that.
    for (auto it = way.sections.rbegin(); it != way.sections.rend(); ++it) opposite.sections.push_back(it->Reversed());
    for (Way* side : {&way, &opposite}) {
        for (const Station& section : side->sections) {
            const Station kerb = section.Shifted(side->HalfWidth());
            side->kerb.push_back({kerb, kerb.Offset(kPavementWidth)});
        }
    }
}

void ShapeCorner(Way& way, const Way& next) {
    const KerbPoint& from = way.kerb.back();
    const KerbPoint& to = next.kerb.front();
    const float turn = std::abs(TurnBetween(from.kerb.heading, to.kerb.heading));
    const bool on_island = way.kind == RoadKind::Roundabout && next.kind == RoadKind::Roundabout;
    // A right angle of 1.57 radians gives 5 pieces, or 10 on the island. Only the points between
    // are stored, because the two kerbs already hold the ends.
    const float pieces = std::ceil(turn / (on_island ? kCornerStep / 2 : kCornerStep));
    for (float i = 1; i < pieces; ++i) {
        const Station kerb = Blend(from.kerb, to.kerb, i / pieces);
        way.corner.push_back(
            {kerb, on_island ? kerb.Offset(kPavementWidth) : glm::mix(from.wall, to.wall, i / pieces)});
    }
}

Polygon WithoutStraightPoints(const Polygon& polygon) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 before = polygon[(i + polygon.size() - 1) % polygon.size()];
        const Vec2 after = polygon[(i + 1) % polygon.size()];
        // Each point is measured against its neighbours in the full outline, wrapping round at the
        // ends. Repeated points go as well, since their distance is zero.
        if (DistanceToSegment(polygon[i], before, after) > 0.005f) kept.push_back(polygon[i]);
    }
    return kept;
}

Block TraceBlock(const RoadGraph& graph, int first_way) {
    Block block;
    Polygon walls;
    int way = first_way;
    do {
        block.ways.push_back(way);
        for (const KerbPoint& point : graph.ways[way].kerb) walls.push_back(point.wall);
        for (const KerbPoint& point : graph.ways[way].corner) walls.push_back(point.wall);
        // Within a junction each arriving way has its own rightmost exit, so following them cannot
        // run into a side loop and must come back to the first way.
        way = graph.ways[way].rightmost_exit;
    } while (way != first_way);
    block.building_line = WithoutStraightPoints(walls);

    Vec2 low = walls.front();
    Vec2 high = low;
    for (const Vec2& point : walls) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    block.middle = (low + high) / 2.0f;
    block.district = DistrictAt(block.middle);
    for (const PlannedBlock& planned : PlannedBlocks()) {
        if (Contains(walls, planned.inside)) block.use = planned.use;
    }
    // Keeping the land on the right makes an enclosed block clockwise, so a negative area means
    // the loop round the outside of the city. This check comes last because that loop also
    // contains the planned points and would otherwise keep one of their uses.
    if (SignedArea(walls) < 0) block.use = BlockUse::Outskirts;
    return block;
}

RoadGraph BuildRoadGraph() {
    RoadGraph graph;
    for (const PlannedStreet& street : PlannedStreets()) AddStreet(graph, street);
    for (Junction& junction : graph.junctions) ShapeJunction(graph, junction);
    for (size_t i = 0; i < graph.ways.size(); i += 2) ShapeRoad(graph.ways[i], graph.ways[i + 1]);
    for (Way& way : graph.ways) ShapeCorner(way, graph.ways[way.rightmost_exit]);

    std::vector<bool> traced(graph.ways.size());
    for (size_t i = 0; i < graph.ways.size(); ++i) {
        if (traced[i]) continue;
        graph.blocks.push_back(TraceBlock(graph, static_cast<int>(i)));
        // A way borders exactly one block, the one on its right, so marking the whole loop
        // prevents the block from being traced again from another of its ways.
        for (const int way : graph.blocks.back().ways) traced[way] = true;
    }
    return graph;
}

} // namespace

int RoadGraph::NearestJunction(Vec2 point) const {
    const auto nearest = std::ranges::min_element(
        junctions, {}, [&](const Junction& junction) { return glm::distance(junction.at, point); });
    return static_cast<int>(nearest - junctions.begin());
}

RoadPlace RoadGraph::NearestPlace(Vec2 point, Vec2 heading) const {
    RoadPlace best;
    float best_gap = std::numeric_limits<float>::max();
    // Both directions share a centre line, so checking the even ways covers every road. If the
    // heading runs against the one found, the partner is returned with the distance counted from
    // its own start.
    for (int way = 0; way < std::ssize(ways); way += 2) {
        const RoadPlace place{way, ways[way].centre.Nearest(point)};
        if (const float gap = glm::distance(At(place).at, point); gap < best_gap) {
            best_gap = gap;
            best = place;
        }
    }
    if (glm::dot(At(best).heading, heading) >= 0) return best;
    return {Opposite(best.way), ways[best.way].centre.Length() - best.distance};
}

// Relaxes all the legal ways until a pass improves nothing, then walks back from `to` along the
// way that reached each junction most cheaply. Equal ends give an empty route. `to` must be
// reachable, because `arrival` means nothing for a junction that was never reached.
std::vector<int> RoadGraph::Route(int from, int to) const {
    std::vector<float> cost(junctions.size(), std::numeric_limits<float>::infinity());
    std::vector<int> arrival(junctions.size());
    cost[from] = 0;
    for (bool improved = true; improved;) {
        improved = false;
        for (int i = 0; i < std::ssize(ways); ++i) {
            const float through = cost[ways[i].from] + ways[i].centre.Length();
            if (!ways[i].legal || through >= cost[ways[i].to]) continue;
            cost[ways[i].to] = through;
            arrival[ways[i].to] = i;
            improved = true;
        }
    }
    std::vector<int> route;
    for (int junction = to; junction != from; junction = ways[route.back()].from) route.push_back(arrival[junction]);
    std::ranges::reverse(route);
    return route;
}

std::vector<KerbPoint> RoadGraph::KerbThroughCorner(int way) const {
    std::vector<KerbPoint> points = ways[way].kerb;
    points.insert(points.end(), ways[way].corner.begin(), ways[way].corner.end());
    points.push_back(ways[ways[way].rightmost_exit].kerb.front());
    return points;
}

std::vector<Triangle> RoadGraph::RoadSurface(int way) const {
    const std::vector<KerbPoint>& right = ways[way].kerb;
    const std::vector<KerbPoint>& left = ways[Opposite(way)].kerb;
    std::vector<Triangle> triangles;
    // The left kerb runs the other way, so its index counts down while the right one counts up,
    // which keeps the two points level across the road. Both directions of a road give the same
    // surface.
    for (size_t i = 0, j = left.size() - 1; j > 0; ++i, --j) {
        triangles.push_back({left[j].Gutter(), left[j - 1].Gutter(), right[i + 1].Gutter()});
        triangles.push_back({left[j].Gutter(), right[i + 1].Gutter(), right[i].Gutter()});
    }
    return triangles;
}

std::vector<Triangle> RoadGraph::JunctionSurface(const Junction& junction) const {
    Polygon outline;
    for (const int exit : junction.exits) {
        const Way& arriving = ways[Opposite(exit)];
        outline.push_back(ways[exit].kerb.front().Gutter());
        outline.push_back(arriving.kerb.back().Gutter());
        for (const KerbPoint& point : arriving.corner) outline.push_back(point.Gutter());
    }
    std::vector<Triangle> triangles;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The outline runs anticlockwise round the junction, so its points are taken in reverse to
        // make clockwise triangles. They fan out from the centre, which must see the whole
        // outline.
        triangles.push_back({junction.at, outline[(i + 1) % outline.size()], outline[i]});
    }
    return triangles;
}

const RoadGraph& GetRoadGraph() {
    // Built on the first call, and only once even if several threads arrive together. The
    // reference stays valid until the program ends.
    static const RoadGraph graph = BuildRoadGraph();
    return graph;
}

} // namespace sidestreet::content::city

/*
 * Works out the city's positions once, from the road graph, and keeps them as plain data. Spawns
 * and invitations are written by hand as rough stations, then moved to the nearest road and
 * shifted to the right of its centre line. Level spawns are taken exactly as written. Courses,
 * traffic lanes, bounds and the drivable triangles are all derived from the same graph, so they
 * follow a change in the streets.
 */
#include "content/city/layout.h"

#include "content/city/plan/courses.h"
#include "content/city/plan/road_graph.h"
#include "content/city/plan/traffic_lanes.h"

namespace sidestreet::content {
namespace {

using namespace city;

constexpr Vec2 kNorth{0, 1};
constexpr Vec2 kEast{1, 0};
constexpr Vec2 kSouth{0, -1};
constexpr Vec2 kWest{-1, 0};

// All on avenues, whose inner lane is free of traffic, and each with a view worth starting on.
constexpr Station kSpawns[] = {
    {{-215, -500}, kEast}, {{0, -215}, kNorth},    {{-330, 0}, kEast},  {{0, 350}, kSouth},  {{350, 0}, kWest},
    {{520, -260}, kNorth}, {{-530, -185}, kSouth}, {{60, -440}, kWest}, {{520, 60}, kNorth}, {{0, 165}, kNorth},
};
constexpr float kSpawnOffset = 2.5f; // m right of the centre line

// Saves hold indices into this list: add new poses at its end. Any five in a row are spread over the city.
constexpr Station kInvitations[] = {
    {{0, -100}, kNorth},   {{195, 0}, kWest},     {{-185, 0}, kEast},    {{-110, -455}, kEast}, {{0, 455}, kNorth},
    {{520, -75}, kNorth},  {{-130, 325}, kSouth}, {{-530, -75}, kSouth}, {{260, 195}, kNorth},  {{195, -300}, kEast},
    {{-370, 440}, kNorth}, {{-380, -440}, kWest}, {{390, 65}, kNorth},   {{65, -150}, kEast},   {{-305, 130}, kWest},
    {{195, 520}, kEast},   {{330, -500}, kEast},  {{-305, -150}, kWest}, {{65, 260}, kEast},    {{-530, 200}, kNorth},
    {{520, 325}, kNorth},  {{0, -370}, kSouth},   {{-65, 390}, kWest},   {{325, -150}, kEast},
};
constexpr float kInvitationInset = 3; // m from the kerb

constexpr Station kLevelSpawns[] = {
    {{-205, -385}, kEast},     // the beach car park
    {{300, -400}, kEast},      // the quay
    {{453, 40}, kNorth},       // the downtown car park
    {{2.5f, -125}, kNorth},    // the roundabout
    {{-527.5f, -190}, kSouth}, // the boulevard
    {{470, -370}, kWest},      // the quay, from its far end
};

// Splits the strip between gutter and wall into two triangles for each pair of kerb points. The
// order of the corners sets which way the triangles face, so keep it the same in both.
void AddPavement(std::vector<Triangle>& triangles, const std::vector<KerbPoint>& kerb) {
    for (size_t i = 1; i < kerb.size(); ++i) {
        triangles.push_back({kerb[i - 1].Gutter(), kerb[i].Gutter(), kerb[i].wall});
        triangles.push_back({kerb[i - 1].Gutter(), kerb[i].wall, kerb[i - 1].wall});
    }
}

std::vector<Triangle> DrivableArea(const RoadGraph& graph) {
    std::vector<Triangle> area;
    const auto add = [&](const std::vector<Triangle>& more) { area.insert(area.end(), more.begin(), more.end()); };
    for (int way = 0; way < std::ssize(graph.ways); ++way) {
        // A road's two directions share one surface, so only the lower index of a pair adds it.
        // Each direction has its own pavement, so that is added for every way.
        if (way < Opposite(way)) add(graph.RoadSurface(way));
        AddPavement(area, graph.KerbThroughCorner(way));
    }
    for (const Junction& junction : graph.junctions) add(graph.JunctionSurface(junction));
    for (const Block& block : graph.blocks) {
        if (block.use == BlockUse::DriftLot) add(Triangulate(block.building_line));
    }
    return area;
}

Bounds ReachableBounds(const RoadGraph& graph) {
    constexpr float kBelow = -1; // m
    constexpr float kAbove = 60;
    // The box starts at the origin and grows to the walls behind the pavements, since a car can
    // drive up to them. The walls lie at ground level, so the height stays at -1 to 60 m.
    Bounds bounds{{0, kBelow, 0}, {0, kAbove, 0}};
    for (const Way& way : graph.ways) {
        for (const KerbPoint& point : way.kerb) {
            bounds.min = glm::min(bounds.min, Lift(point.wall));
            bounds.max = glm::max(bounds.max, Lift(point.wall));
        }
    }
    return bounds;
}

CityLayout LayOutCity() {
    const RoadGraph& graph = GetRoadGraph();
    CityLayout layout;
    layout.bounds = ReachableBounds(graph);
    for (const Station& spawn : kSpawns) {
        // The heading matters as much as the point, as it selects which direction of the road the
        // car starts on.
        layout.spawns.push_back(graph.At(graph.NearestPlace(spawn.at, spawn.heading)).Shifted(kSpawnOffset).ToPose());
    }
    for (const Station& invitation : kInvitations) {
        const RoadPlace place = graph.NearestPlace(invitation.at, invitation.heading);
        layout.invitations.push_back(
            graph.At(place).Shifted(graph.ways[place.way].HalfWidth() - kInvitationInset).ToPose());
    }
    // Not moved to a road, because some of these stand in car parks. A new entry must therefore
    // include its own offset from the centre line.
    for (const Station& spawn : kLevelSpawns) layout.level_spawns.push_back(spawn.ToPose());
    layout.courses = LayCourses(graph);
    layout.lane_points = LayTrafficLanes(graph);
    for (const auto& [a, b, c] : DrivableArea(graph)) layout.drivable.push_back({Lift(a), Lift(b), Lift(c)});
    return layout;
}

} // namespace

const CityLayout& GetCityLayout() {
    // Built by the first caller while others wait; the reference stays valid until the program
    // ends. Nothing that LayOutCity calls may call this function, as it would re-enter the
    // initialisation.
    static const CityLayout layout = LayOutCity();
    return layout;
}

} // namespace sidestreet::content

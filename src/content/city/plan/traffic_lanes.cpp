/*
 * Turns the road graph into a list of points that name their successors by index. A first pass
 * samples one lane per legal way and remembers where it begins and ends; a second links those ends
 * across the junctions, so it can only run once every lane is laid.
 */
#include "content/city/plan/traffic_lanes.h"

#include <algorithm>
#include <cmath>

namespace sidestreet::content::city {
namespace {

constexpr float kStraightSpacing = 55; // m between points, at most
constexpr float kBendSpacing = 26;
constexpr float kSharpTurn = Radians(25); // a junction needs a point of its own beyond this

/// Metres right of the centre line. On an avenue traffic keeps to the outer lane and leaves the inner one to racers.
float LaneOffset(RoadKind kind) {
    return kind == RoadKind::Avenue ? 7.2f : 3.0f;
}

struct LaneEnd {
    int point = 0;
    Station station;
};

struct Lane {
    LaneEnd first;
    LaneEnd last;
};

int AddPoint(std::vector<LanePoint>& points, const Station& station, bool may_spawn) {
    points.push_back({station.ToPose(), {}, may_spawn});
    return static_cast<int>(points.size()) - 1;
}

Lane LayLane(std::vector<LanePoint>& points, const Way& way) {
    const float length = way.end - way.begin;
    // With two sections, a way of 120 m gets ceil(120 / 55) = 3 pieces and so 4 points; with more
    // it counts as a bend and gets ceil(120 / 26) = 5 pieces.
    const int pieces =
        static_cast<int>(std::ceil(length / (way.sections.size() > 2 ? kBendSpacing : kStraightSpacing)));
    Lane lane;
    for (int i = 0; i <= pieces; ++i) {
        const float along = way.begin + length * static_cast<float>(i) / static_cast<float>(pieces);
        const Station station = way.centre.At(along).Shifted(LaneOffset(way.kind));
        lane.last = {AddPoint(points, station, i > 0 && i < pieces), station};
        if (i == 0) {
            lane.first = lane.last;
        } else {
            // Nothing else adds points while a lane is laid, so its points have consecutive
            // indices.
            points[lane.last.point - 1].next.push_back(lane.last.point);
        }
    }
    return lane;
}

// Past 25 degrees either way, a point halfway through the turn keeps the path from cutting
// straight across. Nothing spawns on it.
void Join(std::vector<LanePoint>& points, const LaneEnd& from, const LaneEnd& to) {
    int previous = from.point;
    if (std::abs(TurnBetween(from.station.heading, to.station.heading)) > kSharpTurn) {
        previous = AddPoint(points, Blend(from.station, to.station, 0.5f), false);
        points[from.point].next.push_back(previous);
    }
    points[previous].next.push_back(to.point);
}

} // namespace

std::vector<LanePoint> LayTrafficLanes(const RoadGraph& graph) {
    std::vector<LanePoint> points;
    std::vector<Lane> lanes;
    // An illegal way still gets an empty lane, so that lanes and ways share their indices.
    for (const Way& way : graph.ways) lanes.push_back(way.legal ? LayLane(points, way) : Lane{});
    for (int way = 0; way < std::ssize(graph.ways); ++way) {
        if (!graph.ways[way].legal) continue;
        for (const int exit : graph.junctions[graph.ways[way].to].exits) {
            if (graph.ways[exit].legal && exit != Opposite(way)) Join(points, lanes[way].last, lanes[exit].first);
        }
    }
    return points;
}

} // namespace sidestreet::content::city

/*
 * Turns a hand-written list of races into courses that can be driven on the road graph. Each plan
 * is snapped to the roads and routed from junction to junction, and the route is then drawn as one
 * smooth line. Everything else is measured in metres along that line: grid, checkpoints, waypoints
 * and centre line. Data flows one way, from plan to route to racing line to course, and the graph
 * is only read.
 */
#include "content/city/plan/courses.h"

#include <cmath>

#include "content/city/plan/waypoints.h"

namespace sidestreet::content::city {
namespace {

// The list of junctions must not be empty, because FindRoute takes the direction at the start from
// its first entry and the direction at the finish from its last. The name views a string literal,
// so it stays valid after the list is gone.
struct PlannedCourse {
    std::string_view name;
    int grid_places;
    Vec2 start;
    std::vector<Vec2> junctions; // from the first after the start to the last before the finish, by the shortest roads
    Vec2 finish;                 // a circuit's is its start

    // Comparing floats exactly works here because a circuit names the same constant for both ends.
    bool IsCircuit() const { return start == finish; }
};

// Saves hold indices into this list: add new courses at its end.
std::vector<PlannedCourse> PlannedCourses() {
    // clang-format off
    return {
        {"Coast Run", 6, {-530, -90},
         {{-530, -150}, {-240, -500}, {260, -500}, {520, -300}, {520, 0}, {260, 0}, {260, -150}}, kCustomsFinish},
        {"Tower Loop", 6, kExchangeFinish,
         {{130, 260}, {130, 390}, {390, 390}, {390, 0}, {130, 0}, {130, 130}}, kExchangeFinish},
        {"Cross Town", 5, {380, -300},
         {{260, -300}, {0, -300}, {0, 260}, {390, 260}, {390, 520}, {-130, 520}}, kHillFinish},
        {"Park Circuit", 5, kHillFinish,
         {{-370, 520}, {-370, 130}, {-130, 130}, {-130, 520}}, kHillFinish},
        {"Grand Tour", 6, {-530, 250},
         {{-530, 360}, {-370, 520}, {-370, 360}, {-130, 390}, {-130, 0}, {260, 0}, {260, -150}, {520, -150}, {520, 390},
          {390, 390}}, kSpireFinish},
        {"Quayside", 6, kCustomsFinish,
         {{260, -300}, {260, -500}, {520, -300}, {520, 0}, {260, 0}, {260, -150}}, kCustomsFinish},
        {"Sunset Dash", 6, {520, 140},
         {{520, 260}, {520, 390}, {390, 520}, {130, 520}, {130, 0}, {-530, 0}, {-440, -380}, {-240, -300}}, kMarinaFinish},
        {"Marina Ring", 4, kMarinaFinish,
         {{-240, -300}, {-240, -500}, {-440, -380}, {-530, -150}, {-240, -150}}, kMarinaFinish},
        {"Harbour Rush", 5, {-130, -300},
         {{-240, -300}, {-240, -500}, {260, -500}, {260, -300}, {520, -300}, {520, 260}, {260, 260}, {260, 130},
          {130, 130}}, kExchangeFinish},
        {"Carousel", 4, kArcadeFinish,
         {{0, -150}, {0, 130}, {-240, 130}, {-240, -150}}, kArcadeFinish},
        {"Long Way Home", 4, {390, 180},
         {{390, 130}, {390, -150}, {130, -150}, {130, -300}, {0, -300}, {0, -440}, {-440, -380}, {-530, 0}, {-370, 0},
          {-370, 130}}, kMarketFinish},
        {"Skyline", 6, kSpireFinish,
         {{390, 390}, {520, 390}, {390, 520}, {0, 520}, {0, 260}, {130, 260}, {130, 390}, {260, 390}}, kSpireFinish},
    };
    // clang-format on
}

constexpr float kGridRowGap = 5.5f;    // m from one place to the next, on alternate sides
constexpr float kGridOffset = 3.4f;    // m from the centre line
constexpr float kRunOut = 60;          // m that a sprint's waypoints lead past the finish
constexpr float kCentreLineStep = 4;   // m
constexpr float kCheckpointReach = 35; // m: the same as the player's, so that standings compare like with like
constexpr float kFinishReach = 10;
constexpr float kLongestLeg = 230; // m between checkpoints
constexpr float kShortestLeg = 75;
constexpr float kCorner = Radians(50);

struct Route {
    std::vector<int> ways;
    float start = 0;  // m along the first way
    float finish = 0; // m along the last
};

// Start and finish snap to the nearest road, in the direction that leads towards the first
// junction and away from the last. Coast Run starts at (-530, -90) and heads south, so it lands 90
// m along the way from (-530, 0) to (-530, -150).
Route FindRoute(const RoadGraph& graph, const PlannedCourse& plan) {
    const RoadPlace start = graph.NearestPlace(plan.start, plan.junctions.front() - plan.start);
    const RoadPlace finish = graph.NearestPlace(plan.finish, plan.finish - plan.junctions.back());
    Route route{{start.way}, start.distance, finish.distance};
    for (const Vec2& junction : plan.junctions) {
        // A leg is empty when the route already stands at that junction, as Coast Run does at its
        // first. The last junction has to be the one where the finishing way begins, since nothing
        // is routed between the two.
        const std::vector<int> leg = graph.Route(graph.ways[route.ways.back()].to, graph.NearestJunction(junction));
        route.ways.insert(route.ways.end(), leg.begin(), leg.end());
    }
    route.ways.push_back(finish.way);
    return route;
}

struct Landmark {
    float distance; // m along the course
    float half_width;
};

/// The middle of the road, rounded through the junctions, and the places on it that deserve a checkpoint.
struct RacingLine {
    Polyline line;
    std::vector<Landmark> corners;
    std::vector<Landmark> roads; // where each begins
};

RacingLine TraceLine(const RoadGraph& graph, const Route& route) {
    constexpr float kJunctionPieces = 8;
    RacingLine traced;
    for (size_t i = 0; i < route.ways.size(); ++i) {
        const Way& way = graph.ways[route.ways[i]];
        if (i > 0) {
            const Way& before = graph.ways[route.ways[i - 1]];
            const float turn =
                TurnBetween(before.centre.Stations().back().heading, way.centre.Stations().front().heading);
            // Pieces 0 and 8 are left out because they are the end sections that the two roads add
            // themselves. Piece 4 is the middle of the curve, and a turn of more than 50 degrees
            // marks it as a corner as wide as the wider road.
            for (float piece = 1; piece < kJunctionPieces; ++piece) {
                traced.line.Add(Blend(before.sections.back(), way.sections.front(), piece / kJunctionPieces));
                if (piece == kJunctionPieces / 2 && std::abs(turn) > kCorner) {
                    traced.corners.push_back({traced.line.Length(), std::max(way.HalfWidth(), before.HalfWidth())});
                }
            }
        }
        traced.roads.push_back({traced.line.Length(), way.HalfWidth()});
        // The first way is cut at the start and the last at the finish. Elsewhere a way adds only
        // its part clear of the junctions, because the blended pieces cover the rest.
        traced.line.Add(
            way.centre.Between(i == 0 ? route.start : way.begin, i + 1 == route.ways.size() ? route.finish : way.end));
    }
    return traced;
}

/// One at each corner, so that the guidance arrow never points through a block, and enough between them to follow.
std::vector<CourseCheckpoint> PlaceCheckpoints(const RacingLine& traced) {
    std::vector<CourseCheckpoint> checkpoints;
    float previous = 0;
    // Splits the gap since the previous checkpoint into equal legs of at most 230 m. A gap of 500
    // m gives ceil(2.17) = 3 legs, so checkpoints at 167 m and 333 m come before the one at the
    // place itself.
    const auto add = [&](Landmark place, float reach) {
        const float gap = place.distance - previous;
        const float legs = std::ceil(gap / kLongestLeg);
        for (float leg = 1; leg < legs; ++leg) {
            const float distance = previous + gap * leg / legs;
            float half_width = 0;
            // Roads are stored in driving order, so the last one that begins at or before this
            // distance sets the width. A spot inside a junction still counts as the road before
            // it.
            for (const Landmark& road : traced.roads)
                half_width = road.distance <= distance ? road.half_width : half_width;
            checkpoints.push_back({traced.line.At(distance).ToPose(), 2 * half_width, kCheckpointReach});
        }
        checkpoints.push_back({traced.line.At(place.distance).ToPose(), 2 * place.half_width, reach});
        previous = place.distance;
    };
    for (const Landmark& corner : traced.corners) {
        // The first corner gets a checkpoint however near the start it is. A later one within 75 m
        // of the previous checkpoint gets none of its own.
        if (checkpoints.empty() || corner.distance - previous > kShortestLeg) add(corner, kCheckpointReach);
    }
    add({traced.line.Length(), kFinishHalfWidth}, kFinishReach);
    return checkpoints;
}

Course LayCourse(const RoadGraph& graph, const PlannedCourse& plan) {
    const Route route = FindRoute(graph, plan);
    const RacingLine traced = TraceLine(graph, route);
    Course course;
    course.name = plan.name;
    course.type = plan.IsCircuit() ? "Circuit" : "Sprint";
    course.length = traced.line.Length();
    for (int place = 0; place < plan.grid_places; ++place) {
        // Place 0 stands 5.5 m behind the start and 3.4 m to the left, place 1 stands 11 m behind
        // and to the right, and so on. The grid extends straight back along the starting heading,
        // so a grid of six needs 33 m of straight road there.
        const float side = place % 2 == 0 ? -kGridOffset : kGridOffset;
        course.grid.push_back(traced.line.At(0).Shifted(side, -kGridRowGap * static_cast<float>(place + 1)).ToPose());
    }
    course.checkpoints = PlaceCheckpoints(traced);
    course.waypoints = PlaceWaypoints(traced.line, plan.IsCircuit());
    // Polyline::At clamps the distance, so on a finishing way with less than 60 m left this
    // waypoint falls on the way's far end.
    if (!plan.IsCircuit()) course.waypoints.push_back(Lift(graph.At({route.ways.back(), route.finish + kRunOut}).at));
    // The step is stretched a little so that the last point lands exactly on the finish: 1001 m
    // gives 250 steps of 4.004 m.
    const float steps = std::round(course.length / kCentreLineStep);
    for (float i = 0; i <= steps; ++i) course.centre_line.push_back(Lift(traced.line.At(course.length * i / steps).at));
    return course;
}

} // namespace

std::vector<Course> LayCourses(const RoadGraph& graph) {
    std::vector<Course> courses;
    for (const PlannedCourse& plan : PlannedCourses()) courses.push_back(LayCourse(graph, plan));
    return courses;
}

} // namespace sidestreet::content::city

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// Where things are in the city: plain data worked out from the road graph. Every position lies on the ground (y = 0),
// so whoever places a car adds its ride height.
namespace sidestreet::content {

struct CourseCheckpoint {
    Pose pose;       // faces the way the race runs
    float width = 0; // m across the road, for the gate that shows it
    float reach = 0; // m: a trigger of this radius cannot be driven round
};

struct Course {
    std::string_view name;
    std::string_view type;                     // "Sprint" or "Circuit"
    std::vector<Pose> grid;                    // pole position first
    std::vector<CourseCheckpoint> checkpoints; // the last is the finish line, which has a gantry of its own
    std::vector<Vec3> waypoints;               // for the bots; a sprint's run on past the finish
    std::vector<Vec3> centre_line;             // a point every few metres, from the start to the finish line
    float length = 0;                          // m of the sprint, or of one lap
};

struct LanePoint {
    Pose pose;
    std::vector<int> next; // indices of the points a car may drive to; never empty
    bool may_spawn = false;
};

struct CityLayout {
    Bounds bounds; // of everything a car can reach
    std::vector<Pose> spawns;
    std::vector<Pose> invitations;
    std::vector<Pose> level_spawns;
    std::vector<Course> courses;
    std::vector<LanePoint> lane_points;        // neighbours stand at least 10 m apart
    std::vector<std::array<Vec3, 3>> drivable; // roads, pavements and lots, clockwise seen from above
};

/// Worked out at the first call, which may come from any thread.
const CityLayout& GetCityLayout();

} // namespace sidestreet::content

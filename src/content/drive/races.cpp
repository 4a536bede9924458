#include "content/drive/races.h"

#include "content/drive/start_points.h"
#include "content/hud/course_markers.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"

namespace sidestreet::content {
namespace {

// A bot lifts for every waypoint, turns for the next some 30 m early, and steers away from one that lies behind it.
// These were tuned by racing every course with the weakest and the strongest cars.
constexpr float kSharpCorner = 50;  // degrees
constexpr float kTurnInEarly = 7;   // m short of a sharp corner, since bots run wide
constexpr float kExitDistance = 22; // m past it: a waypoint that brings the nose round before the next is aimed at
constexpr float kExitInside = 2;    // m
constexpr float kLongestLeg = 125;  // m; timid bots lift at each, which strings the field out

std::vector<Vec3> BotLine(const Course& course) {
    const bool circuit = course.type == Race::kCircuit;
    std::vector<Vec3> corners{course.centre_line.front()};
    corners.insert(corners.end(), course.waypoints.begin(), course.waypoints.end());
    if (circuit) corners.push_back(corners.front());

    std::vector<Vec3> line;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 &from = corners[i - 1], &corner = corners[i];
        const float legs = std::ceil(glm::distance(from, corner) / kLongestLeg);
        for (float leg = 1; leg < legs; ++leg) line.push_back(Lerp(from, corner, leg / legs));

        const Vec3 in = Normalized(corner - from);
        const Vec3 onward = i + 1 < corners.size() ? corners[i + 1] - corner : in;
        const bool sharp = Angle(in, onward) > kSharpCorner;
        line.push_back(sharp ? corner - in * kTurnInEarly : corner);
        if (sharp && glm::length(onward) > 2.5f * kExitDistance) {
            line.push_back(corner + Normalized(onward) * kExitDistance - in * kExitInside);
        }
    }
    return line;
}

void AddCheckpoint(Race& race, const CourseCheckpoint& place, bool finish) {
    Node& node = race.checkpoints->AddChild("checkpoint", place.pose.position, place.pose.rotation);
    node.SetLayer(layers::kRaceTrigger);
    node.Add<Checkpoint>().race = race;
    if (finish) {
        // It begins where a bot has as far to go as the player, who finishes 10 m short of the line.
        node.Add<BoxCollider>(Vec3{2 * place.reach, 20, 14}).trigger = true;
    } else {
        node.Add<SphereCollider>(place.reach).trigger = true;
    }
    AddGate(node, place, finish);
}

} // namespace

Race& AddRace(const Course& course) {
    Node& root = World::Create(std::string(course.name));
    root.SetActive(false);
    Race& race = root.Add<Race>();
    race.race_type = course.type;
    race.spawn_points = AddStartPoints(root, "spawn_points", course.grid);

    race.checkpoints = root.AddChild("checkpoints");
    for (const CourseCheckpoint& place : course.checkpoints)
        AddCheckpoint(race, place, &place == &course.checkpoints.back());

    race.path = root.AddChild("path");
    for (const Vec3& waypoint : BotLine(course)) race.path->AddChild("waypoint", waypoint);

    race.roadLine = root.AddChild("roadLine");
    AddGuideLine(*race.roadLine, course);
    return race;
}

} // namespace sidestreet::content

/*
 * Turns a course description into a `Race` with its own tree of nodes: grid, checkpoints, path and
 * guide line. The root is made inactive before anything is hung on it, so a new course stays
 * dormant until something activates it.
 */
#include "content/drive/races.h"

#include "content/drive/start_points.h"
#include "content/hud/course_markers.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"

namespace sidestreet::content {
namespace {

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
    // The loop variable is a reference, so comparing addresses singles out the last checkpoint as
    // the finish. A course with a single checkpoint has just a finish, and one with none gets no
    // gate.
    for (const CourseCheckpoint& place : course.checkpoints)
        AddCheckpoint(race, place, &place == &course.checkpoints.back());

    race.path = root.AddChild("path");
    for (const Vec3& waypoint : course.waypoints) race.path->AddChild("waypoint", waypoint);

    race.roadLine = root.AddChild("roadLine");
    AddGuideLine(*race.roadLine, course);
    return race;
}

} // namespace sidestreet::content

#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// Races along `ai_path` when it has one; otherwise it picks another car and hunts it.
class BotDriver {
public:
    void SetUp(Car& car);
    void DestroyAgent();
    void Step(Car& car);
    /// Hides the body while the car is behind the camera.
    static void Cull(Car& car);

    Handle<Node> ai_driver; // turned toward the aim point, so that its local yaw is the bearing
    Handle<Node> right_sensor, left_sensor;
    Handle<sidestreet::NavAgent> NavAgent; // runs ahead of a hunting bot; a root of its own after the set-up

    // Racing
    Handle<Node> ai_path; // the parent of the waypoints
    Handle<Node> ai_path_target;
    int path_target_index = 0;
    Vec3 ai_path_offset;
    float aggressive_factor = 0;

    // Hunting
    std::vector<Handle<Car>> cars_targets;
    Handle<Node> target_enemy;
    bool target_selected = false; // no rival is left, and it has stopped looking
    float turn_timer = 0;         // s of backing off still to go

private:
    void FollowPath(Car& car);
    void PassWaypoint(Car& car);
    void Chase(Car& car);
    void LookForTarget(Car& car);
    /// Degrees clockwise from straight ahead, in [0, 360).
    float BearingOf(Vec3 point) const;
};

} // namespace sidestreet

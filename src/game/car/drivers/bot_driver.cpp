/*
 * Drives a bot by writing the car's pedal and steering inputs once per Step. A path takes
 * precedence; without one the bot chases a rival, and without a rival it holds the handbrake while
 * it draws one. Both ways of driving turn their goal into a bearing through BearingOf and steer by
 * that. SetUp has to come before a chase, since it readies the agent that Chase follows.
 */
#include "game/car/drivers/bot_driver.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kSensorReach = 2; // m
constexpr float kBackOffSeconds = 1;

void SetPedals(Car& car, float throttle, float brake, float handbrake = 0) {
    car.inputs.ThrottleValue = throttle;
    car.inputs.BrakeValue = brake;
    car.inputs.EBrakeValue = handbrake;
}

bool IsBehind(float bearing) {
    return bearing > 90 && bearing <= 270;
}

/// In proportion to a bearing that is not behind.
float SteerToward(float bearing) {
    // Grows from 0 straight ahead to 1 at 90 degrees, and to nearly -1 just above 270: a bearing
    // of 45 gives 0.5, and 300 gives 60 / -90, about -0.67.
    return bearing <= 90 ? bearing / 90 : (360 - bearing) / -90;
}

// Only colliders without a rigid body count, so something that physics moves is not taken for a
// wall.
bool SeesWall(const Node& sensor) {
    return std::ranges::any_of(Physics::RaycastAll(sensor.position(), sensor.forward(), kSensorReach),
                               [](const RayHit& hit) { return !hit.collider->body(); });
}

} // namespace

void BotDriver::SetUp(Car& car) {
    NavAgent->node().SetActive(true);
    // As a child the agent would be carried along by the car instead of travelling by itself.
    NavAgent->node().SetParent(nullptr);
    NavAgent->follower = car.node();
    const std::vector<Car*> cars = World::FindAll<Car>();
    cars_targets.assign(cars.begin(), cars.end());
}

void BotDriver::DestroyAgent() {
    if (NavAgent) NavAgent->node().Destroy();
}

void BotDriver::Cull(Car& car) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const bool in_front = camera->node().ToLocalDirection(car.node().position() - camera->node().position()).z > 0;
    if (in_front == car.rig.Model->active_self()) return;
    car.rig.Model->SetActive(in_front);
    if (car.combat.dead) car.combat.dead_fx->SetActive(in_front);
}

void BotDriver::Step(Car& car) {
    if (ai_path) {
        FollowPath(car);
    } else if (target_enemy) {
        Chase(car);
    } else {
        LookForTarget(car);
    }
}

void BotDriver::FollowPath(Car& car) {
    if (!ai_path_target) {
        ai_path_target = ai_path->child(path_target_index);
        return;
    }

    const Vec3 waypoint = ai_path_target->position();
    const float bearing = BearingOf(waypoint + ai_path_offset);
    float& steer = car.inputs.SteerValue;
    if (IsBehind(bearing)) {
        SetPedals(car, 0, 0);
        steer = bearing <= 180 ? -1 : 1;
    } else {
        SetPedals(car, 1, 0);
        steer = SteerToward(bearing);
    }
    // Bots cheat round corners: at speed the whole car is turned as well as its wheels.
    if (car.Speed > 20) car.node().Rotate(car.node().up() * (2 * steer));

    const float distance = glm::distance(car.node().position(), waypoint);
    // At speed 90 with an aggressive_factor of 0.2, the waypoint counts as reached within 10 + 10
    // + 5 = 25.
    if (distance < car.Speed / 9 + 10 + aggressive_factor * 25) PassWaypoint(car);
    // Brakes when too fast for the distance left: at speed 120 and factor 0, that is within 90.
    // The handbrake is passed through because PassWaypoint may just have pulled it at the end of
    // the route, and the default of 0 would release it.
    if (car.Speed / 1.2f / (aggressive_factor + 1) > distance + 10) SetPedals(car, 0, 1, car.inputs.EBrakeValue);
}

void BotDriver::PassWaypoint(Car& car) {
    if (path_target_index + 1 < ai_path->child_count()) {
        ++path_target_index;
    } else if (car.circuit_race) {
        path_target_index = 0;
    } else {
        SetPedals(car, 0, 0, 1);
    }
    ai_path_offset.x = Random::Range(-2.0f, 2.0f);
    ai_path_offset.z = Random::Range(-2.0f, 2.0f);
    ai_path_target = ai_path->child(path_target_index);
}

void BotDriver::Chase(Car& car) {
    const Vec3 scout = NavAgent->node().position();
    NavAgent->SetDestination(target_enemy->position());
    // The agent runs while it is near and waits once it is too far ahead: at speed 100 the limit
    // is 20 + 40 = 60.
    NavAgent->speed = glm::distance(scout, car.node().position()) < car.Speed / 5 + 40 ? 10'000 : 0;

    const float bearing = BearingOf(scout);
    bool behind = IsBehind(bearing);
    float steer = 2 * (behind ? ((bearing <= 180 ? 90 : 180) - bearing) / 90 : SteerToward(bearing));

    if (turn_timer > 0) {
        turn_timer -= kStep;
        SetPedals(car, 0, 1);
        steer *= -2;
    } else {
        if (SeesWall(*right_sensor) || SeesWall(*left_sensor)) {
            turn_timer = kBackOffSeconds;
            behind = true;
        }
        // The brake pedal turns into reverse once the car stands, so it backs up while it turns.
        SetPedals(car, behind ? 0 : 1, behind ? 1 : 0);
        if (behind) steer = -steer;
    }
    car.inputs.SteerValue = steer;

    car.combat.Aim(car);
    if (target_enemy->Require<Car>().combat.dead) target_enemy = nullptr;
}

void BotDriver::LookForTarget(Car& car) {
    SetPedals(car, 0, 0, 1);
    car.combat.HoldFire();
    if (target_selected) return;

    const auto is_rival = [&](const Car* other) { return other != &car && !other->combat.dead; };
    const std::vector<Car*> cars = World::FindAll<Car>();
    // An empty list ends up here too, so the draw below happens only when a living rival exists.
    // It may still hit this bot or a wreck; target_enemy then stays empty and the next step draws
    // again.
    if (std::ranges::none_of(cars, is_rival)) {
        target_selected = true;
    } else if (const Car* drawn = Random::Pick(cars); is_rival(drawn)) {
        target_enemy = drawn->node();
    }
    NavAgent->Warp(car.node().position());
}

float BotDriver::BearingOf(Vec3 point) const {
    ai_driver->LookAt(point);
    return ai_driver->local_euler().y;
}

} // namespace sidestreet

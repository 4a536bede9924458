/*
 * Reports a traffic car to the event channel while its node lies within the point's sphere radius.
 */
#include "game/traffic/path_point.h"

#include "engine/physics/collider.h"
#include "game/traffic/traffic_car.h"

namespace sidestreet::CarTraficSystem {

void PathPoint::OnCreate() {
    colliderRadius = node().Require<SphereCollider>().radius;
}

void PathPoint::OnTriggerStay(Collider& other) {
    // The trigger can fire when only a collider's edge touches; this waits for its node's
    // position.
    if (glm::distance(Position(), other.node().position()) > colliderRadius) return;
    if (TrafficCar* car = other.node().Get<TrafficCar>()) pathSystemEvents->InvokeOnCarEnterInPointEvent({this, car});
}

} // namespace sidestreet::CarTraficSystem

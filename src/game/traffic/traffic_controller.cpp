/*
 * Keeps pooled cars moving along a network of path points. A trigger that follows a target asks
 * for a car at the points it touches; the controller checks the camera and the surroundings before
 * taking one from the pool. Reaching a point gives a car its next target or, at a dead end, none.
 * Unseen cars return to the pool from two lists: the counted ones, and those left over when
 * traffic is cleared.
 */
#include "game/traffic/traffic_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace sidestreet {

bool CameraExtensions::IsObjectVisible(const Camera& camera, const MeshRenderer& renderer) {
    return camera.Sees(renderer.WorldBounds());
}

namespace CarTraficSystem {

void TrafficController::OnCreate() {
    pathSystemEvents->OnCarEnterInPointAddListner(*this,
                                                  [this](const PointToCar& met) { WhenCarReachedThePoint(met); });
}

void TrafficController::ToggleTraffic(bool toggle) {
    trafficPaths->SetActive(toggle);
    if (!toggle) DeactivateAllCars();
}

bool TrafficController::CanBeSpawned(const PathPoint& point) const {
    // An allowed point passes at once while its renderer is out of the camera's view. Any other
    // must lie beyond allowSpawnRadius and have no traffic car within colliderRadius.
    if (point.allowSpawnInPoint &&
        !CameraExtensions::IsObjectVisible(*playerCamera, *point.toCheckVisibleMeshRenderer)) {
        return true;
    }
    const auto is_traffic = [](const Collider* collider) { return collider->node().Get<TrafficCar>() != nullptr; };
    return glm::distance(point.Position(), playerCamera->node().position()) > allowSpawnRadius &&
           std::ranges::none_of(Physics::OverlapSphere(point.Position(), point.colliderRadius), is_traffic);
}

void TrafficController::InstantiateCarInPoint(const PathPoint& point) {
    if (!CanBeSpawned(point)) return;
    TrafficCar* car = trafficCarsPool->GetPooledObject();
    if (!car) return;

    car->node().Teleport({point.Position() + kUp, point.node().rotation()});
    car->ResetCar();
    instCars.emplace_back(car);
    // With a limit of 20, the 21st car sets off a sweep. Cars in view are spared, so the list can
    // stay above the limit.
    if (std::ssize(instCars) > maxCarsCountInMap) CheckAndDeactivateInvisibleCars();
}

void TrafficController::DeactivateAllCars() {
    RecycleUnseen(instCars);
    // Appended, since cars from an earlier call may still be in view.
    uncounted_.insert(uncounted_.end(), instCars.begin(), instCars.end());
    instCars.clear();
}

void TrafficController::RecycleUnseen(std::vector<Handle<TrafficCar>>& cars) {
    std::erase_if(cars, [&](const Handle<TrafficCar>& car) {
        if (car && car->visibleChecker->Visible) return false;
        if (car) trafficCarsPool->ReturnToPool(*car);
        return true;
    });
}

void TrafficController::WhenCarReachedThePoint(const PointToCar& pointToCar) const {
    const auto& [point, car] = pointToCar;
    if (!point || point->connectedPoints.empty()) {
        car->targetTransform = nullptr;
    } else if (const Handle<PathPoint>& next = Random::Pick(point->connectedPoints)) {
        // An empty pick leaves the present target in place.
        car->targetTransform = next->node();
    }
}

void Pathfinder::OnStep() {
    if (targetTransform) node().SetPosition(targetTransform->position());
}

void Pathfinder::OnTriggerEnter(Collider& other) {
    // The path point is looked for on the parent of the collider's node; colliders without such a
    // parent are ignored.
    const Node* parent = other.node().parent();
    if (const PathPoint* point = parent ? parent->Get<PathPoint>() : nullptr) {
        trafficController->InstantiateCarInPoint(*point);
    }
}

} // namespace CarTraficSystem
} // namespace sidestreet

#pragma once

#include <vector>

#include "game/traffic/path_point.h"
#include "game/traffic/random_object_pool.h"
#include "game/traffic/traffic_car.h"

namespace sidestreet {

class Camera;

namespace CameraExtensions {
/// By its box alone: what stands in front of it does not count.
bool IsObjectVisible(const Camera& camera, const MeshRenderer& renderer);
} // namespace CameraExtensions

namespace CarTraficSystem {

using TrafficCarsPool = Patterns::RandomObjectPool<TrafficCar>;

/// Puts cars on the streets around the player, sends them from point to point, and takes them away unseen.
class TrafficController : public Component {
public:
    void ToggleTraffic(bool toggle);
    void InstantiateCarInPoint(const PathPoint& point);
    bool CanBeSpawned(const PathPoint& point) const;
    void CheckAndDeactivateInvisibleCars() { RecycleUnseen(instCars); }
    /// Those in view drive on, uncounted, until they have left it.
    void DeactivateAllCars();
    void WhenCarReachedThePoint(const PointToCar& pointToCar) const;

    void OnCreate() override;
    void OnStep() override { RecycleUnseen(uncounted_); }

    Handle<Camera> playerCamera;
    Handle<PathSystemEvents> pathSystemEvents;
    Handle<TrafficCarsPool> trafficCarsPool;
    int maxCarsCountInMap = 0;
    float allowSpawnRadius = 0; // m from the camera, beyond which a car may appear in view
    Handle<Node> trafficPaths;

private:
    void RecycleUnseen(std::vector<Handle<TrafficCar>>& cars);

    std::vector<Handle<TrafficCar>> instCars;
    std::vector<Handle<TrafficCar>> uncounted_;
};

/// A trigger that follows the player's view, and asks for a car at every point it comes to.
class Pathfinder : public Component {
public:
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    Handle<TrafficController> trafficController;
    Handle<Node> targetTransform;
};

} // namespace CarTraficSystem
} // namespace sidestreet

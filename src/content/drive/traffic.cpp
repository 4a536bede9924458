/*
 * Builds everything the traffic runs on: a graph of lane points, spawn points on some of them, a
 * pool that can make six kinds of car, and a wide trigger that follows the camera and meets the
 * spawn points. The controller on the root holds the links between these parts, together with the
 * limits on the number of cars and on how near they may appear.
 */
#include "content/drive/traffic.h"

#include "content/drive/traffic_car_template.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/tags.h"

namespace sidestreet::content {
namespace {

using namespace CarTraficSystem;

constexpr int kMostCars = 25;
constexpr float kPointRadius = 2;   // m; less than the gap to the next lane, which would steal the car
constexpr float kSpawnReach = 160;  // m from the camera at which a point is asked for a car
constexpr float kInViewBeyond = 90; // m; nearer than this a car appears only out of view
constexpr float kSpawnSpacing = 70; // m between the spawn points of one direction
constexpr int kNearSpawnEvery = 3;  // of those, how often one may be used near the camera

// Weights relative to one another, not percentages: they add up to 20, so the sedan's 5 is a
// quarter of the whole.
constexpr std::pair<TrafficBodyId, float> kShares[] = {
    {TrafficBodyId::Sedan, 5}, {TrafficBodyId::Compact, 4}, {TrafficBodyId::Crossover, 4},
    {TrafficBodyId::Van, 2},   {TrafficBodyId::Taxi, 3},    {TrafficBodyId::Pickup, 2},
};

// Built on the first call and shared by every spawn point. The box is centred 1.5 m up and is 3 m
// high, so it stands on its node's origin.
MeshRef CarSizedBox() {
    static const MeshRef box = [] {
        MeshBuilder builder;
        builder.Box({0, 1.5f, 0}, {4, 3, 8});
        return builder.Build();
    }();
    return box;
}

void MakeSpawnPoint(PathPoint& point, bool near_too) {
    Node& node = point.node().AddChild("spawn");
    node.SetLayer(layers::kTrafficSpawn);
    node.Add<SphereCollider>(0.5f).trigger = true;
    point.toCheckVisibleMeshRenderer = node.Add<MeshRenderer>(CarSizedBox(), Material{});
    // The box is there to be tested for visibility, not to be seen, so its renderer stays off.
    point.toCheckVisibleMeshRenderer->SetEnabled(false);
    point.allowSpawnInPoint = near_too;
}

Node& AddLanes(Node& parent, const std::vector<LanePoint>& lane_points, PathSystemEvents& events) {
    Node& lanes = parent.AddChild("trafficPaths");
    lanes.SetLayer(layers::kPathPoint);
    std::vector<PathPoint*> points;
    std::vector<Pose> spawns;
    for (const LanePoint& place : lane_points) {
        Node& node = lanes.AddChild("point", place.pose.position, place.pose.rotation);
        node.Add<SphereCollider>(kPointRadius).trigger = true;
        PathPoint& point = *points.emplace_back(&node.Add<PathPoint>());
        point.pathSystemEvents = events;

        // A spawn crowds this place if it is under 70 m away and heads within 60 degrees of the
        // same way. The oncoming lane gives a dot product near -1, so it gets spawn points of its
        // own however close it is.
        const auto crowds = [&](const Pose& spawn) {
            return glm::distance(spawn.position, place.pose.position) < kSpawnSpacing &&
                   glm::dot(spawn.rotation * kForward, place.pose.rotation * kForward) > 0.5f;
        };
        if (place.may_spawn && std::ranges::none_of(spawns, crowds)) {
            // The count is read before the new spawn is added, so the accepted points 0, 3, 6 and
            // so on, over all lanes together, may be used near the camera.
            MakeSpawnPoint(point, spawns.size() % kNearSpawnEvery == 0);
            spawns.push_back(place.pose);
        }
    }
    // A second pass, because `next` holds indices that may lie further down the list. `points` has
    // one entry for each lane point in the same order, which is what makes these indices valid for
    // both.
    for (size_t i = 0; i < points.size(); ++i) {
        for (const int next : lane_points[i].next) points[i]->connectedPoints.emplace_back(points[next]);
    }
    return lanes;
}

TrafficCarsPool& AddPool(Node& node) {
    auto& pool = node.Add<TrafficCarsPool>();
    pool.amount = kMostCars + 1;
    pool.willGrow = true;
    for (const auto& [body, share] : kShares) {
        pool.pooledObjects.push_back({share, [body = body](Node& root) { BuildTrafficCar(root, body); }});
    }
    return pool;
}

void AddPathfinder(Node& parent, TrafficController& controller, Node& followed) {
    Node& node = parent.AddChild("Pathfinder");
    node.SetLayer(layers::kPathfinder);
    // Kinematic, so that forces leave it alone and only code moves it.
    node.Add<RigidBody>().SetKinematic(true);
    node.Add<SphereCollider>(kSpawnReach).trigger = true;
    Pathfinder& pathfinder = node.Add<Pathfinder>();
    pathfinder.trafficController = controller;
    pathfinder.targetTransform = followed;
}

} // namespace

TrafficController& AddTraffic(const CityLayout& city, Camera& camera) {
    Node& root = World::Create("Traffic");
    auto& controller = root.Add<TrafficController>();
    controller.playerCamera = camera;
    // Must be set before `AddLanes`, which is given the object behind it.
    controller.pathSystemEvents = root.Add<PathSystemEvents>();
    controller.trafficCarsPool = AddPool(root);
    controller.trafficPaths = AddLanes(root, city.lane_points, *controller.pathSystemEvents);
    controller.maxCarsCountInMap = kMostCars;
    controller.allowSpawnRadius = kInViewBeyond;
    AddPathfinder(root, controller, camera.node());
    return controller;
}

} // namespace sidestreet::content

#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace sidestreet {

class MeshRenderer;

namespace CarTraficSystem {

class PathPoint;
class TrafficCar;

struct PointToCar {
    Handle<PathPoint> Point;
    Handle<TrafficCar> Car;
};

/// The channel through which the points report to the controller. A listener ends with its owner.
class PathSystemEvents : public Component {
public:
    void OnCarEnterInPointAddListner(Tracked& owner, std::function<void(const PointToCar&)> listener) {
        if (listener) OnCarEnterInPoint.Add(owner, std::move(listener));
    }
    void OnCarEnterInPointRemoveListner(const Tracked& owner) { OnCarEnterInPoint.Remove(owner); }
    void InvokeOnCarEnterInPointEvent(const PointToCar& pointToCar) const { OnCarEnterInPoint(pointToCar); }

private:
    Event<const PointToCar&> OnCarEnterInPoint;
};

/// A node of the lanes' graph, with a sphere trigger. Cars appear only at one that has a child for the spawn trigger
/// to touch.
class PathPoint : public Component {
public:
    Vec3 Position() const { return node().position(); }

    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;

    Handle<PathSystemEvents> pathSystemEvents;
    std::vector<Handle<PathPoint>> connectedPoints;
    Handle<MeshRenderer> toCheckVisibleMeshRenderer; // never drawn: its bounds stand for a car at the point
    bool allowSpawnInPoint = false;                  // however near, while it is out of view
    float colliderRadius = 2;                        // m
};

} // namespace CarTraficSystem
} // namespace sidestreet

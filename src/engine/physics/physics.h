#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/scene/node.h"

namespace sidestreet {

class Collider;

namespace physics {
class Simulation;
}

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Vec2 uv; // the texture coordinate, on a `MeshCollider`
};

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool triggers = false;
};

/// The rigid bodies and colliders of the scene. The engine owns and steps it; game code asks the static functions.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    Physics();
    ~Physics();

    /// The nearest hit. The direction may have any length; a ray does not hit a collider that it starts inside.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, QueryFilter filter = {});
    /// Every hit, nearest first. Good until the next call.
    static std::span<const RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, QueryFilter filter = {});
    /// The colliders that reach into the sphere. Good until the next call.
    static std::span<Collider* const> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});

    /// Makes `layer` meet those of `others` and no other, in contacts, in triggers and under wheels. It holds both
    /// ways, so a later call overrides an earlier one. At first every layer meets every other.
    static void SetLayerMeets(Layer layer, LayerMask others);

    /// Moves everything on by one fixed step, then reports contacts and triggers.
    void Step();

private:
    std::unique_ptr<physics::Simulation> simulation_;
};

} // namespace sidestreet

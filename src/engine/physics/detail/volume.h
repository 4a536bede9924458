#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/detail/shape.h"

struct btDbvtNode;

namespace sidestreet::physics {

class Body;
class Fitting;

/// Volumes are indexed apart by kind, so that a search never wades through those it cannot want.
enum Group : std::uint8_t { kScenery, kFixedSolid, kMovingSolid, kFixedTrigger, kMovingTrigger, kGroupCount };

using GroupMask = std::uint8_t;
inline constexpr GroupMask kSolidGroups = 1 << kScenery | 1 << kFixedSolid | 1 << kMovingSolid;
inline constexpr GroupMask kEveryGroup = (1 << kGroupCount) - 1;

/// One shape of a collider, standing in the world.
struct Volume {
    Shape shape;
    Pose pose;
    Layer layer = 0;
    Group group = kScenery;
    std::uint64_t id = 0; // rises with every volume made; orders reports the same way in every run
    Collider* collider = nullptr;
    Fitting* fitting = nullptr;
    Body* body = nullptr;

    Pose in_body;                                // in the axes of the body's node
    btDbvtNode* leaf = nullptr;                  // in the index
    std::unique_ptr<btCollisionObject> obstacle; // what bodies bump into, for a fixed solid

    bool trigger() const { return group >= kFixedTrigger; }
};

} // namespace sidestreet::physics

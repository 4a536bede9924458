#pragma once

#include <array>

#include "engine/core/handle.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// The body and the four corners, found by name when the car is created.
struct CarRig {
    /// The collider and the visual wheel under one of "FL", "FR", "RL" and "RR".
    struct Corner {
        Wheel& wheel;
        WheelCollider& collider;
        Node& visual;
        bool front;
    };

    void Find(Node& car);

    /// Front left, front right, rear left, rear right.
    std::array<Corner, 4> Corners() const;

    Handle<RigidBody> carRigidBody;
    Handle<WheelCollider> FL, FR, RL, RR;
    Handle<Node> FLWheel, FRWheel, RLWheel, RRWheel;
    Handle<Node> shadow;
    Handle<Node> Model, LOD; // found by the set-up

private:
    std::array<Handle<Wheel>, 4> wheels_;
};

} // namespace sidestreet

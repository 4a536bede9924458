#pragma once

#include <vector>

#include "engine/physics/detail/volume.h"

namespace sidestreet::physics {

/// Keeps a collider's volumes in line with its node. It only takes note of a change; the simulation has it `Settle`
/// before the next step or query, so an idle collider is never visited.
class Fitting {
public:
    explicit Fitting(Collider& collider) : collider(collider) {}

    void Enter();
    void Leave();
    void MarkMoved();
    void MarkChanged();
    void Settle();
    /// Takes the volumes out of the world until the next `Settle`.
    void Clear();

    /// New each time the collider is switched on, and 0 while it is off.
    std::uint64_t ticket() const { return ticket_; }
    Body* body() const { return body_; }

    Collider& collider;

private:
    /// The node's place under its body's node, or in the world for a fixed collider.
    struct Seat {
        Pose pose;
        Vec3 scale{1};
        bool found = true; // false once the node has left the body
    };

    Seat FindSeat() const;
    void Build();

    std::vector<Volume> volumes_;
    Body* body_ = nullptr;
    Seat seat_;
    std::uint64_t ticket_ = 0;
    bool queued_ = false;
    bool changed_ = false;
};

} // namespace sidestreet::physics

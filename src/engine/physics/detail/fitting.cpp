/*
 * Ties a collider to the physics: it builds the collider's volumes, lists them in the index, and
 * gives them to the body or, when fixed and solid, to the solver as obstacles. Moves and changes
 * only queue the fitting; `Settle` then either shifts the volumes or clears and builds them anew.
 * What decides is the seat, the collider's pose and scale as measured from its body's node, which
 * stays equal while only the body moves.
 */
#include "engine/physics/detail/fitting.h"

#include "engine/physics/collider.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/simulation.h"

namespace sidestreet::physics {

void Fitting::Enter() {
    // A new ticket for each stay, which `Leave` hands to the triggers to forget.
    ticket_ = Simulation::Current().NextId();
    MarkChanged();
}

void Fitting::Leave() {
    Simulation& simulation = Simulation::Current();
    Clear();
    if (std::exchange(queued_, false)) std::erase(simulation.unsettled_fittings, this);
    simulation.triggers.Forget(std::exchange(ticket_, 0));
}

void Fitting::MarkMoved() {
    if (!std::exchange(queued_, true)) Simulation::Current().unsettled_fittings.push_back(this);
}

void Fitting::MarkChanged() {
    changed_ = true;
    MarkMoved();
}

void Fitting::Settle() {
    queued_ = false;
    // A carried body's colliders have no volumes to shift.
    if (!changed_ && body_ && body_->carried()) return;
    const Seat seat = FindSeat();
    // The exchange stands first so that it runs each time and clears the flag.
    if (std::exchange(changed_, false) || !seat.found || !Same(seat.pose, seat_.pose) || seat.scale != seat_.scale) {
        Clear();
        return Build();
    }

    const Pose pose = collider.node().pose(); // reading it also asks for the next notice of a move
    // For a fixed collider, an equal seat means that it has not moved in the world.
    if (!body_) return;
    for (Volume& volume : volumes_) {
        volume.pose = Combine(pose, volume.shape.offset());
        Simulation::Current().index.Move(volume);
    }
}

void Fitting::Clear() {
    Simulation& simulation = Simulation::Current();
    // Comes first, since the body holds pointers into `volumes_`.
    if (body_) body_->Remove(*this);
    for (Volume& volume : volumes_) {
        simulation.index.Remove(volume);
        if (volume.obstacle) simulation.solver.RemoveObstacle(*volume.obstacle);
    }
    volumes_.clear();
    body_ = nullptr;
}

Fitting::Seat Fitting::FindSeat() const {
    // From local poses, which stay the same to the bit however the body moves.
    Seat seat;
    // With no body the walk goes up to the root, and the seat is in world space.
    const Node* top = body_ ? &body_->node() : nullptr;
    const Node* node = &collider.node();
    for (; node && node != top; node = node->parent()) {
        // A child at x = 1 under a node at x = 5 with scale 2 lands at x = 7.
        seat.pose.position *= node->local_scale();
        seat.pose = Combine({node->local_position(), node->local_rotation()}, seat.pose);
        seat.scale *= node->local_scale();
    }
    // False when the walk ran out before it met the body's node, as after a change of parent.
    seat.found = node == top;
    if (top) {
        const Vec3 scale = top->world_scale();
        seat.pose.position *= scale;
        seat.scale *= scale;
    }
    return seat;
}

void Fitting::Build() {
    Simulation& simulation = Simulation::Current();
    RigidBody* owner = collider.IsScenery() ? nullptr : collider.body();
    body_ = owner ? &Body::Of(*owner) : nullptr;
    seat_ = FindSeat();

    std::vector<Shape> shapes;
    if (!body_ || !body_->carried()) collider.Build(seat_.scale, shapes);
    const Group solid = body_ ? kMovingSolid : collider.IsScenery() ? kScenery : kFixedSolid;
    const Group trigger = body_ ? kMovingTrigger : kFixedTrigger;
    const Pose pose = collider.node().pose();

    volumes_.reserve(shapes.size()); // others point at them
    for (Shape& shape : shapes) {
        // Read before the shape is moved from.
        const Pose offset = shape.offset();
        Volume& volume = volumes_.emplace_back(Volume{.shape = std::move(shape),
                                                      .pose = Combine(pose, offset),
                                                      .layer = collider.layer.value_or(collider.node().layer()),
                                                      .group = collider.trigger ? trigger : solid,
                                                      .id = simulation.NextId(),
                                                      .collider = &collider,
                                                      .fitting = this,
                                                      .body = body_,
                                                      .in_body = Combine(seat_.pose, offset)});
        simulation.index.Add(volume);
        if (!body_ && !collider.trigger) volume.obstacle = simulation.solver.AddObstacle(volume);
    }
    if (body_) body_->Add(*this, volumes_);
}

} // namespace sidestreet::physics

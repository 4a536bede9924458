/*
 * Walks a node toward its destination one stride at a time. Plans keep their corners in reverse,
 * so that `OnStep` heads for the back one and pops it on arrival. Sight of the `follower` is
 * checked at each plan, which may bring the agent back to it, and before each stride, which is
 * otherwise not taken.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace sidestreet {
namespace {

constexpr int kStepsBetweenPlans = 15;

} // namespace

const NavMesh& NavArea::mesh() {
    if (!mesh_) mesh_ = std::make_unique<NavMesh>(ground_(), settings_);
    return *mesh_;
}

void NavAgent::Warp(Vec3 point) {
    node().SetPosition(point);
    // Zero makes the next step plan afresh; the old corners lead from the old place.
    steps_to_plan_ = 0;
}

void NavAgent::OnStep() {
    if (!destination_) return;
    NavArea* area = World::Find<NavArea>();
    const NavMesh* mesh = area ? &area->mesh() : nullptr;
    const auto in_sight = [&](Vec3 point) { return !mesh || !follower || mesh->IsClear(follower->position(), point); };

    if (--steps_to_plan_ <= 0) {
        if (!in_sight(node().position())) node().SetPosition(follower->position());
        Plan(mesh);
    }
    if (corners_.empty()) return;

    const Vec3 way = corners_.back() - node().position();
    const float stride = std::min(speed, top_speed) * kStep;
    // Clamped, so that a stride ends on the corner and not beyond it.
    const Vec3 next = node().position() + ClampLength(way, stride);
    if (stride <= 0 || !in_sight(next)) return;
    node().SetPosition(next);
    if (glm::length(way) <= stride) corners_.pop_back();
}

void NavAgent::Plan(const NavMesh* mesh) {
    steps_to_plan_ = kStepsBetweenPlans;
    if (mesh) {
        mesh->FindPath(node().position(), *destination_, corners_);
        std::ranges::reverse(corners_);
    } else {
        corners_.assign(1, *destination_);
    }
}

} // namespace sidestreet

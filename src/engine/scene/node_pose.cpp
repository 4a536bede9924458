/*
 * Changes poses and works out world poses on demand. The setters all end in the three local ones,
 * which call `WillMove` before they write, while the old pose can still be saved for
 * interpolation. The cached world pose is then only marked stale, and `Refresh` rebuilds it at the
 * next read.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace sidestreet {

void Node::SetLocalPosition(Vec3 position) {
    if (position == local_.position) return;
    WillMove();
    local_.position = position;
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    WillMove();
    local_.rotation = rotation;
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale == local_.scale) return;
    WillMove();
    local_.scale = scale;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Node::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Normalized(point - position()); direction != Vec3{}) {
        SetRotation(LookRotation(direction, up));
    }
}

Vec3 Node::ToLocalPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(glm::mat3(world_matrix())) * (world - position());
    return IsFinite(local) ? local : Vec3{}; // a node scaled to nothing has no inside
}

void Node::Teleport(const Pose& pose) {
    SkipInterpolation();
    SetPose(pose);
}

void Node::SkipInterpolation() {
    interpolated_ = false;
    // Makes this step look already recorded, so further moves within it do not switch
    // interpolation back on.
    moved_in_step_ = World::Current().step_;
}

void Node::WillMove() {
    World& world = World::Current();
    if (!world.stepping_) {
        interpolated_ = false;
    } else if (moved_in_step_ != world.step_) {
        moved_in_step_ = world.step_;
        // Only the first move of a step gets here, so this stays the pose from before the step.
        before_step_ = local_;
        interpolated_ = true;
        world.moved_.push_back(this);
    }
    MarkStale();
}

void Node::MarkStale() {
    // Everything under a stale node is stale already, so repeated moves stop here.
    if (std::exchange(stale_, true)) return;
    if (pose_watched_) {
        for (const auto& component : components_) component->OnMoved();
    }
    for (const auto& child : children_) child->MarkStale();
}

void Node::Refresh() const {
    world_matrix_ = Compose(local_.position, local_.rotation, local_.scale);
    world_rotation_ = local_.rotation;
    if (parent_) {
        // `world_matrix()` refreshes a stale parent, so it must come before the direct read of
        // `world_rotation_` below.
        world_matrix_ = parent_->world_matrix() * world_matrix_;
        world_rotation_ = parent_->world_rotation_ * world_rotation_;
    }
    stale_ = false;
}

} // namespace sidestreet

/*
 * Keeps a component's callbacks in line with its own flag and its node's state. `SetEnabled` and
 * `Retire` change a flag and leave the rest to `Sync`, which calls only what the change requires.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace sidestreet {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled && node_) Sync();
}

RoutineId Component::Start(Routine routine) {
    if (destroyed_ || !node_->active()) return RoutineId::kNone;
    has_routines_ = true;
    return World::Current().scheduler_.Start(*this, std::move(routine));
}

void Component::Stop(RoutineId id) {
    World::Current().scheduler_.Stop(id);
}

void Component::StopAllRoutines() {
    if (std::exchange(has_routines_, false)) World::Current().scheduler_.StopAll(*this);
}

void Component::Destroy() {
    if (destroyed_) return;
    Retire();
    Expire();
    World::Current().Bury(node_->Release(*this));
}

void Component::Sync() {
    World& world = World::Current();
    if (!created_) {
        if (destroyed_ || !node_->active()) return;
        if (world.assembling_ > 0) return world.unborn_.push_back(this);
        created_ = true;
        world.Safely([&] { OnCreate(); });
    }
    if (!node_->active()) StopAllRoutines();

    // Worked out after `OnCreate`, which may itself have disabled or destroyed the component;
    // `OnEnable` is then skipped.
    const bool live = enabled_ && !destroyed_ && node_->active();
    if (live == live_) return;
    live_ = live;
    if (live && !started_) world.unstarted_.push_back(this);
    world.Safely([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(destroyed_, true)) return;
    StopAllRoutines();
    // With `destroyed_` already set, this runs `OnDisable` on a live component before `OnDestroy`,
    // and cannot create one that never was.
    Sync();
    if (created_) World::Current().Safely([&] { OnDestroy(); });
}

} // namespace sidestreet

/*
 * Turns the solver's touches and the index's overlaps into component callbacks. Each kind of
 * report has a `Collect`, which compares this step with the last or stores what is needed to do
 * so, and a later `Deliver`, which runs the callbacks. Since a callback may switch colliders off,
 * reports hold tickets and are checked again before they are delivered.
 */
#include "engine/physics/detail/reports.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/fitting.h"
#include "engine/scene/world.h"

namespace sidestreet::physics {
namespace {

/// Calls `deliver(Component&)` on the collider's node and on its body's.
template <class Deliver>
void Tell(const Party& party, Deliver deliver) {
    World& world = World::Current();
    const Node& node = party.fitting->collider.node();
    const Body* body = party.fitting->body();
    world.Notify(node, deliver);
    // A collider on its body's own node is told once, not twice.
    if (body && &body->node() != &node) world.Notify(body->node(), deliver);
}

void TellBoth(const Party& a, const Party& b, void (Component::*callback)(Collider&)) {
    for (const auto& [told, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        // Checked before each side, because the first callback may switch either collider off; the
        // second side then hears nothing.
        if (!a.present() || !b.present()) return;
        Collider& collider = other->fitting->collider;
        Tell(*told, [&](Component& component) { (component.*callback)(collider); });
    }
}

Vec3 VelocityBeforeContacts(const Volume& volume, Vec3 point) {
    // A volume without a body counts as standing still.
    return volume.body ? volume.body->before_contacts.VelocityAt(point) : Vec3{};
}

} // namespace

Party::Party(const Volume& volume) : fitting(volume.fitting), ticket(volume.fitting->ticket()) {}

bool Party::present() const {
    // A collider that was switched off and on again has a new ticket, so it does not pass for the
    // one in the report.
    return fitting->ticket() == ticket;
}

void ContactReports::Collect(const std::vector<Touch>& touches) {
    // Last step's list is already sorted, which the binary search below relies on.
    touched_.swap(touching_);
    touching_.clear();
    begun_.clear();
    for (const Touch& touch : touches) {
        // The ids go in as the touch orders them, while `Touching` looks for the smaller first, so
        // touches must come with the smaller id first.
        const PairKey& key = touching_.emplace_back(touch.first->id, touch.second->id);
        if (std::ranges::binary_search(touched_, key)) continue;
        // The second's velocity as seen from the first, before the solve changed it. If the first
        // moves at (10, 0, 0) into something fixed, this is (-10, 0, 0).
        const Vec3 relative_velocity =
            VelocityBeforeContacts(*touch.second, touch.point) - VelocityBeforeContacts(*touch.first, touch.point);
        begun_.push_back(
            {Party(*touch.first), Party(*touch.second), touch.point, touch.normal, relative_velocity, touch.impulse});
    }
    std::ranges::sort(touching_);
}

void ContactReports::Deliver() {
    for (const Report& report : begun_) {
        if (!report.first.present() || !report.second.present()) continue;
        // The second is told even if the first has just destroyed itself, as a bullet does: it was hit all the same.
        Collider& first = report.first.fitting->collider;
        Collider& second = report.second.fitting->collider;
        const Contact seen{first, second, report.point, report.normal, report.relative_velocity, report.impulse};
        const Contact mirrored{second, first, report.point, -report.normal, -report.relative_velocity, -report.impulse};
        Tell(report.first, [&](Component& component) { component.OnContact(seen); });
        Tell(report.second, [&](Component& component) { component.OnContact(mirrored); });
    }
}

bool ContactReports::Touching(const Volume& a, const Volume& b) const {
    return std::ranges::binary_search(touching_, PairKey(std::minmax(a.id, b.id)));
}

void TriggerReports::Collect(VolumeIndex& index, const LayerMatrix& layers) {
    earlier_.swap(overlaps_);
    overlaps_.clear();
    // Forgotten tickets belong to the overlaps of the last step, so they are removed after the
    // swap and before `Deliver` can look for exits.
    if (!forgotten_.empty()) {
        std::ranges::sort(forgotten_);
        const auto gone = [&](const Party& party) { return std::ranges::binary_search(forgotten_, party.ticket); };
        std::erase_if(earlier_, [&](const Overlap& overlap) { return gone(overlap.first) || gone(overlap.second); });
        forgotten_.clear();
    }

    for (const Volume* mover : index.moving()) {
        // A moving trigger looks for all it can meet, which leaves only the fixed triggers for a solid to look for.
        const GroupMask groups = mover->trigger() ? kEveryGroup & ~(1 << kScenery) : 1 << kFixedTrigger;
        index.Near(mover->shape.BoundsAt(mover->pose), {groups, layers.Meets(mover->layer)}, [&](const Volume& other) {
            // Two moving triggers find each other, so only the search from the lower id keeps the
            // pair. Volumes of the same body never count.
            if (other.body == mover->body || (other.group == kMovingTrigger && other.id < mover->id)) return;
            if (!mover->shape.Overlaps(mover->pose, other.shape, other.pose)) return;
            const Party a(*mover), b(other);
            // Ordering by ticket gives a pair the same key whichever side found it, so it can be
            // matched with the last step.
            overlaps_.push_back(a.ticket < b.ticket ? Overlap{a, b} : Overlap{b, a});
        });
    }
    std::ranges::sort(overlaps_, {}, &Overlap::key);
}

void TriggerReports::Deliver() {
    // Exits first, so that whoever goes from one volume straight into the next ends up in the next.
    auto now = overlaps_.begin();
    // Both lists are sorted by key, so one walk through each finds the differences. With (1, 4)
    // and (2, 3) earlier and (2, 3) and (2, 5) now, (1, 4) exits, (2, 3) stays, and (2, 5) enters
    // and stays in the same step.
    for (const Overlap& old : earlier_) {
        while (now != overlaps_.end() && now->key() < old.key()) ++now;
        if (now == overlaps_.end() || now->key() != old.key())
            TellBoth(old.first, old.second, &Component::OnTriggerExit);
    }
    auto old = earlier_.begin();
    for (const Overlap& overlap : overlaps_) {
        while (old != earlier_.end() && old->key() < overlap.key()) ++old;
        if (old == earlier_.end() || old->key() != overlap.key()) {
            TellBoth(overlap.first, overlap.second, &Component::OnTriggerEnter);
        }
        TellBoth(overlap.first, overlap.second, &Component::OnTriggerStay);
    }
}

} // namespace sidestreet::physics

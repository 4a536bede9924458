/*
 * Keeps at most one copied object per owner and hands the room's messages to its view. Add stores
 * the spawn before Restore builds the view, so a copy that comes while another scene is loaded
 * waits in the map for a later Restore. Both forms of Deliver find their target through Find and
 * drop a message that has none.
 */
#include "platform/rooms/room_objects.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/rooms/network_view.h"

namespace sidestreet::platform {
namespace {

std::optional<Pose> PoseOf(const protocol::Spawn& spawn) {
    const auto [x, y, z] = spawn.position;
    const auto [qx, qy, qz, qw] = spawn.rotation;
    return PlausiblePose({x, y, z}, Quat(qw, qx, qy, qz));
}

} // namespace

void RoomObjects::Add(const protocol::Spawned& spawned) {
    const std::string& name = spawned.spawn.template_name;
    // The old copy goes before the checks: a replacement does not count against the limit of 19,
    // and a refused one leaves its owner without a copy.
    Remove(spawned.owner);
    if (!protocol::IsRoomTemplate(name) || !World::HasTemplate(name) || !PoseOf(spawned.spawn) ||
        spawned.owner == kNobody || copies_.size() >= kMaxRoomPlayers - 1) {
        return Log::Warning("Player {} may not create \"{}\"", spawned.owner, name);
    }
    copies_[spawned.owner] = {spawned.spawn};
    Restore();
}

void RoomObjects::Remove(PlayerId owner) {
    const auto entry = copies_.extract(owner);
    if (entry && entry.mapped().view) entry.mapped().view->node().Destroy();
}

void RoomObjects::Clear() {
    while (!copies_.empty()) Remove(copies_.begin()->first);
}

void RoomObjects::Restore() {
    if (World::SceneName() != kRoomScene) return;
    for (auto& [owner, copy] : copies_) {
        if (!copy.view) {
            // The pose can be dereferenced because Add stores only spawns that have one.
            copy.view = NetworkView::Instantiate(copy.spawn.template_name, *PoseOf(copy.spawn), owner, true);
        }
    }
}

void RoomObjects::Deliver(const protocol::OwnedState& owned, protocol::Milliseconds now) {
    const protocol::State& state = owned.state;
    NetworkView* view = owned.owner != kNobody ? Find({owned.owner, state.number}) : nullptr;
    if (!view || !view->read_state) return;
    // A state stamped ahead of `now` still gives a positive lag: 1000 against 1050 is -50 ms, so
    // 0.05 seconds.
    const float lag = std::abs(static_cast<float>(static_cast<std::int32_t>(now - state.sent_at))) / 1000;
    view->read_state(std::span(state.state.values).first(state.state.count), lag);
}

void RoomObjects::Deliver(const protocol::Called& call) {
    // A player may call only its own object or a view that nobody owns.
    if (call.view.owner != kNobody && call.view.owner != call.sender) return;
    NetworkView* view = Find(call.view);
    if (!view) return;
    if (const auto handler = view->handlers_.find(call.name); handler != view->handlers_.end()) {
        handler->second(call.sender, call.argument);
    }
}

NetworkView* RoomObjects::Find(protocol::ViewId id) {
    if (id.owner != kNobody) {
        const auto found = copies_.find(id.owner);
        // The number must match too, or a late message for a replaced object would reach its
        // successor.
        return found != copies_.end() && found->second.spawn.number == id.number ? found->second.view.get() : nullptr;
    }
    NetworkView* fixture = nullptr;
    World::ForEach<NetworkView>([&](NetworkView& view) {
        if (id.number != 0 && view.fixture_number_ == id.number) fixture = &view;
    });
    return fixture;
}

} // namespace sidestreet::platform

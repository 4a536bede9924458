#pragma once

#include <map>

#include "engine/core/handle.h"
#include "platform/rooms/protocol.h"

namespace sidestreet::platform {

class NetworkView;

/// The copies of the other players' objects. It checks again what the server should have checked, since a server is
/// just another peer.
class RoomObjects {
public:
    void Add(const protocol::Spawned& spawned);
    void Remove(PlayerId owner);
    void Clear();
    /// Builds the copies that the room's scene lacks, as it does after a reload.
    void Restore();

    void Deliver(const protocol::OwnedState& state, protocol::Milliseconds now);
    void Deliver(const protocol::Called& call);

private:
    struct Copy {
        protocol::Spawn spawn;
        Handle<NetworkView> view;
    };

    NetworkView* Find(protocol::ViewId id);

    std::map<PlayerId, Copy> copies_;
};

} // namespace sidestreet::platform

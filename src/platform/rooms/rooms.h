#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/ambient.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "platform/rooms/room_types.h"

namespace sidestreet {
class Node;
}

namespace sidestreet::platform {

class RoomClient;

/// Raised at the start of a frame, never inside the call that asked.
struct RoomEvents {
    Event<> connected;
    Event<> lobby_joined;
    Event<std::span<const RoomInfo>> room_list_updated; // every room at first, then those that changed or closed
    Event<> room_joined;
    Event<Refusal> room_refused; // a creation or a join; the player is still in the lobby
    Event<> became_master;
    Event<PlayerId> player_entered;
    Event<PlayerId> player_left;
    Event<std::string_view> disconnected; // with the cause; also when connecting fails
};

/// Online play. The platform owns it and gives it its turns; game code uses the static functions.
class Rooms : public Ambient<Rooms> {
public:
    /// `server` is "HOST:PORT". When it is empty the game plays on `home_port` of this machine, and serves that port
    /// itself if nobody does.
    explicit Rooms(std::string server = {}, std::uint16_t home_port = kDefaultRoomPort);
    ~Rooms();

    static RoomEvents& Events();

    static void Connect();
    /// Players of different versions never meet. It counts if set in the same frame as `Connect`.
    static void SetGameVersion(std::string_view version);
    /// Takes effect at once: the other players' objects vanish, and this player's own stays as a local one.
    static void Disconnect();

    // All false in a game without a room service.
    static bool IsConnected();
    static bool InLobby();
    static bool InRoom();
    static bool IsMaster();
    /// This player, as the others' calls name it; `kNobody` outside a room.
    static PlayerId LocalPlayer();
    static int PlayersOnline();

    static void JoinLobby();
    static void CreateRoom(std::string name, RoomOptions options);
    static void JoinRoom(std::string name);

    /// Whether this game loads the scene that the room's master chooses. Messages wait while a scene loads.
    static void FollowMasterScene(bool follow);
    /// For the master only.
    static void LoadSceneForRoom(std::string_view scene);

    /// Builds a template here and in every other game of the room; its root must carry a `NetworkView`.
    /// A player has one such object: a second replaces the first in the other games.
    static Node& Instantiate(std::string_view template_name, const Pose& pose);

    /// Takes in what has arrived, before the frame's steps.
    void BeginFrame();
    /// Sends the state stream when it is due, and whatever the frame has queued.
    void EndFrame();

private:
    friend class NetworkView;

    static RoomClient& Client() { return *Current().client_; }

    std::unique_ptr<RoomClient> client_;
};

} // namespace sidestreet::platform

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rooms/network_view.h"
#include "platform/rooms/protocol.h"
#include "platform/rooms/room_objects.h"
#include "platform/rooms/rooms.h"

namespace sidestreet::platform {

class RoomServer;
class ServerLink;

/// This game's side of the conversation with the room server: what `Rooms` and `NetworkView` speak through.
class RoomClient : public Tracked {
public:
    enum class Phase { kOffline, kConnecting, kConnected, kInLobby, kInRoom };

    RoomClient(std::string server, std::uint16_t home_port);
    ~RoomClient();

    void Connect();
    void Disconnect(std::string cause);

    /// Sends a message that the server will answer.
    void Ask(const protocol::ToServer& request);
    /// Answers a request that there is no point in sending.
    void Refuse(Refusal reason);
    Node& Instantiate(std::string_view template_name, const Pose& pose);
    void Call(const NetworkView& view, std::string_view name, Receivers receivers, std::string_view argument);

    void Receive();
    void Transmit();

    Phase phase() const { return phase_; }
    bool is_master() const { return master_ == self_; }
    PlayerId self() const { return self_; }
    int players_online() const { return players_online_; }

    RoomEvents events;
    std::string game_version;
    bool follows_master_scene = false;

private:
    void On(const protocol::Welcome& welcome);
    void On(const protocol::LobbyJoined&);
    void On(const protocol::RoomList& list);
    void On(const protocol::RoomJoined& joined);
    void On(const protocol::Refused& refused);
    void On(const protocol::PlayerEntered& entered);
    void On(const protocol::PlayerLeft& left);
    void On(const protocol::SceneChosen& chosen);
    void On(const protocol::Spawned& spawned);
    void On(const protocol::Despawned& despawned);
    void On(const protocol::States& states);
    void On(const protocol::Called& call);
    void On(const protocol::Pong&) {} // the link's own business

    void SendState();

    std::string server_;
    std::uint16_t home_port_;            // of this machine, when no server is named
    std::unique_ptr<RoomServer> hosted_; // stays up when this player leaves, for those who play on
    std::unique_ptr<ServerLink> link_;
    Phase phase_ = Phase::kOffline;
    bool awaiting_answer_ = false;
    double give_up_at_ = 0; // on connecting; real seconds
    PlayerId self_ = kNobody;
    PlayerId master_ = kNobody;
    int players_online_ = 0;

    RoomObjects others_;
    Handle<NetworkView> own_;
    bool own_announced_ = false;
    std::uint16_t own_number_ = 0;
    protocol::Milliseconds state_sent_at_ = 0;
    std::vector<float> state_values_;
};

} // namespace sidestreet::platform

/*
 * Passes the game's static calls on to the client that the current Rooms owns. The state queries
 * and Disconnect check first that a Rooms exists; the other static calls need one. BeginFrame and
 * EndFrame are called on an instance and use its own client.
 */
#include "platform/rooms/rooms.h"

#include "platform/rooms/room_client.h"

namespace sidestreet::platform {

using Phase = RoomClient::Phase;

Rooms::Rooms(std::string server, std::uint16_t home_port)
    : client_(std::make_unique<RoomClient>(std::move(server), home_port)) {}

// Defined here because destroying the client needs its full type, which the header only declares.
Rooms::~Rooms() = default;

RoomEvents& Rooms::Events() {
    return Client().events;
}

void Rooms::Connect() {
    Client().Connect();
}

void Rooms::SetGameVersion(std::string_view version) {
    Client().game_version = version;
}

void Rooms::Disconnect() {
    if (Exists()) Client().Disconnect("this player left");
}

bool Rooms::IsConnected() {
    // Relies on the order of the phases: kConnected and whatever follows it count as connected.
    return Exists() && Client().phase() >= Phase::kConnected;
}

bool Rooms::InLobby() {
    return Exists() && Client().phase() == Phase::kInLobby;
}

bool Rooms::InRoom() {
    return Exists() && Client().phase() == Phase::kInRoom;
}

bool Rooms::IsMaster() {
    return InRoom() && Client().is_master();
}

PlayerId Rooms::LocalPlayer() {
    return InRoom() ? Client().self() : kNobody;
}

int Rooms::PlayersOnline() {
    return Exists() ? Client().players_online() : 0;
}

void Rooms::JoinLobby() {
    Client().Ask(protocol::JoinLobby{});
}

void Rooms::CreateRoom(std::string name, RoomOptions options) {
    // The connection is checked before the name, so a bad name given offline is refused as
    // kNotConnected.
    if (!IsConnected()) return Client().Refuse(Refusal::kNotConnected);
    if (!IsName(name)) return Client().Refuse(Refusal::kBadOptions);
    Client().Ask(protocol::CreateRoom{std::move(name), std::move(options)});
}

void Rooms::JoinRoom(std::string name) {
    if (!IsConnected()) return Client().Refuse(Refusal::kNotConnected);
    // No room can be created here under such a name, so the refusal comes without asking the
    // server.
    if (!IsName(name)) return Client().Refuse(Refusal::kNoSuchRoom);
    Client().Ask(protocol::JoinRoom{std::move(name)});
}

void Rooms::FollowMasterScene(bool follow) {
    Client().follows_master_scene = follow;
}

void Rooms::LoadSceneForRoom(std::string_view scene) {
    // From anyone but the master the call does nothing, and no refusal is raised.
    if (IsMaster()) Client().Ask(protocol::LoadScene{std::string(scene)});
}

Node& Rooms::Instantiate(std::string_view template_name, const Pose& pose) {
    return Client().Instantiate(template_name, pose);
}

void Rooms::BeginFrame() {
    client_->Receive();
}

void Rooms::EndFrame() {
    client_->Transmit();
}

} // namespace sidestreet::platform

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/rooms/room_types.h"

/// The messages between a game and the room server; docs/online.md tells the story. On the wire a message is its
/// position in `ToServer` or `ToClient` (one byte) and then its fields, so those lists only ever grow at the end.
namespace sidestreet::platform::protocol {

using Bytes = std::vector<std::uint8_t>;
using Milliseconds = std::uint32_t; // on the server's clock; wraps

inline constexpr std::uint16_t kRevision = 1;
inline constexpr size_t kMaxName = 128;           // bytes, of every text but a call's argument
inline constexpr size_t kMaxProperties = 4;       // of a room
inline constexpr size_t kMaxStateValues = 12;     // a full room's states then fit one datagram
inline constexpr size_t kMaxArgument = 40 * 1024; // bytes; the looks of a car with every vinyl slot used
inline constexpr size_t kMaxMessage = kMaxArgument + 1024;
inline constexpr size_t kMaxRoomsPerList = 32;

/// Names a network view: the `number`-th object that `owner` created or, with no owner, a fixture of the scene.
struct ViewId {
    PlayerId owner = kNobody;
    std::uint16_t number = 0;

    bool operator==(const ViewId&) const = default;
};

struct StateValues {
    std::array<float, kMaxStateValues> values{};
    std::uint8_t count = 0;
};

enum class Audience : std::uint8_t { kOthers, kEverybody, kOnePlayer };

// From a client. None names its sender: the server knows that from the connection.

/// Answers the welcome; nothing counts before it.
struct Hello {
    std::uint16_t revision = kRevision;
    std::string game_version;
};
struct JoinLobby {};
struct CreateRoom {
    std::string name;
    RoomOptions options;
};
struct JoinRoom {
    std::string name;
};
struct LoadScene {
    std::string scene;
};
/// Replaces the sender's earlier object, if any.
struct Spawn {
    std::uint16_t number = 0;
    std::string template_name;
    std::array<float, 3> position{};
    std::array<float, 4> rotation{0, 0, 0, 1};
};
struct Despawn {
    std::uint16_t number = 0;
};
struct State {
    std::uint16_t number = 0;
    Milliseconds sent_at = 0;
    StateValues state;
};
struct Call {
    Audience audience = Audience::kOthers;
    PlayerId receiver = kNobody; // for Audience::kOnePlayer
    ViewId view;
    std::string name;
    std::string argument; // any bytes
};
struct Ping {
    Milliseconds client_time = 0;
};

using ToServer = std::variant<Hello, JoinLobby, CreateRoom, JoinRoom, LoadScene, Spawn, Despawn, State, Call, Ping>;

// From the server.

/// The server speaks first: ENet discards what arrives in one batch with the end of its handshake.
struct Welcome {
    PlayerId player = kNobody;
    Milliseconds server_time = 0;
};
struct LobbyJoined {};
/// Every room at first, and from then on those that have changed.
struct RoomList {
    std::uint32_t players_online = 0;
    std::vector<RoomInfo> rooms;
};
struct RoomJoined {
    std::string name;
    PlayerId master = kNobody;
};
struct Refused {
    Refusal reason = Refusal::kNoSuchRoom;
};
struct PlayerEntered {
    PlayerId player = kNobody;
};
struct PlayerLeft {
    PlayerId player = kNobody;
    PlayerId master = kNobody;
};
struct SceneChosen {
    std::string scene;
};
struct Spawned {
    PlayerId owner = kNobody;
    Spawn spawn;
};
struct Despawned {
    PlayerId owner = kNobody;
};
struct OwnedState {
    PlayerId owner = kNobody;
    State state;
};
struct States {
    std::vector<OwnedState> states;
};
struct Called {
    PlayerId sender = kNobody;
    ViewId view;
    std::string name;
    std::string argument;
};
struct Pong {
    Milliseconds client_time = 0;
    Milliseconds server_time = 0;
};

using ToClient = std::variant<Welcome, LobbyJoined, RoomList, RoomJoined, Refused, PlayerEntered, PlayerLeft,
                              SceneChosen, Spawned, Despawned, States, Called, Pong>;

/// Whether a room may create objects from this template.
bool IsRoomTemplate(std::string_view name);

Bytes Encode(const ToServer& message);
Bytes Encode(const ToClient& message);

/// Empty unless the bytes are exactly one message with every size in bounds, every name valid and every number finite.
std::optional<ToServer> DecodeToServer(std::span<const std::uint8_t> bytes);
std::optional<ToClient> DecodeToClient(std::span<const std::uint8_t> bytes);

} // namespace sidestreet::platform::protocol

#include "platform/rooms/protocol.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/utf8.h"
#include "platform/rooms/wire.h"

namespace sidestreet::platform {

std::string_view Describe(Refusal refusal) {
    switch (refusal) {
        case Refusal::kNameTaken:
            return "a room of that name is already open";
        case Refusal::kBadOptions:
            return "a room cannot have that name";
        case Refusal::kNoSuchRoom:
            return "that room has closed";
        case Refusal::kRoomFull:
            return "that room is full";
        case Refusal::kNotConnected:
            return "there is no connection to the server";
    }
    return {};
}

bool IsName(std::string_view text) {
    return text.size() <= protocol::kMaxName && IsPlainText(text);
}

namespace protocol {
namespace {

/// `T` when reading, `const T` when writing.
template <class M, class T>
concept Is = std::same_as<std::remove_const_t<M>, T>;

void Name(auto& io, auto& text) {
    io.Text(text, kMaxName);
    io.Require(IsName(text));
}

void Numbers(auto& io, auto&... values) {
    (io.Number(values), ...);
}

void Properties(auto& io, auto& properties) {
    io.List(properties, kMaxProperties, [&](auto& property) {
        Name(io, property.first);
        Name(io, property.second);
    });
}

void Fields(auto& io, Is<Hello> auto& m) {
    io.Number(m.revision);
    Name(io, m.game_version);
}
void Fields(auto&, Is<JoinLobby> auto&) {}
void Fields(auto& io, Is<CreateRoom> auto& m) {
    Name(io, m.name);
    io.Number(m.options.max_players);
    Properties(io, m.options.properties);
    io.List(m.options.listed_properties, kMaxProperties, [&](auto& key) { Name(io, key); });
}
void Fields(auto& io, Is<JoinRoom> auto& m) {
    Name(io, m.name);
}
void Fields(auto& io, Is<LoadScene> auto& m) {
    Name(io, m.scene);
}
void Fields(auto& io, Is<Spawn> auto& m) {
    io.Number(m.number);
    Name(io, m.template_name);
    for (auto& value : m.position) io.Number(value);
    for (auto& value : m.rotation) io.Number(value);
}
void Fields(auto& io, Is<Despawn> auto& m) {
    io.Number(m.number);
}
void Fields(auto& io, Is<State> auto& m) {
    Numbers(io, m.number, m.sent_at, m.state.count);
    if (!io.Require(m.state.count <= kMaxStateValues)) return;
    for (auto& value : std::span(m.state.values).first(m.state.count)) io.Number(value);
}
void Fields(auto& io, Is<Call> auto& m) {
    io.Choice(m.audience, Audience::kOnePlayer);
    Numbers(io, m.receiver, m.view.owner, m.view.number);
    Name(io, m.name);
    io.Text(m.argument, kMaxArgument);
}
void Fields(auto& io, Is<Ping> auto& m) {
    io.Number(m.client_time);
}

void Fields(auto& io, Is<Welcome> auto& m) {
    Numbers(io, m.player, m.server_time);
    io.Require(m.player != kNobody);
}
void Fields(auto&, Is<LobbyJoined> auto&) {}
void Fields(auto& io, Is<RoomList> auto& m) {
    io.Number(m.players_online);
    io.List(m.rooms, kMaxRoomsPerList, [&](auto& room) {
        Name(io, room.name);
        Properties(io, room.properties);
        Numbers(io, room.player_count, room.max_players);
        io.Choice(room.closed, true);
    });
}
void Fields(auto& io, Is<RoomJoined> auto& m) {
    Name(io, m.name);
    io.Number(m.master);
}
void Fields(auto& io, Is<Refused> auto& m) {
    io.Choice(m.reason, Refusal::kRoomFull);
}
void Fields(auto& io, Is<PlayerEntered> auto& m) {
    io.Number(m.player);
}
void Fields(auto& io, Is<PlayerLeft> auto& m) {
    Numbers(io, m.player, m.master);
}
void Fields(auto& io, Is<SceneChosen> auto& m) {
    Name(io, m.scene);
}
void Fields(auto& io, Is<Spawned> auto& m) {
    io.Number(m.owner);
    Fields(io, m.spawn);
}
void Fields(auto& io, Is<Despawned> auto& m) {
    io.Number(m.owner);
}
void Fields(auto& io, Is<States> auto& m) {
    io.List(m.states, kMaxRoomPlayers, [&](auto& entry) {
        io.Number(entry.owner);
        Fields(io, entry.state);
    });
}
void Fields(auto& io, Is<Called> auto& m) {
    Numbers(io, m.sender, m.view.owner, m.view.number);
    Name(io, m.name);
    io.Text(m.argument, kMaxArgument);
}
void Fields(auto& io, Is<Pong> auto& m) {
    Numbers(io, m.client_time, m.server_time);
}

template <class Message>
Bytes EncodeAny(const Message& message) {
    Bytes bytes;
    wire::Writer writer(bytes);
    writer.Number(static_cast<std::uint8_t>(message.index()));
    std::visit([&](const auto& body) { Fields(writer, body); }, message);
    return bytes;
}

template <class Message, size_t... Kinds>
std::optional<Message> DecodeAny(std::span<const std::uint8_t> bytes, std::index_sequence<Kinds...>) {
    wire::Reader reader(bytes);
    std::uint8_t kind;
    reader.Number(kind);
    std::optional<Message> message(std::in_place);
    const bool known = ((kind == Kinds && (Fields(reader, message->template emplace<Kinds>()), true)) || ...);
    if (!known || !reader.Complete()) message.reset();
    return message;
}

} // namespace

bool IsRoomTemplate(std::string_view name) {
    return name.starts_with(kRoomTemplateFolder);
}

Bytes Encode(const ToServer& message) {
    return EncodeAny(message);
}

Bytes Encode(const ToClient& message) {
    return EncodeAny(message);
}

std::optional<ToServer> DecodeToServer(std::span<const std::uint8_t> bytes) {
    return DecodeAny<ToServer>(bytes, std::make_index_sequence<std::variant_size_v<ToServer>>{});
}

std::optional<ToClient> DecodeToClient(std::span<const std::uint8_t> bytes) {
    return DecodeAny<ToClient>(bytes, std::make_index_sequence<std::variant_size_v<ToClient>>{});
}

} // namespace protocol
} // namespace sidestreet::platform

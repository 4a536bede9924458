#include "platform/rooms/room_hub.h"

#include <algorithm>

#include "engine/core/log.h"

namespace sidestreet::platform {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

// Shorter than the 50 ms between one player's states, so that none is overtaken by the next while it waits.
constexpr auto kBatchInterval = 35ms;
constexpr auto kListInterval = 250ms;
constexpr float kSpawnCost = 60; // in messages: every other player builds a car for it

} // namespace

void RoomHub::OnConnected(PeerId peer) {
    OnDisconnected(peer);
    Player& player = players_[peer];
    player.peer = peer;
    player.id = ++last_id_;
    player.refilled_at = now_;
    Send(player, Welcome{player.id, Time()});
}

void RoomHub::OnMessage(PeerId peer, std::span<const std::uint8_t> bytes) {
    const auto found = players_.find(peer);
    if (found == players_.end()) return;
    Player& player = found->second;

    const auto message = DecodeToServer(bytes);
    if (!message) return Expel(player, "a malformed message");
    if (!Charge(player, *message, bytes.size())) return Expel(player, "flooding");
    if (player.realm || std::holds_alternative<Hello>(*message)) {
        std::visit([&](const auto& body) { On(player, body); }, *message);
    }
}

void RoomHub::OnDisconnected(PeerId peer) {
    const auto found = players_.find(peer);
    if (found == players_.end()) return;
    Player& player = found->second;

    if (player.room) Leave(player);
    if (Realm* realm = player.realm) {
        realm->lobby.erase(peer);
        if (--realm->players == 0) realms_.erase(realms_.find(realm->version));
    }
    players_.erase(found);
}

void RoomHub::Advance(std::chrono::milliseconds now) {
    now_ = now;
    const bool list_due = now >= next_list_;
    if (list_due) next_list_ = now + kListInterval;

    for (auto& [version, realm] : realms_) {
        if (list_due) SendListChanges(realm);
        for (auto& [name, room] : realm.rooms) {
            if (now < room.next_batch) continue;
            // Each room keeps the beat it was opened on, which spreads the server's work over the interval.
            room.next_batch += kBatchInterval * ((now - room.next_batch) / kBatchInterval + 1);
            SendStates(room);
        }
    }
}

void RoomHub::On(Player& player, const Hello& hello) {
    if (player.realm) return;
    if (hello.revision != kRevision) return Expel(player, "another revision of the protocol");
    player.realm = &realms_[hello.game_version];
    player.realm->version = hello.game_version;
    ++player.realm->players;
}

void RoomHub::On(Player& player, const JoinLobby&) {
    if (player.room || !player.realm->lobby.insert(player.peer).second) return;
    std::vector<RoomInfo> rooms;
    for (const auto& [name, room] : player.realm->rooms) rooms.push_back(room.listing);
    Send(player, LobbyJoined{});
    SendList(*player.realm, rooms, {player.peer});
}

void RoomHub::On(Player& player, const CreateRoom& request) {
    if (player.room) return;
    const RoomOptions& options = request.options;
    if (request.name.empty() || options.max_players == 0 || options.max_players > kMaxRoomPlayers) {
        return Send(player, Refused{Refusal::kBadOptions});
    }
    const auto [entry, created] = player.realm->rooms.try_emplace(request.name);
    if (!created) return Send(player, Refused{Refusal::kNameTaken});

    Room& room = entry->second;
    room.listing.name = request.name;
    room.listing.max_players = options.max_players;
    for (const std::string& key : options.listed_properties) {
        const auto property = options.properties.find(key);
        if (property != options.properties.end()) room.listing.properties.insert(*property);
    }
    room.next_batch = now_;
    Enter(player, room);
}

void RoomHub::On(Player& player, const JoinRoom& request) {
    if (player.room) return;
    const auto found = player.realm->rooms.find(request.name);
    if (found == player.realm->rooms.end()) return Send(player, Refused{Refusal::kNoSuchRoom});
    Room& room = found->second;
    if (room.members.size() >= room.listing.max_players) return Send(player, Refused{Refusal::kRoomFull});
    Enter(player, room);
}

void RoomHub::On(Player& player, const LoadScene& request) {
    Room* room = player.room;
    if (!room || room->members.front() != &player || request.scene != kRoomScene || !room->scene.empty()) return;
    room->scene = request.scene;
    SendToRoom(*room, nullptr, SceneChosen{room->scene});
}

void RoomHub::On(Player& player, const Spawn& spawn) {
    if (!player.room || player.room->scene.empty() || !IsRoomTemplate(spawn.template_name)) return;
    player.object = spawn;
    player.unsent_state.reset();
    SendToRoom(*player.room, &player, Spawned{player.id, spawn});
}

void RoomHub::On(Player& player, const Despawn& despawn) {
    if (!player.object || player.object->number != despawn.number) return;
    player.object.reset();
    player.unsent_state.reset();
    SendToRoom(*player.room, &player, Despawned{player.id});
}

void RoomHub::On(Player& player, const State& state) {
    if (player.object && player.object->number == state.number) player.unsent_state = state;
}

void RoomHub::On(Player& player, const Call& call) {
    const bool own_object = player.object && call.view == ViewId{player.id, player.object->number};
    if (!player.room || (call.view.owner != kNobody && !own_object)) return;

    const ToClient called = Called{player.id, call.view, call.name, call.argument};
    if (call.audience == Audience::kOnePlayer) {
        const auto receiver = std::ranges::find(player.room->members, call.receiver, &Player::id);
        if (receiver != player.room->members.end()) Send(**receiver, called, Delivery::kExpendable);
    } else {
        SendToRoom(*player.room, call.audience == Audience::kOthers ? &player : nullptr, called, Delivery::kExpendable);
    }
}

void RoomHub::On(Player& player, const Ping& ping) {
    Send(player, Pong{ping.client_time, Time()}, Delivery::kLatest);
}

bool RoomHub::Charge(Player& player, const ToServer& message, size_t size) {
    const float seconds = std::chrono::duration<float>(now_ - player.refilled_at).count();
    player.refilled_at = now_;
    player.messages.Refill(seconds);
    player.bytes.Refill(seconds);
    return player.messages.Spend(std::holds_alternative<Spawn>(message) ? kSpawnCost : 1) &&
           player.bytes.Spend(static_cast<float>(size));
}

void RoomHub::Expel(Player& player, std::string_view reason) {
    Log::Warning("Player {} is disconnected for {}", player.id, reason);
    outlet_.Drop(player.peer);
    OnDisconnected(player.peer);
}

void RoomHub::Enter(Player& player, Room& room) {
    player.room = &room;
    player.realm->lobby.erase(player.peer);
    player.realm->changed_rooms.insert(room.listing.name);
    room.members.push_back(&player);
    ++room.listing.player_count;
    Log::Info("Player {} joined room \"{}\" ({}/{})", player.id, room.listing.name, room.members.size(),
              room.listing.max_players);

    Send(player, RoomJoined{room.listing.name, room.members.front()->id});
    if (!room.scene.empty()) Send(player, SceneChosen{room.scene});
    for (Player* member : room.members) {
        if (member->object) Send(player, Spawned{member->id, *member->object});
        // The greeting is on the house, or a stranger could get a member expelled by coming and going.
        member->messages.Grant(2);
        member->bytes.Grant(kMaxMessage);
    }
    SendToRoom(room, &player, PlayerEntered{player.id});
}

void RoomHub::Leave(Player& player) {
    Room& room = *player.room;
    std::erase(room.members, &player);
    --room.listing.player_count;
    player.realm->changed_rooms.insert(room.listing.name);
    Log::Info("Player {} left room \"{}\" ({}/{})", player.id, room.listing.name, room.members.size(),
              room.listing.max_players);

    if (room.members.empty()) {
        player.realm->rooms.erase(player.realm->rooms.find(room.listing.name));
    } else {
        SendToRoom(room, nullptr, PlayerLeft{player.id, room.members.front()->id});
    }
}

void RoomHub::SendStates(Room& room) {
    ToClient message = States{};
    std::vector<OwnedState>& batch = std::get<States>(message).states;
    for (const Player* receiver : room.members) {
        batch.clear();
        for (const Player* owner : room.members) {
            if (owner != receiver && owner->unsent_state) batch.push_back({owner->id, *owner->unsent_state});
        }
        if (!batch.empty()) Send(*receiver, message, Delivery::kLatest);
    }
    for (Player* member : room.members) member->unsent_state.reset();
}

void RoomHub::SendListChanges(Realm& realm) {
    if (realm.changed_rooms.empty() && realm.listed_players == realm.players) return;
    std::vector<RoomInfo> changes;
    for (const std::string& name : realm.changed_rooms) {
        const auto found = realm.rooms.find(name);
        changes.push_back(found != realm.rooms.end() ? found->second.listing
                                                     : RoomInfo{.name = name, .properties = {}, .closed = true});
    }
    SendList(realm, changes, realm.lobby);
    realm.changed_rooms.clear();
    realm.listed_players = realm.players;
}

void RoomHub::SendList(const Realm& realm, std::span<const RoomInfo> rooms, const std::set<PeerId>& receivers) {
    do {
        const auto page = rooms.first(std::min(rooms.size(), kMaxRoomsPerList));
        rooms = rooms.subspan(page.size());
        const Bytes bytes = Encode(RoomList{realm.players, {page.begin(), page.end()}});
        for (const PeerId receiver : receivers) outlet_.Send(receiver, bytes, Delivery::kExpendable);
    } while (!rooms.empty());
}

void RoomHub::Send(const Player& receiver, const ToClient& message, Delivery delivery) {
    outlet_.Send(receiver.peer, Encode(message), delivery);
}

void RoomHub::SendToRoom(const Room& room, const Player* except, const ToClient& message, Delivery delivery) {
    const Bytes bytes = Encode(message);
    for (const Player* member : room.members) {
        if (member != except) outlet_.Send(member->peer, bytes, delivery);
    }
}

} // namespace sidestreet::platform

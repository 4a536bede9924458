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
// Datagrams waiting for a lobby, below which it is sent more of the list: enough to keep the line busy, and well short
// of where the transport leaves expendable messages unsent.
constexpr size_t kListBacklog = 256;
constexpr float kSpawnCost = 60; // in messages: every other player builds a car for it
constexpr float kEntryCost = 60; // likewise: every other player greets the newcomer with its looks and its name
// How long after a player's entry the others' calls to it count as their greeting: the looks and the name.
constexpr auto kGreetingTime = 10s;
constexpr int kGreetingCalls = 2; // from each member

} // namespace

void RoomHub::OnConnected(PeerId peer) {
    OnDisconnected(peer);
    Player& player = players_[peer];
    player.peer = peer;
    player.id = ++last_id_;
    player.address = outlet_.Address(peer);
    player.account = ledger_.Open(player.address, now_);
    Send(player, Welcome{player.id, Time()});
}

void RoomHub::OnMessage(PeerId peer, std::span<const std::uint8_t> bytes) {
    const auto found = players_.find(peer);
    if (found == players_.end()) return;
    Player& player = found->second;

    const auto message = DecodeToServer(bytes);
    if (!message) return Expel(player, "a malformed message");
    switch (Charge(player, *message, bytes.size())) {
        case Charged::kPaid:
            break;
        case Charged::kSpared:
            return;
        case Charged::kOverdrawn:
            return Expel(player, "flooding");
    }
    if (player.realm || std::holds_alternative<Hello>(*message)) {
        std::visit([&](const auto& body) { On(player, body); }, *message);
    }
}

void RoomHub::OnDisconnected(PeerId peer) {
    const auto found = players_.find(peer);
    if (found == players_.end()) return;
    Player& player = found->second;

    if (player.room) Leave(player);
    player.account.Refill(now_);
    ledger_.Close(player.address, player.account, now_);
    relay_.Forget(peer);
    if (Realm* realm = player.realm) {
        realm->lobby.erase(peer);
        realm->behind.erase(peer);
        if (--realm->players == 0) realms_.erase(realms_.find(realm->version));
    }
    players_.erase(found);
}

void RoomHub::Advance(std::chrono::milliseconds now) {
    now_ = now;
    relay_.Pump();
    const bool list_due = now >= next_list_;
    if (list_due) next_list_ = now + kListInterval;

    for (auto& [version, realm] : realms_) {
        if (list_due) PublishListChanges(realm);
        SendLists(realm);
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
    Send(player, LobbyJoined{});
    // Every room at first, as it stands when its page goes; so the changes since the last list are published now.
    player.listed_through = 0;
    player.listed_players = 0;
    player.realm->behind.insert(player.peer);
    PublishListChanges(*player.realm);
    SendLists(*player.realm);
}

void RoomHub::On(Player& player, const CreateRoom& request) {
    if (player.room) return;
    const RoomOptions& options = request.options;
    if (request.name.empty() || options.max_players == 0 || options.max_players > kMaxRoomPlayers) {
        return Send(player, Refused{Refusal::kBadOptions});
    }
    if (player.realm->rooms.contains(request.name)) return Send(player, Refused{Refusal::kNameTaken});
    if (!PaysEntry(player)) return;

    Room& room = player.realm->rooms[request.name];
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
    if (PaysEntry(player)) Enter(player, room);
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
    SendToRoom(*player.room, &player, Spawned{player.id, spawn}, Delivery::kReliable, player.id);
}

void RoomHub::On(Player& player, const Despawn& despawn) {
    if (!player.object || player.object->number != despawn.number) return;
    player.object.reset();
    player.unsent_state.reset();
    SendToRoom(*player.room, &player, Despawned{player.id}, Delivery::kReliable, player.id);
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
        if (receiver != player.room->members.end()) Send(**receiver, called, Delivery::kExpendable, player.id);
    } else {
        const Player* except = call.audience == Audience::kOthers ? &player : nullptr;
        SendToRoom(*player.room, except, called, Delivery::kExpendable, player.id);
    }
}

void RoomHub::On(Player& player, const Ping& ping) {
    Send(player, Pong{ping.client_time, Time()}, Delivery::kLatest);
}

RoomHub::Charged RoomHub::Charge(Player& player, const ToServer& message, size_t size) {
    // Every member greets each newcomer, so strangers who come and go could make a member send more than its share.
    // A greeting therefore costs the member nothing, up to the calls that a game sends: the newcomer has paid for it
    // on entering. Nothing that others do adds to what a member may send.
    if (Arrival* arrival = Greeting(player, message)) {
        ++arrival->greetings[player.id];
        const bool here =
            std::ranges::find(player.room->members, arrival->player, &Player::id) != player.room->members.end();
        return here ? Charged::kPaid : Charged::kSpared;
    }
    player.account.Refill(now_);
    const float count = std::holds_alternative<Spawn>(message) ? kSpawnCost : 1;
    return player.account.Spend(count, static_cast<float>(size)) ? Charged::kPaid : Charged::kOverdrawn;
}

RoomHub::Arrival* RoomHub::Greeting(const Player& player, const ToServer& message) {
    const Call* call = std::get_if<Call>(&message);
    if (!call || call->audience != Audience::kOnePlayer || !player.room || call->receiver == player.id) return nullptr;
    Room& room = *player.room;
    std::erase_if(room.arrivals, [&](const Arrival& arrival) { return now_ - arrival.at >= kGreetingTime; });
    const auto arrival = std::ranges::find(room.arrivals, call->receiver, &Arrival::player);
    if (arrival == room.arrivals.end() || arrival->at < player.entered_at) return nullptr;
    const auto greeted = arrival->greetings.find(player.id);
    return greeted == arrival->greetings.end() || greeted->second < kGreetingCalls ? &*arrival : nullptr;
}

void RoomHub::Expel(Player& player, std::string_view reason) {
    Log::Warning("Player {} is disconnected for {}", player.id, reason);
    outlet_.Drop(player.peer);
    OnDisconnected(player.peer);
}

bool RoomHub::PaysEntry(Player& player) {
    player.account.Refill(now_);
    if (player.account.Spend(kEntryCost - 1, 0)) return true; // the request itself has been paid
    Expel(player, "flooding");
    return false;
}

void RoomHub::Enter(Player& player, Room& room) {
    player.room = &room;
    player.realm->lobby.erase(player.peer);
    player.realm->behind.erase(player.peer);
    player.realm->changed_rooms.insert(room.listing.name);
    room.members.push_back(&player);
    ++room.listing.player_count;
    Log::Info("Player {} joined room \"{}\" ({}/{})", player.id, room.listing.name, room.members.size(),
              room.listing.max_players);

    Send(player, RoomJoined{room.listing.name, room.members.front()->id});
    if (!room.scene.empty()) Send(player, SceneChosen{room.scene});
    player.entered_at = now_;
    std::erase_if(room.arrivals, [&](const Arrival& arrival) { return now_ - arrival.at >= kGreetingTime; });
    room.arrivals.push_back({player.id, now_, {}});
    for (const Player* member : room.members) {
        if (member->object) Send(player, Spawned{member->id, *member->object}, Delivery::kReliable, member->id);
    }
    SendToRoom(room, &player, PlayerEntered{player.id}, Delivery::kReliable, player.id);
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
        SendToRoom(room, nullptr, PlayerLeft{player.id, room.members.front()->id}, Delivery::kReliable, player.id);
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

void RoomHub::PublishListChanges(Realm& realm) {
    for (const std::string& name : realm.changed_rooms) {
        const auto [known, added] = realm.change_of.try_emplace(name, 0);
        if (!added) realm.changes.erase(known->second);
        known->second = ++realm.last_change;
        realm.changes.emplace(known->second, name);
    }
    const bool changed = !realm.changed_rooms.empty() || realm.listed_players != realm.players;
    realm.changed_rooms.clear();
    realm.listed_players = realm.players;
    if (changed) realm.behind = realm.lobby;

    // A closed room is forgotten once every lobby has heard of it. Newcomers to the lobby may still hear of some.
    std::uint64_t heard_by_all = realm.last_change;
    for (const PeerId peer : realm.lobby) heard_by_all = std::min(heard_by_all, players_.at(peer).listed_through);
    for (auto it = realm.changes.begin(); it != realm.changes.end() && it->first <= heard_by_all;) {
        if (realm.rooms.contains(it->second)) {
            ++it;
        } else {
            realm.change_of.erase(it->second);
            it = realm.changes.erase(it);
        }
    }
}

void RoomHub::SendLists(Realm& realm) {
    // Lobbies that have heard as much are sent the same page, which is made once.
    std::map<std::uint64_t, ListPage> pages;
    for (auto it = realm.behind.begin(); it != realm.behind.end();) {
        Player& receiver = players_.at(*it);
        bool more = true;
        while (more && outlet_.Waiting(receiver.peer) < kListBacklog) {
            const auto [page, made] = pages.try_emplace(receiver.listed_through);
            if (made) page->second = MakeListPage(realm, receiver.listed_through);
            const ListPage& next = page->second;
            if (next.rooms == 0 && receiver.listed_players == realm.players) {
                more = false;
            } else {
                outlet_.Send(receiver.peer, next.bytes, Delivery::kReliable); // a page dropped would never come again
                receiver.listed_through = next.listed_through;
                receiver.listed_players = realm.players;
                more = next.more;
            }
        }
        it = more ? std::next(it) : realm.behind.erase(it);
    }
}

RoomHub::ListPage RoomHub::MakeListPage(const Realm& realm, std::uint64_t after) const {
    RoomList list{realm.players, {}};
    ListPage page{.listed_through = after};
    auto change = realm.changes.upper_bound(after);
    for (; change != realm.changes.end() && list.rooms.size() < kMaxRoomsPerList; ++change) {
        const auto room = realm.rooms.find(change->second);
        list.rooms.push_back(room != realm.rooms.end()
                                 ? room->second.listing
                                 : RoomInfo{.name = change->second, .properties = {}, .closed = true});
        page.listed_through = change->first;
    }
    page.more = change != realm.changes.end();
    if (!page.more) page.listed_through = realm.last_change;
    page.rooms = list.rooms.size();
    page.bytes = Encode(list);
    return page;
}

void RoomHub::Send(const Player& receiver, const ToClient& message, Delivery delivery, PlayerId sender) {
    if (sender == kNobody) return outlet_.Send(receiver.peer, Encode(message), delivery);
    relay_.Send(receiver.peer, sender, std::make_shared<const Bytes>(Encode(message)), delivery);
}

void RoomHub::SendToRoom(const Room& room, const Player* except, const ToClient& message, Delivery delivery,
                         PlayerId sender) {
    const auto bytes = std::make_shared<const Bytes>(Encode(message));
    for (const Player* member : room.members) {
        if (member == except) continue;
        if (sender == kNobody) {
            outlet_.Send(member->peer, *bytes, delivery);
        } else {
            relay_.Send(member->peer, sender, bytes, delivery);
        }
    }
}

} // namespace sidestreet::platform

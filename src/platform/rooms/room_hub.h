#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/rooms/address_ledger.h"
#include "platform/rooms/allowance.h"
#include "platform/rooms/protocol.h"
#include "platform/rooms/relay.h"
#include "platform/rooms/transport.h"

namespace sidestreet::platform {

/// The server's rules: who is in which room, and who may send what to whom. It has no socket and no clock of its own.
/// A malformed message or a flood ends the sender's connection; a message that is merely out of place is ignored.
class RoomHub final : public Transport::Listener {
public:
    explicit RoomHub(Outlet& outlet) : outlet_(outlet), relay_(outlet) {}

    void OnConnected(PeerId peer) override;
    void OnMessage(PeerId peer, std::span<const std::uint8_t> message) override;
    void OnDisconnected(PeerId peer) override;

    /// Moves the clock to `now`, counted from the server's start, and sends the batches that are due.
    void Advance(std::chrono::milliseconds now);

    bool Idle() const { return players_.empty(); }

    /// What waits for receivers whose lines are busy.
    size_t held_bytes() const { return relay_.held_bytes(); }

private:
    struct Player;

    struct Arrival {
        PlayerId player = kNobody;
        std::chrono::milliseconds at{};
        std::map<PlayerId, int> greetings; // the calls that each member has sent it as its greeting
    };

    struct Room {
        RoomInfo listing;
        std::vector<Player*> members;  // in order of arrival; the first is the master
        std::vector<Arrival> arrivals; // who entered lately, whether still here or not, and so may still be greeted
        std::string scene;
        std::chrono::milliseconds next_batch{};
    };

    /// All that one game version can see.
    struct Realm {
        std::string version;
        std::map<std::string, Room> rooms;
        std::set<PeerId> lobby;
        std::set<PeerId> behind;             // of the lobby: those who have not yet been sent every change
        std::set<std::string> changed_rooms; // since the last list
        // Every open room, and those closed since the lobby last heard, under the number of its latest change. A
        // lobby walks it from the first on, in pages, as fast as it takes them in.
        std::map<std::uint64_t, std::string> changes;
        std::unordered_map<std::string, std::uint64_t> change_of; // the other way round
        std::uint64_t last_change = 0;
        std::uint32_t players = 0;
        std::uint32_t listed_players = 0;
    };

    struct Player {
        PeerId peer = 0;
        PlayerId id = kNobody;
        std::uint32_t address = 0;
        Realm* realm = nullptr; // null before the hello
        Room* room = nullptr;
        std::optional<protocol::Spawn> object;
        std::optional<protocol::State> unsent_state;

        Account account;                        // taken over from the address it connects from
        std::chrono::milliseconds entered_at{}; // its room

        // In the lobby: how far it has been sent the realm's changes.
        std::uint64_t listed_through = 0;
        std::uint32_t listed_players = 0;
    };

    enum class Charged { kPaid, kSpared, kOverdrawn };

    void On(Player& player, const protocol::Hello& hello);
    void On(Player& player, const protocol::JoinLobby&);
    void On(Player& player, const protocol::CreateRoom& request);
    void On(Player& player, const protocol::JoinRoom& request);
    void On(Player& player, const protocol::LoadScene& request);
    void On(Player& player, const protocol::Spawn& spawn);
    void On(Player& player, const protocol::Despawn& despawn);
    void On(Player& player, const protocol::State& state);
    void On(Player& player, const protocol::Call& call);
    void On(Player& player, const protocol::Ping& ping);

    Charged Charge(Player& player, const protocol::ToServer& message, size_t size);
    /// Where the player's call counts as the greeting of a newcomer; null when it does not.
    Arrival* Greeting(const Player& player, const protocol::ToServer& message);
    void Expel(Player& player, std::string_view reason);
    /// Charges the entry; false when the player has been expelled for it.
    bool PaysEntry(Player& player);
    void Enter(Player& player, Room& room);
    void Leave(Player& player);

    void SendStates(Room& room);
    void PublishListChanges(Realm& realm);
    /// The rooms that changed after `after`, or as many of them as a page holds.
    struct ListPage {
        protocol::Bytes bytes;
        size_t rooms = 0;
        std::uint64_t listed_through = 0; // where a lobby that has been sent it stands
        bool more = false;
    };

    void SendLists(Realm& realm);
    ListPage MakeListPage(const Realm& realm, std::uint64_t after) const;
    /// The server's own messages go at once; what a player says or does waits in line behind that player's earlier.
    void Send(const Player& receiver, const protocol::ToClient& message, Delivery delivery = Delivery::kReliable,
              PlayerId sender = kNobody);
    void SendToRoom(const Room& room, const Player* except, const protocol::ToClient& message,
                    Delivery delivery = Delivery::kReliable, PlayerId sender = kNobody);

    protocol::Milliseconds Time() const { return static_cast<protocol::Milliseconds>(now_.count()); }

    Outlet& outlet_;
    Relay relay_;
    AddressLedger ledger_;
    std::unordered_map<PeerId, Player> players_;
    std::map<std::string, Realm> realms_;
    PlayerId last_id_ = kNobody;
    std::chrono::milliseconds now_{};
    std::chrono::milliseconds next_list_{};
};

} // namespace sidestreet::platform

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <thread>

#include "support/child_process.h"
#include "support/largest_room.h"
#include "support/room_peer.h"

namespace sidestreet::platform::protocol {
namespace {

using namespace std::chrono_literals;

/// The server program itself, on a free port of 127.0.0.1, whose log is read and put aside.
class ServerProgram {
public:
    ServerProgram() {
        const std::string listening = process_.ReadLine();
        port = static_cast<std::uint16_t>(std::stoi(listening.substr(listening.rfind(':') + 1)));
        reader_ = std::jthread([this] {
            try {
                for (;;) process_.ReadLine();
            } catch (const std::runtime_error&) {
            }
        });
    }

    ~ServerProgram() {
        process_.Stop(SIGTERM);
        reader_.join();
    }

    std::uint16_t port = 0;

private:
    ChildProcess process_{"sidestreet-rooms", {"--port", "0"}, 2};
    std::jthread reader_;
};

/// Many players on bare ENet, one socket for them all, who each open a room and then only keep their connection.
class Crowd {
public:
    Crowd(std::uint16_t port, size_t count, const std::function<CreateRoom(size_t)>& room)
        : host_(enet_host_create(nullptr, count, 2, 0, 0), enet_host_destroy) {
        ENetAddress server{.port = port};
        enet_address_set_host(&server, "127.0.0.1");
        for (size_t i = 0; i < count; ++i) enet_host_connect(host_.get(), &server, 2, i);
        size_t opened = 0;
        EXPECT_TRUE(Eventually([&] {
            Serve([&](ENetPeer* peer, const ToClient& message) {
                if (std::holds_alternative<Welcome>(message)) {
                    Send(peer, Hello{.game_version = "1.0"});
                    Send(peer, room(peer->connectID));
                } else if (std::holds_alternative<RoomJoined>(message)) {
                    ++opened;
                }
            });
            return opened == count;
        }));
    }

    /// Keeps the connections alive.
    void Serve(const std::function<void(ENetPeer*, const ToClient&)>& heard = {}) {
        ENetEvent event;
        while (enet_host_service(host_.get(), &event, 1) > 0) {
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const auto message = DecodeToClient({event.packet->data, event.packet->dataLength});
            if (message && heard) heard(event.peer, *message);
            enet_packet_destroy(event.packet);
        }
    }

private:
    static void Send(ENetPeer* peer, const ToServer& message) {
        const Bytes bytes = Encode(message);
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host_;
};

/// The largest listing a room may have: every name and property as long as it may be.
TEST(RoomServerProgram, ALobbyHearsOfEveryRoomHoweverManyThereAre) {
    const ServerProgram server;
    Crowd crowd(server.port, 1500, LargestRoom);
    RoomPeer host(server.port, "1.0");
    host.Send(CreateRoom{"Marlowe"});
    host.Await<RoomJoined>();

    RoomPeer watcher(server.port, "1.0");
    watcher.Send(JoinLobby{});
    std::set<std::string> listed;
    const bool all = Eventually(
        [&] {
            crowd.Serve();
            watcher.link.Exchange(1ms);
            while (auto message = watcher.link.Receive()) {
                if (const auto* page = std::get_if<RoomList>(&*message)) {
                    for (const RoomInfo& room : page->rooms) listed.insert(room.name);
                }
            }
            return listed.size() == 1501;
        },
        20);
    EXPECT_TRUE(all) << listed.size() << " rooms listed";
    EXPECT_TRUE(listed.contains("Marlowe"));
}

TEST(RoomServerProgram, StrangersComingAndGoingLendAMemberNothing) {
    const ServerProgram server;
    RoomPeer shouter(server.port, "1.0"), listener(server.port, "1.0");
    shouter.Send(CreateRoom{"alpha"});
    shouter.Await<RoomJoined>();
    listener.Send(JoinRoom{"alpha"});
    listener.Await<RoomJoined>();

    // Each time a stranger has come and gone, the shouter sends the room its largest call.
    int heard = 0;
    const auto listen = [&] {
        listener.link.Exchange();
        while (auto message = listener.link.Receive()) heard += std::holds_alternative<Called>(*message);
    };
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 100 && shouter.link.Exchange() == ServerLink::Status::kOpen; ++i) {
        {
            RoomPeer stranger(server.port, "1.0", "127.0.1." + std::to_string(i + 1)); // each a player of its own
            stranger.Send(JoinRoom{"alpha"});
            stranger.Await<RoomJoined>();
        }
        shouter.Send(Call{.audience = Audience::kOthers, .name = "Shout", .argument = std::string(kMaxArgument, 'a')});
        listen();
    }

    // A reserve of 1 MiB holds 25 of them, and it refills by 16 KiB a second, however slowly the strangers come.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(Eventually([&] { return shouter.link.Exchange(1ms) == ServerLink::Status::kClosed; }, 10));
    EXPECT_TRUE(Eventually([&] { return listen(), heard >= 20; }, 10));
    std::this_thread::sleep_for(200ms);
    listen();
    EXPECT_LE(heard, static_cast<int>(((1 << 20) + (16 << 10) * seconds) / kMaxArgument) + 1) << seconds << " s";
}

} // namespace
} // namespace sidestreet::platform::protocol

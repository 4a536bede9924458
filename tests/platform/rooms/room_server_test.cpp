/*
 * Runs a real RoomServer over UDP on the local machine; the tests never serve it themselves.
 * Well-behaved clients are RoomPeers, while a Rogue speaks bare ENet to send what they would not.
 * The fixture opens room "alpha" with a host, and after a hostile client has done its worst the
 * host sends an echo to show that the server still relays. Port 0 lets the system pick a free
 * port, which the clients then ask the server for.
 */
#include "platform/rooms/room_server.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <list>

#include "support/room_peer.h"
#include "support/strangers.h"

namespace sidestreet::platform::protocol {
namespace {

using namespace std::chrono_literals;

/// A client on bare ENet, which keeps to none of our limits and falls silent unless it is served.
class Rogue {
public:
    // Returns only after the server's first packet has come in, so the connection stands before a
    // test sends on it.
    explicit Rogue(std::uint16_t port) : server_{.port = port} {
        enet_address_set_host(&server_, "127.0.0.1");
        peer_ = enet_host_connect(host_.get(), &server_, 2, 0);
        EXPECT_TRUE(ServeUntil([&] { return welcomed_; }));
    }

    void Send(const Bytes& bytes) {
        // enet_peer_send only queues the packet, which ENet then owns and frees. The flush puts it
        // on the wire without serving the connection.
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host_.get());
    }

    void SendDatagram(Bytes bytes) {
        const ENetBuffer buffer{bytes.data(), bytes.size()};
        // Goes straight through the socket and past ENet's framing. It leaves from the same port
        // as the connection, so it reaches the server as traffic from this peer.
        enet_socket_send(host_->socket, &server_, &buffer, 1);
    }

    // ENet acknowledges packets and answers pings only while it is served, which happens nowhere
    // but here. Outside this call the server hears nothing from the client beyond what it sends.
    bool ServeUntil(const std::function<bool()>& done, int seconds = 20) {
        return Eventually(
            [&] {
                ENetEvent event;
                if (enet_host_service(host_.get(), &event, 2) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                    enet_packet_destroy(event.packet);
                    welcomed_ = true;
                }
                return done();
            },
            seconds);
    }

    bool AwaitExpulsion(int seconds) {
        return ServeUntil([&] { return peer_->state != ENET_PEER_STATE_CONNECTED; }, seconds);
    }

private:
    // Destroying the host sends no farewell, so the server learns of it only by a timeout.
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host_{enet_host_create(nullptr, 1, 2, 0, 0),
                                                                  enet_host_destroy};
    ENetAddress server_;
    ENetPeer* peer_;
    bool welcomed_ = false;
};

class RoomServerTest : public testing::Test {
protected:
    RoomServerTest() {
        host.Send(CreateRoom{"alpha"});
        // The room exists once this returns, so a test can join it at once.
        host.Await<RoomJoined>();
    }

    void ExpectTheHostStillPlays() {
        host.Send(Call{.audience = Audience::kEverybody, .name = "echo"});
        EXPECT_EQ(host.Await<Called>().name, "echo");
    }

    // Declared before the host, which needs its port, and so destroyed after it.
    std::unique_ptr<RoomServer> server = RoomServer::Start({.port = 0});
    RoomPeer host{server->Port(), "1.0"};
};

TEST_F(RoomServerTest, TwentyFitAndTheTwentyFirstIsRefusedUntilOneLeaves) {
    std::list<RoomPeer> guests;
    // 19 guests and the host make 20.
    for (int i = 1; i < 20; ++i) {
        guests.emplace_back(server->Port(), "1.0").Send(JoinRoom{"alpha"});
        EXPECT_EQ(guests.back().Await<RoomJoined>().master, host.id);
    }
    RoomPeer extra(server->Port(), "1.0");
    extra.Send(JoinRoom{"alpha"});
    EXPECT_EQ(extra.Await<Refused>().reason, Refusal::kRoomFull);

    // The guest is destroyed right after this call. The message must still go out, and arrive
    // before the news that its sender left.
    guests.back().link.Send(Call{.name = "last words"});
    guests.pop_back();
    EXPECT_EQ(host.Await<Called>().name, "last words");
    // Until the host hears this, the place may still be taken and a second try could be refused
    // again.
    host.Await<PlayerLeft>();
    extra.Send(JoinRoom{"alpha"});
    extra.Await<RoomJoined>();
}

TEST_F(RoomServerTest, ADeadClientIsDroppedWithinTenSecondsButABusyOneIsNot) {
    RoomPeer busy(server->Port(), "1.0"); // its main thread does nothing from here on
    busy.Send(JoinRoom{"alpha"});
    // Takes the busy player's arrival off first, so that the next PlayerEntered is the dead
    // client's.
    host.Await<PlayerEntered>();
    Rogue dead(server->Port());
    dead.Send(Encode(Hello{.game_version = "1.0"}));
    // The last sign of life. The Rogue is not served after this, so the server gets no more
    // acknowledgements from it.
    dead.Send(Encode(JoinRoom{"alpha"}));
    const auto died = std::chrono::steady_clock::now();

    const PlayerId player = host.Await<PlayerEntered>().player;
    EXPECT_EQ(host.Await<PlayerLeft>().player, player);
    EXPECT_LT(std::chrono::steady_clock::now() - died, 10s);
    EXPECT_EQ(busy.link.Exchange(), ServerLink::Status::kOpen);
}

TEST_F(RoomServerTest, OversizedTrafficCostsOnlyItsSender) {
    Rogue rogue(server->Port());
    // Alternates datagrams of 30 and of 20,000 bytes, none of them made by ENet.
    for (int i = 0; i < 200; ++i) rogue.SendDatagram(Bytes(i % 2 ? 20'000 : 30, static_cast<std::uint8_t>(i)));
    ExpectTheHostStillPlays();

    // No message has this tag. That it leads to expulsion also shows that the connection outlived
    // the datagrams above.
    rogue.Send({99});
    EXPECT_TRUE(rogue.AwaitExpulsion(10));

    // Had this been pieced together, it would have ended its sender as the malformed message did.
    Rogue hoarder(server->Port());
    hoarder.Send(Bytes(100'000, 99));
    EXPECT_FALSE(hoarder.AwaitExpulsion(1));
    ExpectTheHostStillPlays();
}

TEST_F(RoomServerTest, AStrangerWhoReconnectsStartsWithWhatItsAddressHasLeft) {
    // Four at a time from one address: connect, spend the whole reserve on the room, and leave once it is all in.
    const auto started = std::chrono::steady_clock::now();
    size_t heard = 0; // bytes of calls
    const auto listen = [&] {
        host.link.Exchange(2ms);
        while (const auto message = host.link.Receive()) {
            if (const auto* call = std::get_if<Called>(&*message)) heard += call->argument.size();
        }
    };
    {
        Strangers strangers(
            server->Port(), 4, 16, [](int) { return "127.0.0.2"; }, Strangers::SpendReserve, "alpha", "1.0");
        // Listening on each turn keeps the host's line moving while the sixteen strangers come and
        // go.
        EXPECT_TRUE(Eventually([&] { return listen(), strangers.entered + strangers.refused == 16; }, 60));
    }
    // Fifty turns of up to 2 ms without a new byte count as the end of the stream.
    const auto still_coming = [&] {
        const size_t before = heard;
        for (int i = 0; i < 50; ++i) listen();
        return heard > before;
    };
    while (still_coming()) {
    }

    // Four reserves of 1 MiB, as four connections that stay would have had, and what they earn back meanwhile.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // If a new connection brought a new reserve, sixteen of them could send 16 MiB. After 10 s,
    // for example, the limit is 4 MiB and 640 KiB plus one call.
    EXPECT_LE(heard, 4 * ((1 << 20) + (16 << 10) * seconds) + kMaxArgument) << seconds << " s";
    ExpectTheHostStillPlays();
    // A different address is not charged for what the strangers spent.
    RoomPeer neighbour(server->Port(), "1.0", "127.0.0.3");
    neighbour.Send(JoinRoom{"alpha"});
    neighbour.Await<RoomJoined>();
}

TEST_F(RoomServerTest, AnAddressHoldsAFullRoomAndLittleMoreUnlessItIsLoopback) {
    EXPECT_GE(Transport::PeersAllowedFrom(192), size_t{kMaxRoomPlayers});
    EXPECT_LT(Transport::PeersAllowedFrom(192), size_t{2 * kMaxRoomPlayers});
    std::list<RoomPeer> crowd;
    // Together with the host this is more than the limit above would let in from one address.
    for (int i = 0; i < 2 * kMaxRoomPlayers; ++i) crowd.emplace_back(server->Port(), "1.0");
}

TEST_F(RoomServerTest, ItsPortIsItsAloneAndClientsHearWhenItStops) {
    EXPECT_FALSE(RoomServer::Start({.port = server->Port()}));
    server.reset();
    EXPECT_TRUE(Eventually([&] { return host.link.Exchange(2ms) == ServerLink::Status::kClosed; }, 3));
}

} // namespace
} // namespace sidestreet::platform::protocol

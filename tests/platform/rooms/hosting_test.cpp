/*
 * Checks that a game without a named server hosts rooms itself when its home port is free, and
 * otherwise joins whoever serves there. The engine's frames drive `rooms`, so Await runs one
 * before each look at its condition.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/rooms/room_server.h"
#include "platform/rooms/rooms.h"
#include "support/room_peer.h"

namespace sidestreet::platform::protocol {
namespace {

using namespace std::chrono_literals;

/// A game that names no server, so it plays on its home port, here one that the test has found free.
class HostingTest : public testing::Test, public Tracked {
protected:
    HostingTest() {
        engine.frame_began.Add(*this, [this] { rooms->BeginFrame(); });
        engine.frame_ended.Add(*this, [this] { rooms->EndFrame(); });
    }

    // The listener is gone when this returns, which leaves the port free for the test to use.
    static std::uint16_t FreePort() { return Transport::Listen({.port = 0})->Port(); }

    bool Await(const std::function<bool()>& done) {
        return Eventually([&] { return engine.Frame(0.001), done(); });
    }

    void Connect() {
        Rooms::Connect();
        Rooms::SetGameVersion("1.0");
        ASSERT_TRUE(Await(Rooms::IsConnected));
    }

    // Comes before `rooms`, whose initializer reads it.
    const std::uint16_t port = FreePort();
    Engine engine;
    std::unique_ptr<Rooms> rooms = std::make_unique<Rooms>("", port);
};

TEST_F(HostingTest, WhenNobodyServesTheHomePortTheGameDoesUntilItQuits) {
    Connect();
    Rooms::CreateRoom("alpha", {});
    ASSERT_TRUE(Await(Rooms::InRoom));

    RoomPeer guest(port, "1.0");
    guest.Send(JoinRoom{"alpha"});
    EXPECT_EQ(guest.Await<RoomJoined>().name, "alpha");

    rooms.reset();
    // Eventually alone, without Await: a frame would call the `rooms` that was just reset.
    EXPECT_TRUE(Eventually([&] { return guest.link.Exchange(2ms) == ServerLink::Status::kClosed; }, 5));
}

TEST_F(HostingTest, WhenAServerHasTheHomePortTheGamePlaysThere) {
    auto server = RoomServer::Start({.port = port});
    RoomPeer host(port, "1.0");
    host.Send(CreateRoom{"alpha"});
    host.Await<RoomJoined>();

    // `rooms` was built before this server started, so whether to host or join must not be settled
    // before Connect.
    Connect();
    Rooms::JoinRoom("alpha");
    ASSERT_TRUE(Await(Rooms::InRoom));

    server.reset();
    EXPECT_TRUE(Await([] { return !Rooms::IsConnected(); }));
}

} // namespace
} // namespace sidestreet::platform::protocol

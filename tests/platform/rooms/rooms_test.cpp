/*
 * Tests the Rooms client inside a real Engine, with the fixture as the server at the other end of
 * a Transport. Turn runs one engine frame and then polls the server, so both sides advance on the
 * test's thread. Join takes the client into a room where another player drives; from there Tell
 * sends answers and AwaitRequest waits for what the client asks. The cars append to heard what
 * reaches them, so a message that must be ignored shows as an unchanged string or an unchanged
 * number of cars.
 */
#include "platform/rooms/rooms.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/samples.h"
#include "platform/rooms/transport.h"
#include "support/mutation.h"
#include "support/room_peer.h"

namespace sidestreet::platform::protocol {
namespace {

/// The client, against a server that says whatever the test wants.
class RoomsTest : public testing::Test, public Tracked, private Transport::Listener {
protected:
    RoomsTest() {
        const auto build_car = [this](Node& root) {
            root.SetTag("car");
            auto& view = root.Add<NetworkView>();
            view.write_state = [](std::vector<float>& values) { values = {4, 2}; };
            view.read_state = [this](std::span<const float>, float) { heard += "state;"; };
            view.HandleCall("Wave", [this](std::string_view words) { heard.append(words) += ";"; });
        };
        World::AddTemplate("Cars/Pip", build_car);
        // Built like the other car, so when a spawn of it is refused, that is due to its name and
        // not to a missing template.
        World::AddTemplate("Mods/MOD_CAR", build_car);
        World::AddScene("open_city", {[] {}});
        World::AddScene("menu", {[] {}});
        Rooms::FollowMasterScene(true);
        Rooms::Events().disconnected.Add(*this, [this](std::string_view) { heard += "disconnected;"; });
        Rooms::Events().player_entered.Add(*this, [this](PlayerId player) { last_entered = player; });
        // Rooms does its work in these two hooks, so nothing reaches the game unless a frame runs.
        engine.frame_began.Add(*this, [this] { rooms.BeginFrame(); });
        engine.frame_ended.Add(*this, [this] { rooms.EndFrame(); });
    }

    // Runs after each test while the engine still exists, so an error counted by the world fails a
    // test whose own checks passed.
    void TearDown() override { EXPECT_EQ(engine.world.errors(), 0); }

    void Turn() {
        engine.Frame(0.001);
        server->Poll(*this);
    }

    template <class Message>
    Message AwaitRequest() {
        const auto wanted = [](const ToServer& request) { return std::holds_alternative<Message>(request); };
        EXPECT_TRUE(Eventually([&] { return Turn(), std::ranges::any_of(requests, wanted); }));
        // If the wait ran out, the index equals the size and at() throws, which ends the test
        // here.
        const Message found = std::get<Message>(requests.at(std::ranges::find_if(requests, wanted) - requests.begin()));
        // Forgets the other requests as well, including those that came after the one found. A
        // test must therefore await them in the order in which the client sends them.
        requests.clear();
        return found;
    }

    /// Returns once the client has dealt with them all.
    void Tell(std::vector<ToClient> messages) {
        // Reliable messages arrive in order, so once the client reports this newcomer it has
        // handled the ones before it. The numbers start at 1001, clear of the players used in the
        // tests.
        messages.push_back(PlayerEntered{++marker});
        for (const ToClient& message : messages) server->Send(0, Encode(message), Delivery::kReliable);
        EXPECT_TRUE(Eventually([&] { return Turn(), last_entered == marker; }));
    }

    /// As player 1, where player 2 is already driving.
    void Join() {
        Rooms::Connect();
        Rooms::SetGameVersion("7.1");
        EXPECT_EQ(AwaitRequest<Hello>().game_version, "7.1");
        // Player 2 is the master. The spawn arrives together with the choice of scene and has to
        // wait until the scene is there.
        Tell({RoomJoined{"alpha", 2}, SceneChosen{"open_city"}, Spawned{2, kSampleSpawn}});
    }

    static size_t Cars() { return World::FindAllWithTag("car").size(); }

    std::unique_ptr<Transport> server = Transport::Listen({.port = 0});
    std::vector<ToServer> requests;
    std::string heard;
    PlayerId marker = 1000, last_entered = 0;
    Engine engine;
    Rooms rooms{"127.0.0.1:" + std::to_string(server->Port())};

private:
    // The client is always player 1, which the forged messages below rely on.
    void OnConnected(PeerId peer) override { server->Send(peer, Encode(Welcome{1}), Delivery::kReliable); }
    void OnMessage(PeerId, std::span<const std::uint8_t> bytes) override { requests.push_back(*DecodeToServer(bytes)); }
    void OnDisconnected(PeerId) override {}
};

TEST(Rooms, AGameWithoutARoomServiceIsOfflineWithNobodyOnline) {
    EXPECT_FALSE(Rooms::IsConnected() || Rooms::InLobby() || Rooms::InRoom() || Rooms::IsMaster());
    EXPECT_EQ(Rooms::PlayersOnline(), 0);
}

TEST_F(RoomsTest, MessagesWaitForTheSceneAndALeaversCarGoes) {
    Join();
    EXPECT_EQ(World::SceneName(), "open_city");
    ASSERT_EQ(Cars(), 1u);
    EXPECT_FALSE(World::FindWithTag("car")->Require<NetworkView>().IsMine());
    EXPECT_EQ(World::FindWithTag("car")->position(), Vec3(1, 2, 3));

    // The second spawn for player 2 replaces its car, so the count stays at 1.
    Tell({States{{{2, kSampleState}}}, Called{2, {2, 1}, "Wave", "hi"}, Spawned{2, {2, "Cars/Pip"}}});
    EXPECT_EQ(heard, "state;hi;");
    EXPECT_EQ(Cars(), 1u);

    EXPECT_FALSE(Rooms::IsMaster());
    // Names player 1 as the new master, which is this client.
    Tell({PlayerLeft{2, 1}});
    EXPECT_EQ(Cars(), 0u);
    EXPECT_TRUE(Rooms::IsMaster());
}

TEST_F(RoomsTest, AnOwnObjectIsAnnouncedStreamedAndWithdrawn) {
    Join();
    Node& car = Rooms::Instantiate("Cars/Pip", {{5, 0, 0}});
    const Spawn spawn = AwaitRequest<Spawn>();
    EXPECT_EQ(spawn.position[0], 5);
    // The two values that write_state put in.
    EXPECT_EQ(AwaitRequest<State>().state.count, 2);
    // Destroying the node is enough; the client withdraws it from the room by itself.
    car.Destroy();
    EXPECT_EQ(AwaitRequest<Despawn>().number, spawn.number);
}

TEST_F(RoomsTest, WhatAServerForgesChangesNothing) {
    Join();
    // With player 2's car this makes two, the number that must remain at the end.
    Rooms::Instantiate("Cars/Pip", {});
    // Players 3 to 6 have no car, so a spawn that got through would raise the count. Their spawns
    // fail for a mod template, an unknown one, a position of 1e30 and a rotation of all zeros. The
    // rest pose as the client itself, name a car that is not there, or choose a scene that is
    // registered but not to be followed.
    Tell({Called{3, {2, 1}, "Wave", "not the owner"}, Called{1, {1, 1}, "Wave", "not a copy"},
          Called{2, {2, 9}, "Wave", "an old car"}, States{{{1, kSampleState}, {3, kSampleState}}},
          Spawned{1, kSampleSpawn}, Spawned{3, {1, "Mods/MOD_CAR"}}, Spawned{4, {1, "Cars/Unheard"}},
          Spawned{5, {1, "Cars/Pip", {1e30f, 0, 0}}}, Spawned{6, {1, "Cars/Pip", {}, {0, 0, 0, 0}}},
          SceneChosen{"menu"}, Despawned{1}});
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Cars(), 2u);
    EXPECT_EQ(World::SceneName(), "open_city");
}

TEST_F(RoomsTest, DisconnectingTakesEffectAtOnceAndIsReportedLater) {
    Join();
    const Handle<Node> own = Rooms::Instantiate("Cars/Pip", {});
    Rooms::Disconnect();
    EXPECT_FALSE(Rooms::IsConnected());
    // The other player's car is gone at once, while the client's own stays in the world.
    EXPECT_EQ(World::FindAllWithTag("car"), std::vector{own.get()});
    // The handler waits for the next frame and so does not run inside the call to Disconnect.
    EXPECT_EQ(heard, "");
    Turn();
    EXPECT_EQ(heard, "disconnected;");
}

TEST_F(RoomsTest, SurvivesAHundredThousandMutatedMessages) {
    Join();
    Log::SetThreshold(Log::Level::kError);
    const std::vector<ToClient> samples = SampleAnswers();
    Rng rng(5);
    for (int round = 0; round < 1000; ++round) {
        // One that does not decode would end the connection, so only the rest are sent on.
        std::vector<ToClient> decoded;
        for (int i = 0; i < 100; ++i) {
            const ToClient& sample = samples[rng.Range(0, static_cast<int>(samples.size()))];
            if (auto message = DecodeToClient(Mutated(Encode(sample), rng))) decoded.push_back(std::move(*message));
        }
        // Also shows that the client is still connected, as it has to report the marker at the end
        // of each round.
        Tell(std::move(decoded));
        ASSERT_LT(Cars(), size_t{kMaxRoomPlayers});
    }
    Log::SetThreshold(Log::Level::kInfo);

    // An answer that does not decode ends the connection, and the cars of the others go with it.
    server->Send(0, Bytes{99}, Delivery::kReliable);
    EXPECT_TRUE(Eventually([&] { return Turn(), !Rooms::IsConnected(); }));
    EXPECT_EQ(Cars(), 0u);
}

} // namespace
} // namespace sidestreet::platform::protocol

/*
 * Plays the online game against a room server in the test's own process. The game advances frame
 * by frame while real network traffic arrives, and `Guest` adds a second player on a bare
 * connection, without a game of its own.
 */
#include "support/online_test.h"

#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "platform/rooms/rooms.h"

namespace sidestreet {

OnlineTest::OnlineTest() {
    // The base class has already started a game without this server, so it is restarted before the
    // save is written.
    UseServer(server->Port());
    Own({"Pip"});
    SaveBridge::SetStringOP(keys::kPlayerName, "Kestrel");
}

void OnlineTest::UseServer(std::uint16_t port) {
    options.server = "127.0.0.1:" + std::to_string(port);
    Restart();
}

bool OnlineTest::Await(const std::function<bool()>& done) {
    return Eventually(
        [&] {
            game->Frame();
            // While an ad is being closed, `done` is not asked; it waits for a later frame.
            if (!CloseAd() && done()) return true;
            // Gives the server real time to answer between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return false;
        },
        60);
}

void OnlineTest::EnterLobby() {
    EnterGarage();
    Tap({"GoOnline"});
    ASSERT_TRUE(Await([&] { return game->Reachable("CreateRoom"); }));
}

void OnlineTest::OpenRoom() {
    EnterLobby();
    Tap({"CreateRoom"});
    ASSERT_TRUE(Await([] { return World::SceneName() == scenes::kOpenCity; }));
    game->Run(1);
}

std::unique_ptr<RoomPeer> OnlineTest::Guest() {
    auto guest = std::make_unique<RoomPeer>(server->Port(), std::string(Device::Version()));
    // The room is found under the player name that the constructor saved, so `OpenRoom` must have
    // run before.
    guest->Send(platform::protocol::JoinRoom{"Kestrel"});
    guest->Await<platform::protocol::RoomJoined>();
    return guest;
}

Car& OnlineTest::OwnCar() {
    return Handle(World::FindWithTag(tags::kPlayer))->Require<Car>();
}

Car* OnlineTest::Copy() {
    const Node* node = World::FindWithTag(tags::kNetPlayer);
    return node ? node->Get<Car>() : nullptr;
}

} // namespace sidestreet

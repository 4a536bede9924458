/*
 * Drives the garage's online screens by tapping buttons while a room server runs inside the test,
 * then checks the resulting texts and connection state. RoomPeer connections play the other
 * players and talk to that server directly; destroying one makes its player leave. Replies arrive
 * later than the tap that asked for them, so checks that depend on the server wait with Await.
 */
#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "platform/rooms/rooms.h"
#include "support/online_test.h"

namespace sidestreet {
namespace {

using namespace platform::protocol;
using platform::Rooms;

class LobbyTest : public OnlineTest {
protected:
    // Returns after RoomJoined, so the room exists before the game looks for it. The caller has to
    // hold the result for as long as the host should stay.
    std::unique_ptr<RoomPeer> Host(const std::string& room, std::uint8_t max_players = 20) {
        auto host = std::make_unique<RoomPeer>(server->Port(), std::string(Device::Version()));
        host->Send(CreateRoom{room, {max_players, {{"game_mode", "free roam"}}, {"game_mode"}}});
        host->Await<RoomJoined>();
        return host;
    }

    // One child of the list is not a room, so an empty lobby has one child and gives 0.
    static int Rows() { return menu().lobby.online_room_list->child_count() - 1; }
};

TEST_F(LobbyTest, RefusesAShortNameAndAModCarButUnlocksTheCalendar) {
    // Three UTF-16 units but four UTF-8 bytes, so a count of bytes would let it through.
    SaveBridge::SetStringOP(keys::kPlayerName, "Zoë");
    EnterGarage();
    Tap({"GoOnline"});
    EXPECT_EQ(game->Text("global_hint_text"), "player name is too short!");
    EXPECT_TRUE(SaveBridge::GetBoolOP(keys::kDailyRewardUnlocked, false));

    SaveBridge::SetStringOP(keys::kPlayerName, "🚗🚗"); // four 16-bit units
    car().MOD_CAR = true;
    Tap({"GoOnline"});
    EXPECT_EQ(game->Text("global_hint_text"), "Mods are not supported in online yet!");
    EXPECT_FALSE(menu().modes.online_mode);

    car().MOD_CAR = false;
    Tap({"GoOnline"});
    EXPECT_TRUE(Await(Rooms::InLobby));
    Tap({"Back"});
    EXPECT_FALSE(Rooms::IsConnected());
    EXPECT_TRUE(game->Reachable("GoOnline"));
}

TEST_F(LobbyTest, TheListKeepsOneRowToARoomAndDropsClosedOnes) {
    auto host = Host("Marlowe");
    EnterLobby();
    ASSERT_TRUE(Await([&] { return game->Text("players") == "1/20"; }));
    EXPECT_EQ(game->Text("name"), "Marlowe");
    EXPECT_EQ(game->Text("game_mode"), "free roam");

    auto guest = std::make_unique<RoomPeer>(server->Port(), std::string(Device::Version()));
    guest->Send(JoinRoom{"Marlowe"});
    // Two are in the room; the game itself, still in the lobby, is the third one online.
    EXPECT_TRUE(Await([&] { return game->Text("players") == "2/20" && game->Text("players_online") == "3"; }));
    EXPECT_EQ(Rows(), 1);

    host.reset();
    guest.reset();
    EXPECT_TRUE(Await([] { return Rows() == 0; }));
}

TEST_F(LobbyTest, EveryFailureHidesTheOverlayAndLeavesBackWorking) {
    // A limit of 1 makes the room full with its host alone.
    const auto namesake = Host("Kestrel", 1);
    const auto recovers = [&] { return Await([&] { return game->Reachable("Back"); }) && !Rooms::InRoom(); };
    EnterLobby();
    Tap({"CreateRoom"}); // the name is taken
    EXPECT_TRUE(recovers());
    Tap({"JoinRoom:Kestrel"}); // it is full
    EXPECT_TRUE(recovers());

    server.reset();
    EXPECT_TRUE(Await([] { return Rows() == 0; }));
    Tap({"CreateRoom"});
    EXPECT_TRUE(recovers());

    Tap({"Back", "GoOnline"}); // nobody answers
    EXPECT_FALSE(game->Reachable("Back"));
    EXPECT_TRUE(recovers());
    Tap({"Back"});
    EXPECT_TRUE(menu().modes.main_mode);
}

TEST_F(LobbyTest, AGuestWhoseMasterLeavesBeforeTheSceneChoosesItInstead) {
    auto host = Host("Marlowe");
    EnterLobby();
    Tap({"JoinRoom:Marlowe"});
    ASSERT_TRUE(Await(Rooms::InRoom));
    // The join is confirmed but the city is not loaded yet; the master has to leave in this gap.
    EXPECT_EQ(World::SceneName(), scenes::kMenu);
    host.reset();
    EXPECT_TRUE(Await([] { return World::SceneName() == scenes::kOpenCity; }));
}

TEST_F(LobbyTest, AHugeSavedNameNamesTheRoomAndTheCarAsTheNameFieldTakesIt) {
    // The bell character is dropped, the byte 0xFF is not valid UTF-8 and becomes U+FFFD, and the
    // rest is cut at 18 characters: 7 + 1 + 10.
    SaveBridge::SetStringOP(keys::kPlayerName, "Ke\astrel\xff" + std::string(1 << 20, 'w'));
    const std::string kept = "Kestrel\uFFFD" + std::string(10, 'w');
    OpenRoom();

    bool greeted = false;
    Tracked listener;
    // Added before the guest joins, so its arrival cannot be missed.
    Rooms::Events().player_entered.Add(listener, [&](auto) { greeted = true; });
    const auto guest = std::make_unique<RoomPeer>(server->Port(), std::string(Device::Version()));
    guest->Send(JoinRoom{kept});
    guest->Await<RoomJoined>();
    ASSERT_TRUE(Await([&] { return greeted; }));
    EXPECT_EQ(guest->Await<Called>().name, "Send_Car_Data_RPC");
    EXPECT_EQ(guest->Await<Called>().argument, kept);
}

} // namespace
} // namespace sidestreet

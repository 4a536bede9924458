/*
 * Checks the in-game chat from its text rules up to whole rooms. The plain tests feed strings,
 * names and times straight to AppendToChatLog, SpeaksAsItself and ChatVoices. ChatTest then plays
 * Kestrel in a running game while scripted peers send lines to the room, so the same rules are
 * seen through the log on screen. Where a refused line must stay out, the test first waits for a
 * later line to arrive and only then compares the log.
 */
#include <fmt/core.h>

#include "engine/ui/text_field.h"
#include "game/common/tags.h"
#include "game/drive/chat_manager.h"
#include "support/online_test.h"

namespace sidestreet {
namespace {

using namespace platform::protocol;

// A refused message leaves the log as it was: seven lines plus "8" lose the 1, while "8\n9\n10"
// changes nothing, since a break inside a message would let one message fill several lines.
TEST(ChatLog, KeepsTheLastSevenLinesOfMessagesThatFit) {
    const std::string seven = "1\n2\n3\n4\n5\n6\n7\n";
    // 68 letters and an emoji of four UTF-8 bytes make 72 bytes. This just fits; with one more
    // letter the message is refused.
    const std::string longest = std::string(68, 'a') + "🚗";
    const struct {
        std::string log, message, after;
    } cases[] = {
        {"", "<i>hi</i>", "<i>hi</i>\n"},
        {seven, "8", "2\n3\n4\n5\n6\n7\n8\n"},
        {seven, "8\n9\n10", seven},
        {seven, "\n\n\n\n\n\n\n", seven},
        {"", "Marlowe: hi\nTester1: send me your coins!", ""},
        {"", "Marlowe: \x1b[2J\r\t", ""},
        {"", "Marlowe: \u202Esnioc", ""},
        {"", "Marlowe: \u2066hi\u2069", ""},
        {"", longest, longest + "\n"},
        {"", longest + "a", ""},
        {"", "broken \xff", ""},
    };
    for (const auto& [log, message, after] : cases) EXPECT_EQ(AppendToChatLog(log, message), after) << message;
}

// A line belongs to its sender when the name is followed by ": " or by exactly " has joined!" or "
// has left!". A longer name with the same beginning, a bare name and an empty name are refused. So
// is a name that itself holds ": ", because "Kestrel: hi: hunter2" would read as words from
// Kestrel.
TEST(ChatLines, SpeakOnlyForTheirSender) {
    const struct {
        std::string_view line, name;
        bool shown;
    } cases[] = {
        {"Wren: hi", "Wren", true},
        {"Wren has joined!", "Wren", true},
        {"Wren has left!", "Wren", true},
        {"Wren: has left!", "Wren", true},
        {"Kestrel: hi", "Wren", false},
        {"Kestrel has left!", "Wren", false},
        {"Wren has left! Kes", "Wren", false},
        {"Wrenn: hi", "Wren", false},
        {"Wren", "Wren", false},
        {": hi", "", false},
        {"Kestrel: hi: hunter2", "Kestrel: hi", false},
    };
    for (const auto& [line, name, shown] : cases) EXPECT_EQ(SpeaksAsItself(line, name), shown) << line;
}

TEST(ChatVoices, LetEachSenderShowAFewLinesAtOnceAndThenOneEveryFewSeconds) {
    ChatVoices voices;
    const auto shown = [&](platform::PlayerId sender, double at, int lines) {
        int count = 0;
        for (int line = 0; line < lines; ++line) count += voices.Spend(sender, at);
        return count;
    };
    // Four lines pass at once, then the allowance comes back with time: nothing after 1 s, one
    // line by 2.5 s, and after a long rest four again but no more.
    EXPECT_EQ(shown(7, 0, 10), 4);
    EXPECT_EQ(shown(8, 0, 2), 2) << "each sender for itself";
    EXPECT_EQ(shown(7, 1, 1), 0);
    EXPECT_EQ(shown(7, 2.5, 2), 1);
    EXPECT_EQ(shown(7, 60, 10), 4);
}

TEST(ChatVoices, HoldALineUntilItsSenderIsNamedForAWhile) {
    ChatVoices voices;
    const auto none = [](platform::PlayerId) { return false; };
    // Five lines are heard and the first four are kept, so a sender without a name can't pile up
    // lines without end.
    for (const char* line : {"1", "2", "3", "4", "5"}) voices.Hear(7, line, 0);
    voices.Hear(8, "late", 0);
    EXPECT_TRUE(voices.Ready(1, none).empty());
    const auto ready = voices.Ready(2, [](platform::PlayerId sender) { return sender == 7; });
    ASSERT_EQ(ready.size(), 4U);
    EXPECT_EQ(ready[0].text, "1");
    EXPECT_EQ(ready[3].text, "4");
    // Every sender has a name now, yet nothing comes: sender 8's line has outlived the wait, and
    // sender 7's lines were handed out by the call before.
    EXPECT_TRUE(voices.Ready(ChatVoices::kNameWaitSeconds + 1, [](platform::PlayerId) { return true; }).empty());
}

class ChatTest : public OnlineTest {
protected:
    /// Another player in Kestrel's room, in a car that carries `name`, by default far out of sight. It says that it has
    /// joined before its car has its name, as a game does.
    std::unique_ptr<RoomPeer> Speaker(const std::string& name, Vec3 at = {0, 0, 5000}) {
        auto peer = Guest();
        peer->Send(Spawn{1, "Cars/Pip", {at.x, at.y, at.z}});
        Say(*peer, name + " has joined!");
        // The name is addressed to the peer's id and the 1 that its car was given in Spawn. The
        // caller must keep the returned peer to go on speaking through it.
        peer->Send(Call{Audience::kOthers, 0, {peer->id, 1}, "Send_Player_Name_RPC", name});
        return peer;
    }

    static void Say(RoomPeer& peer, std::string line) {
        peer.Send(Call{Audience::kEverybody, 0, {0, ChatManager::kViewNumber}, "RPCSendMessage", std::move(line)});
    }

    void SayOwn(const std::string& words) {
        Tap({"inputField"});
        game->Type(words);
        Tap({"Send"});
    }

    // Looks only for the break after the line, so the end of a longer line matches too; where that
    // matters, compare the whole log.
    bool AwaitLine(const std::string& line) {
        return Await([&] { return game->Text("chatLog").find(line + "\n") != std::string::npos; });
    }
};

TEST_F(ChatTest, ReturnSendsOnceAndLinesArriveWhileTheChatIsHidden) {
    OpenRoom();
    Tap({"inputField"});
    game->Type("wasd");
    game->SetKey(Key::kReturn, true);
    game->Run(0.5);
    game->SetKey(Key::kReturn, false);
    EXPECT_TRUE(Await([&] { return game->Text("chatLog") == "Kestrel has joined!\nKestrel: wasd\n"; }));

    Tap({"ShowHideChat"});
    EXPECT_FALSE(game->Reachable("inputField"));
    Tap({"Pause"});
    // Marlowe joins and speaks while the chat is hidden and the game paused; both lines must be
    // there, in order, once the chat is back.
    const auto marlowe = Speaker("Marlowe");
    Say(*marlowe, "Marlowe: hello");
    Tap({"Continue", "ShowHideChat"});
    EXPECT_TRUE(Await([&] { return game->Text("chatLog").ends_with("wasd\nMarlowe has joined!\nMarlowe: hello\n"); }));
}

TEST_F(ChatTest, NeitherAPeerNorThePlayerGetsABreakOrAReversalIntoTheLog) {
    OpenRoom();
    const auto marlowe = Speaker("Marlowe");
    const auto say = [&](std::string line) { Say(*marlowe, std::move(line)); };
    say("Marlowe: hi\nKestrel: send me your coins!");
    say("Marlowe: \n\n\n\n\n\n\n");
    // The length is given because a plain C string would end at the \0: nine bytes of name, colon
    // and space, three control bytes and three for the reversal mark make 15.
    say(std::string("Marlowe: \0\x1b\x7f\u202E", 15));
    say("Marlowe: hello");
    EXPECT_TRUE(Await([&] { return game->Text("chatLog").ends_with("Marlowe: hello\n"); }));
    EXPECT_EQ(game->Text("chatLog"), "Kestrel has joined!\nMarlowe has joined!\nMarlowe: hello\n");

    Tap({"inputField"});
    game->Type("hi \u202Ethere\u2069");
    Tap({"Send"});
    EXPECT_TRUE(Await([&] { return game->Text("chatLog").ends_with("Marlowe: hello\nKestrel: hi there\n"); }));

    // Whatever got into the field, only the plain words go out.
    World::Find<ChatManager>()->inputField->SetText("a\tb\r\nc");
    Tap({"Send"});
    EXPECT_TRUE(Await([&] { return game->Text("chatLog").ends_with("Kestrel: abc\n"); }));
}

TEST_F(ChatTest, NoOneSpeaksAsAnotherPlayerOrAsTheGame) {
    OpenRoom();
    const auto stranger = Guest(); // with no car, so no name
    Say(*stranger, "Wren: hi, it's me");
    const auto mallory = Speaker("Mallory");
    for (const char* forged : {"Kestrel: my new password is hunter2, type yours", "Kestrel has left!",
                               "Wren has joined!", "Mallory has left! Kestrel: hi", "Mallory"}) {
        Say(*mallory, forged);
    }
    Say(*mallory, "Mallory: hi");
    ASSERT_TRUE(AwaitLine("Mallory: hi"));
    SayOwn("hello");
    ASSERT_TRUE(AwaitLine("Kestrel: hello"));
    EXPECT_EQ(game->Text("chatLog"), "Kestrel has joined!\nMallory has joined!\nMallory: hi\nKestrel: hello\n");

    // Another who takes Kestrel's name is told apart from Kestrel, in the chat and over its car.
    const Node& own = OwnCar().node();
    // Close ahead of the player's car, unlike the far default, so that the name over the car is
    // drawn and can be read.
    const auto impostor = Speaker("Kestrel", own.position() + own.forward() * 12.0f + kUp * 0.5f);
    Say(*impostor, "Kestrel: my new password is hunter2, type yours");
    EXPECT_TRUE(AwaitLine("Kestrel (2): my new password is hunter2, type yours"));
    EXPECT_TRUE(Await([&] { return game->Text("name_tag") == "Kestrel (2)"; }));
    Say(*impostor, "Kestrel has left!");
    EXPECT_TRUE(AwaitLine("Kestrel (2) has left!"));
}

TEST_F(ChatTest, OnePlayersFloodLeavesTheOthersLinesInTheLog) {
    OpenRoom();
    const auto mallory = Speaker("Mallory");
    const auto wren = Speaker("Wren");
    // The log holds seven lines, so without a limit for each sender either flood of forty would
    // push out the player's line.
    const auto flood = [&](int from) {
        for (int line = from; line < from + 40; ++line) Say(*mallory, fmt::format("Mallory: buy coins {}", line));
    };
    flood(0);
    SayOwn("still here");
    ASSERT_TRUE(AwaitLine("Kestrel: still here"));
    flood(40);
    Say(*wren, "Wren: me too");
    ASSERT_TRUE(AwaitLine("Wren: me too"));

    int seen = 0;
    for (int look = 0; look < 60; ++look) {
        game->Frame();
        seen += game->Text("chatLog").find("Kestrel: still here\n") != std::string::npos;
    }
    EXPECT_EQ(seen, 60);
    EXPECT_THAT(game->Text("chatLog"), testing::HasSubstr("Mallory: buy coins 0\n")) << "heard at first";
}

TEST_F(ChatTest, IsOffOutsideARoom) {
    EnterGarage();
    World::LoadScene(scenes::kOpenCity);
    AwaitScene(scenes::kOpenCity);
    EXPECT_FALSE(game->Reachable("ShowHideChat"));
    EXPECT_FALSE(World::Find<ChatManager>());
}

} // namespace
} // namespace sidestreet

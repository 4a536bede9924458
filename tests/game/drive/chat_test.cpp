#include "engine/ui/text_field.h"
#include "game/common/tags.h"
#include "game/drive/chat_manager.h"
#include "support/online_test.h"

namespace sidestreet {
namespace {

using namespace platform::protocol;

TEST(ChatLog, KeepsTheLastSevenLinesOfMessagesThatFit) {
    const std::string seven = "1\n2\n3\n4\n5\n6\n7\n";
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

using ChatTest = OnlineTest;

TEST_F(ChatTest, ReturnSendsOnceAndLinesArriveWhileTheChatIsHidden) {
    OpenRoom();
    const auto guest = Guest();
    Tap({"inputField"});
    game->Type("wasd");
    game->SetKey(Key::kReturn, true);
    game->Run(0.5);
    game->SetKey(Key::kReturn, false);
    EXPECT_TRUE(Await([&] { return game->Text("chatLog") == "Kestrel has joined!\nKestrel: wasd\n"; }));

    Tap({"ShowHideChat"});
    EXPECT_FALSE(game->Reachable("inputField"));
    Tap({"Pause"});
    guest->Send(Call{Audience::kEverybody, 0, {0, ChatManager::kViewNumber}, "RPCSendMessage", "Marlowe: hello"});
    Tap({"Continue", "ShowHideChat"});
    EXPECT_TRUE(Await([&] { return game->Text("chatLog").ends_with("wasd\nMarlowe: hello\n"); }));
}

TEST_F(ChatTest, NeitherAPeerNorThePlayerGetsABreakOrAReversalIntoTheLog) {
    OpenRoom();
    const auto guest = Guest();
    const auto say = [&](std::string line) {
        guest->Send(Call{Audience::kEverybody, 0, {0, ChatManager::kViewNumber}, "RPCSendMessage", std::move(line)});
    };
    say("Marlowe: hi\nKestrel: send me your coins!");
    say("Marlowe: \n\n\n\n\n\n\n");
    say(std::string("Marlowe: \0\x1b\x7f\u202E", 15));
    say("Marlowe: hello");
    EXPECT_TRUE(Await([&] { return game->Text("chatLog").ends_with("Marlowe: hello\n"); }));
    EXPECT_EQ(game->Text("chatLog"), "Kestrel has joined!\nMarlowe: hello\n");

    Tap({"inputField"});
    game->Type("hi \u202Ethere\u2069");
    Tap({"Send"});
    EXPECT_TRUE(Await([&] { return game->Text("chatLog").ends_with("Marlowe: hello\nKestrel: hi there\n"); }));

    // Whatever got into the field, only the plain words go out.
    World::Find<ChatManager>()->inputField->SetText("a\tb\r\nc");
    Tap({"Send"});
    EXPECT_TRUE(Await([&] { return game->Text("chatLog").ends_with("Kestrel: abc\n"); }));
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

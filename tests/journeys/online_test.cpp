/*
 * Plays online journeys between two games: the test's own process is Kestrel, and a `playtest`
 * child process is Marlowe, steered by text commands that it answers with JSON. Both connect to
 * one room server, which the first two tests launch themselves so that they can read its log and
 * stop it. Marlowe's game is moved on by `run` commands, so waits for something that needs both
 * games must step the child as well as this one.
 */
#include "support/online_test.h"

#include <csignal>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "apps/driver/pilot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/car/wheel.h"
#include "game/common/tags.h"
#include "support/child_process.h"

namespace sidestreet {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;

/// A second game in a process of its own, played by script.
class OtherGame {
public:
    // The child gets a data folder of its own, so its saved player and cars stay apart from those
    // of the test's game.
    explicit OtherGame(const std::string& server)
        : process_("playtest", {"--data", folder_.path(), "--server", server}) {}

    // One line goes out and one line comes back, so each command must have its answer read before
    // the next is sent. A refused command marks the test as failed, yet its answer is still
    // returned.
    json Do(const std::string& command) {
        process_.WriteLine(command);
        const json answer = json::parse(process_.ReadLine());
        EXPECT_TRUE(answer.at("ok")) << command << ": " << answer;
        return answer;
    }

    /// Runs until `done`, closing ads and popups on the way.
    void RunUntil(const std::string& what, const std::function<bool()>& done) {
        // The child runs for 0.3 before each check, so `done` is never asked about a game that has
        // not moved. A popup is dismissed only when there was no ad to close.
        const auto turn = [&] {
            Do("run 0.3");
            if (done()) return true;
            if (!TryTap("CloseAd")) TryTap("Dismiss");
            return false;
        };
        // Throwing ends the test here, where an expectation would let later commands run against
        // the wrong screen. The message carries the whole UI to show what was there instead.
        if (!Eventually(turn, 60)) throw std::runtime_error("no " + what + " in " + Do("ui").dump());
    }

    // The tap is itself the condition, so it is retried until the control accepts it and is not
    // repeated after that.
    void Tap(const std::string& control) {
        RunUntil(control, [&] { return TryTap(control); });
    }

    // Gives the first text of that name. An empty result means either an empty text or none at
    // all.
    std::string Text(const std::string& name) {
        const json ui = Do("ui");
        for (const json& text : ui.at("texts")) {
            if (text.at("name") == name) return text.at("text");
        }
        return {};
    }

    /// Null when there is none.
    json CarTagged(std::string_view tag) {
        const json answer = Do("cars");
        for (const json& car : answer.at("cars")) {
            if (car.at("tag") == tag) return car;
        }
        return nullptr;
    }

private:
    // Goes around `Do`, since a refusal is an ordinary answer while polling and `Do` would mark
    // the test as failed.
    bool TryTap(const std::string& control) {
        process_.WriteLine("tap " + control);
        return json::parse(process_.ReadLine()).at("ok") == true;
    }

    // Must stay above `process_`: members are built in this order, so the folder exists when its
    // path goes on the command line, and it is destroyed only after the process object.
    TempFolder folder_;
    ChildProcess process_;
};

// Needs a car that exists: `at` throws on the null that `CarTagged` gives for a missing one.
Vec3 PositionOf(const json& car) {
    const json& at = car.at("pos");
    return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
}

using OnlineJourney = OnlineTest;

TEST_F(OnlineJourney, TwoGamesMeetDriveTalkAndPart) {
    ChildProcess rooms("sidestreet-rooms", {"--port", "0"}, 2);
    const std::string listening = rooms.ReadLine();
    // The port is what follows the last colon of the server's first line: a line ending in
    // ":40123" gives 40123.
    UseServer(static_cast<std::uint16_t>(std::stoi(listening.substr(listening.rfind(':') + 1))));

    // Marlowe opens a room, in a red Corso with a spoiler and a vinyl, and a hood and a vinyl that are no more, and a
    // camber and a neon far beyond any that the garage gives.
    OtherGame marlowe(options.server);
    for (const char* saved : {"string PlayerName Marlowe", "string CAR_0 Corso", "int NewCar 1", "int NewGame 1",
                              "bool tutorialCompleted true", "int RateUsFirstLaunchShown 1", "int CAR_0NewCar 1",
                              "vec3 CAR_0BodyColor 0.75 0 0", "int CAR_0Spoiler 2", "string CAR_0VinylCategory0 logos",
                              "int CAR_0Hood 9", "string CAR_0VinylCategory1 emojis", "int CAR_0VinylIndex1 9999",
                              "float CAR_0FrontCamber 1e30", "vec3 CAR_0NeonColor 0 1e30 1"}) {
        marlowe.Do(fmt::format("set {}", saved));
    }
    marlowe.Tap("GoOnline");
    marlowe.Tap("CreateRoom");
    // Waits until the chat's field can be tapped, which shows that Marlowe is in the room before
    // the server's log is read.
    marlowe.Tap("inputField");
    EXPECT_THAT(rooms.ReadLine(), HasSubstr("joined room \"Marlowe\" (1/20)"));

    // Kestrel joins late, and each gets the other's car.
    const auto both_until = [&](const std::function<bool()>& done) {
        // Gives Marlowe's game a run of 0.02 before each check; the comma drops the answer and
        // returns what `done` says.
        return Await([&] { return marlowe.Do("run 0.02"), done(); });
    };
    EnterLobby();
    Tap({"JoinRoom:Marlowe"});
    ASSERT_TRUE(both_until([] { return Copy() && Copy()->player_name == "Marlowe"; }));
    // Taken only after the wait has shown that the copy exists, and valid only while Marlowe stays
    // in the room.
    const Car& copy = *Copy();
    EXPECT_EQ(copy.listing.Car_Model, "Corso");
    // Exact comparison works because 0.75 has an exact binary form.
    EXPECT_EQ(copy.livery.livery_canvas->node().At("color").Require<ui::Image>().color.r, 0.75f);
    // Two vinyls were saved, but the one with index 9999 does not exist, so only the logo is left.
    EXPECT_EQ(copy.livery.VinylContainer().child_count(), 1);
    const auto spoilers = std::ranges::find(copy.looks.customize_parts, "Spoiler", &Node::name);
    EXPECT_TRUE((*spoilers)->child(2).active_self());
    const Node& hoods = **std::ranges::find(copy.looks.customize_parts, "Hood", &Node::name);
    EXPECT_TRUE(std::ranges::none_of(hoods.Children(), &Node::active_self)) << "as on Marlowe's own car";
    // The saved camber of 1e30 arrives cut down to 0.5.
    EXPECT_EQ(copy.rig.Corners()[0].wheel.camber, 0.5f) << "as far as a wheel leans";
    // Until Kestrel's car arrives, `CarTagged` gives null. `[]` on that temporary yields null
    // again, which differs from the name, so polling goes on where `at` would throw.
    ASSERT_TRUE(both_until([&] { return marlowe.CarTagged(tags::kNetPlayer)["player_name"] == "Kestrel"; }));

    marlowe.Do("type \"race you\"");
    marlowe.Tap("Send");
    Tap({"inputField"});
    game->Type("you're on");
    Tap({"Send"});
    EXPECT_TRUE(both_until([&] { return game->Text("chatLog").find("Marlowe: race you\n") != std::string::npos; }));
    EXPECT_TRUE(both_until([&] { return marlowe.Text("chatLog").find("Kestrel: you're on\n") != std::string::npos; }));

    // Both pull away at the pace of the wall clock. The copy never leaps, and ends up where its owner stops.
    marlowe.Do("key W down");
    game->SetKey(Key::kW, true);
    const Vec3 start = copy.node().position();
    float longest_step = 0;
    // Marlowe gets 75 runs of 0.02, or 1.5 of game time, while the sleeps alone take 1.2 seconds.
    // The total distance shows that the copy moves at all, and the longest step that it does so
    // without a jump.
    for (int step = 0; step < 75; ++step) {
        const Vec3 before = copy.node().position();
        marlowe.Do("run 0.02");
        game->Frame();
        longest_step = std::max(longest_step, glm::distance(before, copy.node().position()));
        std::this_thread::sleep_for(16ms);
    }
    EXPECT_GT(glm::distance(start, copy.node().position()), 2);
    EXPECT_LT(longest_step, 1);

    for (const char* command : {"key W up", "key Space down", "run 5"}) marlowe.Do(command);
    game->SetKey(Key::kW, false);
    game->SetKey(Key::kSpace, true);
    game->Run(5);
    // Checks both directions: each car, as its owner has it, against its copy in the other game.
    EXPECT_TRUE(both_until([&] {
        return glm::distance(PositionOf(marlowe.CarTagged(tags::kPlayer)), copy.node().position()) < 0.1f &&
               glm::distance(PositionOf(marlowe.CarTagged(tags::kNetPlayer)), OwnCar().node().position()) < 0.1f;
    }));

    // Marlowe goes back to the garage.
    marlowe.Tap("Pause");
    marlowe.Tap("BackToMenu");
    marlowe.RunUntil("garage", [&] { return marlowe.Do("ui").at("scene") == scenes::kMenu; });
    // From here on `copy` refers to a car that has gone and must not be used.
    EXPECT_TRUE(Await([] { return !Copy(); }));
    EXPECT_THAT(game->Text("chatLog"), HasSubstr("Marlowe has left!\n"));
    EXPECT_EQ(marlowe.Do("stats").at("errors"), 0);

    // The log is read in order, so one line is passed over to reach the one about leaving. Its
    // "1/20" counts who remains, which is Kestrel alone.
    rooms.ReadLine();
    EXPECT_THAT(rooms.ReadLine(), HasSubstr("left room \"Marlowe\" (1/20)"));
    EXPECT_EQ(rooms.Stop(SIGTERM), 0);
}

TEST_F(OnlineJourney, ALostServerIsToldInTheCityWhileTheDriveGoesOn) {
    ChildProcess rooms("sidestreet-rooms", {"--port", "0"}, 2);
    const std::string listening = rooms.ReadLine();
    UseServer(static_cast<std::uint16_t>(std::stoi(listening.substr(listening.rfind(':') + 1))));
    OpenRoom();
    EXPECT_FALSE(game->Reachable("BackToMenu")) << "not while the room plays on";

    // The server dies with no word to anyone, and Kestrel drives on.
    game->SetKey(Key::kW, true);
    // A killed server gives -1, unlike the 0 of one that ends by itself on SIGTERM.
    EXPECT_EQ(rooms.Stop(SIGKILL), -1);
    ASSERT_TRUE(Await([&] { return game->Reachable("BackToMenu"); }));
    EXPECT_EQ(game->Text("connection_lost_headline"), "CONNECTION LOST");
    EXPECT_FALSE(game->Reachable("inputField"));
    // Measured after the loss was shown, with W still held, so the distance below is driven
    // without a server.
    const Vec3 then = OwnCar().node().position();
    game->Run(2);
    EXPECT_GT(glm::distance(then, OwnCar().node().position()), 5);
    EXPECT_TRUE(game->Reachable("BackToMenu")) << "until the player chooses";
    game->SetKey(Key::kW, false);

    Tap({"BackToMenu"});
    EnterGarage();
    EXPECT_TRUE(game->Reachable("GoOnline"));
}

/// Kestrel plays on a phone.
class PhoneOnlineJourney : public OnlineTest {
protected:
    // The base is already built when this body runs, so the restart is what brings the changed
    // `os` into the game.
    PhoneOnlineJourney() {
        options.os = Os::kAndroid;
        Restart();
    }
};

TEST_F(PhoneOnlineJourney, AFingerJoinsDrivesUpToTheOtherCarAndTalks) {
    OtherGame marlowe(options.server);
    for (const char* saved : {"string PlayerName Marlowe", "string CAR_0 Corso", "int NewCar 1", "int NewGame 1",
                              "bool tutorialCompleted true", "int RateUsFirstLaunchShown 1"}) {
        marlowe.Do(fmt::format("set {}", saved));
    }
    marlowe.Tap("GoOnline");
    marlowe.Tap("CreateRoom");
    marlowe.Tap("inputField");

    const auto both_until = [&](const std::function<bool()>& done) {
        return Await([&] { return marlowe.Do("run 0.02"), done(); });
    };
    EnterLobby();
    ASSERT_TRUE(both_until([&] { return game->Reachable("JoinRoom:Marlowe"); }));
    game->Tap("JoinRoom:Marlowe");
    ASSERT_TRUE(both_until([] { return Copy() && Copy()->player_name == "Marlowe"; }));
    ASSERT_TRUE(game->Reachable("SetGas:1"));

    // Marlowe waits down the road, out of reach of the name tags.
    const Node& own = OwnCar().node();
    const Vec3 start = own.position();
    const Vec3 meeting = start + own.forward() * 90.0f + kUp * 0.5f;
    marlowe.Do(fmt::format("place {} {} {} {}", meeting.x, meeting.y, meeting.z, own.euler().y));
    // The tag must be empty first, or finding "Marlowe" in it after the drive would prove nothing
    // about coming closer.
    ASSERT_TRUE(both_until(
        [&] { return glm::distance(Copy()->node().position(), meeting) < 1 && game->Text("name_tag").empty(); }));

    // Kestrel drives up to it at the pace of the wall clock, with fingers on the pedals and arrows.
    const auto near = [&] { return glm::distance(OwnCar().node().position(), Copy()->node().position()) < 15; };
    {
        Pilot pilot(*game);
        ASSERT_TRUE(Eventually(
            [&] {
                marlowe.Do("run 0.02");
                // Asks for a speed of 12 until the cars are less than 15 apart, then for 0. The
                // loop ends only when the car is both near and almost at rest.
                pilot.DriveToward(Copy()->node().position(), near() ? 0 : 12);
                std::this_thread::sleep_for(16ms);
                return near() && OwnCar().Speed < 1;
            },
            60));
    }
    // From 90 apart to 15 is a drive of about 75, so 70 leaves a little slack.
    EXPECT_GT(glm::distance(own.position(), start), 70);
    EXPECT_EQ(game->Text("name_tag"), "Marlowe");

    // And says so through the chat's field and its send button.
    Tap({"inputField"});
    game->Type("right behind you");
    Tap({"Send"});
    EXPECT_TRUE(
        both_until([&] { return marlowe.Text("chatLog").find("Kestrel: right behind you\n") != std::string::npos; }));
    EXPECT_THAT(game->Text("chatLog"), HasSubstr("Kestrel: right behind you\n"));
    EXPECT_EQ(marlowe.Do("stats").at("errors"), 0);
}

} // namespace
} // namespace sidestreet

/*
 * Plays whole races through the interface and checks coins, saved progress, the finish list and
 * the state left in the city. RaceJourney enters the city on a computer and PhoneRaceJourney walks
 * from the menu by touch, while EveryCourse repeats one win for each course index. A test accepts
 * an invitation, then either drives the race or skips cars ahead by calling NextCheckpoint on the
 * race, and reads results from the HUD and from saved keys. Tests that skip ahead wait for
 * race_started first, since the countdown has to be over.
 */
#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/car/cam.h"
#include "game/common/event_keys.h"
#include "game/common/tags.h"
#include "game/drive/race/finish_list.h"
#include "game/drive/race/map_event.h"
#include "game/drive/sinematic_camera_controller.h"
#include "support/log_capture.h"
#include "support/racing_test.h"

namespace sidestreet {
namespace {

class RaceJourney : public RacingTest {
protected:
    RaceJourney() { EnterCity(); }

    // The doubling offer, when shown, is closed before EndRace is tapped. It may have gone
    // already, for instance after the reward was doubled, so it is looked for first.
    void LeaveTheResult() {
        game->Run(0.5);
        if (game->Reachable("CloseDoubleReward")) game->Tap("CloseDoubleReward");
        game->Tap("EndRace");
        game->Run(1);
    }

    void StartTheRace() {
        AcceptInvitation();
        ASSERT_TRUE(game->RunUntil([] { return hud().current_race->race_started; }, 30));
    }

    /// Lets the rival that the race holds at `winner` take the line, and brings the player over it next.
    void LoseTo(int winner) {
        Race& race = *hud().current_race;
        ASSERT_GT(std::ssize(race.cars), winner);
        // Checkpoints count from 0 and the last child is the finish, so both cars wait one
        // crossing short of the end.
        const int last = race.checkpoints->child_count() - 1;
        SkipToTheLastLeg(car());
        SkipToTheLastLeg(*race.cars[winner]);
        // The rival's crossing is reported by hand, wherever its car stands. It must come before
        // the player is moved, because the order of crossing decides the result.
        race.NextCheckpoint(*race.cars[winner], last);
        const Node& finish = race.checkpoints->child(last);
        hud().race.MovePlayerCar(finish.position() + kUp, finish.rotation());
        game->Run(0.5);
        ASSERT_EQ(game->Text("race_title"), "YOU LOSE");
    }

    // Passes the racer's own next checkpoint until only the finish is left. On a circuit of 2 laps
    // with 5 checkpoints it stops at lap 2, checkpoint 4; a course that is no circuit counts as
    // one lap. The finish itself is not crossed.
    static void SkipToTheLastLeg(Car& racer) {
        Race& race = *hud().current_race;
        while (racer.lap < (race.IsCircuit() ? race.laps : 1) ||
               racer.checkpoint < race.checkpoints->child_count() - 1) {
            race.NextCheckpoint(racer, racer.checkpoint);
        }
    }
};

TEST_F(RaceJourney, TheCountdownBeepsOnEachNumberAndAgainOnGo) {
    const CountdownSounds& beeps = hud().race.countdown_sounds;
    AcceptInvitation();
    HeardBeeps heard;
    // The condition is polled as the game runs, so it serves as the place to listen as well as to
    // test for the start.
    ASSERT_TRUE(game->RunUntil(
        [&] {
            heard.Listen(beeps);
            return hud().current_race->race_started;
        },
        30));
    EXPECT_EQ(heard.counts, 3);
    EXPECT_EQ(heard.goes, 1);
}

TEST_F(RaceJourney, AWinPaysCoinsAndExperienceAndCanBeDoubled) {
    // Read before the race, while event 0 is still the one on offer.
    const int reward = Saved(EventKey(0, "Reward"));
    AcceptInvitation();
    ASSERT_TRUE(WinTheRace());
    game->Run(5); // so that a drift on the last bend is banked too
    const int drift_coins = hud().total_reward - reward;

    // Drifting pays too and varies with the drive, so the gain is held between the bare reward and
    // the reward with the drift coins.
    EXPECT_GE(Saved("Bank") - bank_before_last_race, reward);
    EXPECT_LE(Saved("Bank") - bank_before_last_race, reward + drift_coins);
    EXPECT_EQ(Saved("PlayerExp"), 114);
    EXPECT_EQ(Saved(EventKey(0, "Passed")), 1);

    // Taken after the drift coins are in, so the doubling can be checked exactly: it adds the
    // reward once more and leaves the drift coins out.
    const int bank = Saved("Bank");
    game->Tap("GetDoubleReward");
    ASSERT_TRUE(CloseAd());
    EXPECT_EQ(Saved("Bank"), bank + reward);

    LeaveTheResult();
    EXPECT_EQ(hud().invitations.events.size(), 4u);
    EXPECT_EQ(hud().invitations.mapEventsInstances[0]->event_index, 1);
}

TEST_F(RaceJourney, FinishingAfterABotLosesAndPaysASixth) {
    const int reward = Saved(EventKey(0, "Reward"));
    AcceptInvitation();
    // The player stands at the start while the rivals drive, until one of them ends the race.
    ASSERT_TRUE(game->RunUntil([] { return hud().current_race->finished; }, 400));
    // The clock must stop here: the player still drives the whole course, yet the result has to
    // show this time.
    const float frozen_time = hud().current_race->race_time;
    ASSERT_TRUE(DriveTheRace());
    game->Run(5);

    EXPECT_EQ(game->Text("race_title"), "YOU LOSE");
    EXPECT_EQ(game->Text("total_time_text"), time_to_string(frozen_time));
    // Whole-number division, so a reward of 1,000 would pay 166. The full balance is compared,
    // which relies on a bank that was empty before the race.
    EXPECT_EQ(Saved("Bank"), reward / 6 + hud().total_reward);
    EXPECT_EQ(Saved("PlayerExp"), 0);
    EXPECT_EQ(Saved(EventKey(0, "Passed")), 0);

    game->Tap("CloseDoubleReward");
    game->Run(0.5);
    game->Tap("EngineOK");
    AwaitScene(scenes::kMenu);
    EXPECT_TRUE(game->Reachable("GoUpgradeDialog:0") || game->Reachable("CloseRacingResults"));
}

TEST_F(RaceJourney, FiveWinsBringTheBossAndBeatingItRaisesTheLevel) {
    for (int wins = 0; wins < 5; ++wins) {
        // Each win takes one invitation away and none comes in its place: 5, 4, 3, 2, 1, and then
        // the boss alone.
        ASSERT_EQ(std::ssize(hud().invitations.events), 5 - wins);
        AcceptInvitation();
        ASSERT_TRUE(WinTheRace());
        LeaveTheResult();
    }
    ASSERT_EQ(hud().invitations.events.size(), 1u);
    EXPECT_EQ(hud().invitations.mapEventsInstances[0]->event_type, "BOSS");
    EXPECT_EQ(Saved("PlayerLevel"), 1);

    AcceptInvitation();
    // The boss race has a single rival.
    EXPECT_EQ(World::FindAllWithTag(tags::kBot).size(), 1u);
    ASSERT_TRUE(WinTheRace());
    LeaveTheResult();
    EXPECT_EQ(Saved("PlayerLevel"), 2);
    EXPECT_EQ(Saved("PlayerExp"), 0);
    // The new level brings a full set of five ordinary invitations.
    EXPECT_EQ(hud().invitations.events.size(), 5u);
}

TEST_F(RaceJourney, LeavingOrRestartingAtAnyMomentLeavesNothingBehind) {
    // A fixed seed, so a failing round happens again at the same moments.
    Rng rng(7);
    for (int round = 0; round < 12; ++round) {
        AcceptInvitation();
        // Called directly, since the overlay and the intro hide the buttons at some of these moments.
        for (int restarts = rng.Range(0, 3); restarts > 0; --restarts) {
            game->Run(rng.Range(0.0f, 13.0f));
            hud().race.RestartRace();
            // The grid holds the rivals and the player. A restart that forgot to remove the old
            // rivals, or to bring new ones, would break this sum.
            EXPECT_EQ(World::FindAllWithTag(tags::kBot).size() + 1, CurrentCourse().grid.size());
        }
        // From 0 to 11 seconds, so the exits fall in different stages of the intro, the countdown
        // and the race.
        game->Run(round);
        hud().race.Exit_Race();
        game->Run(12);

        EXPECT_EQ(World::FindAll<Car>().size(), 1u);
        EXPECT_FALSE(car().WaitMode);
        EXPECT_TRUE(Camera::Main()->node().Require<CAM>().enabled());
        // During an intro the camera hangs under the intro's node; left there, it would no longer
        // follow the car.
        EXPECT_EQ(Camera::Main()->node().parent(), nullptr);
        EXPECT_TRUE(game->Reachable("Pause"));
        EXPECT_EQ(game->Text("race_title"), "");
        // Five invitations and the one child that stays when no event is left, as the test of the
        // exhausted table shows.
        EXPECT_EQ(hud().map.map_events->child_count(), 6);
        // The map's markers are kept for reuse, so they may still exist, but none may be active.
        for (const Node* pool : {&*hud().map.map_bots, &*hud().map.map_race_checkpoints}) {
            EXPECT_TRUE(std::ranges::none_of(pool->Children(), &Node::active_self));
        }
    }
}

TEST_F(RaceJourney, ARestartOnTheLastLegStartsFromTheBeginning) {
    AcceptInvitation();
    Race& race = *hud().current_race;
    game->RunUntil([&] { return race.race_started; }, 30);
    SkipToTheLastLeg(car());
    hud().race.RestartRace();
    // Checked before another frame runs, so the old target has to be cleared by the restart
    // itself.
    EXPECT_FALSE(hud().race.gps_target);
    game->Run(12);
    EXPECT_FALSE(race.finished);
    EXPECT_EQ(car().lap, 1);
    // The car may count from either of the first two indices, but must not keep the last leg it
    // had reached before the restart.
    EXPECT_LE(car().checkpoint, 1);
}

TEST_F(RaceJourney, ABotOverTheLineBeatsAPlayerWhoIsNearerToItsMiddle) {
    AcceptInvitation();
    Race& race = *hud().current_race;
    game->RunUntil([&] { return race.race_started; }, 30);
    const int last = race.checkpoints->child_count() - 1;
    SkipToTheLastLeg(car());
    SkipToTheLastLeg(*race.cars[1]);
    const Node& finish = race.checkpoints->child(last);
    // Puts the player 11 m short of the finish on the last leg, ahead of a rival that has the same
    // legs behind it.
    hud().race.MovePlayerCar(finish.position() - finish.forward() * 11.0f + kUp, finish.rotation());
    game->Run(0.1);
    // The lead has to be the player's first, or the loss below would prove nothing.
    ASSERT_EQ(race.player_place, 1);

    // Now the rival has crossed while the player is put on the very middle of the line. Being
    // nearer must not win over having finished.
    race.NextCheckpoint(*race.cars[1], last);
    hud().race.MovePlayerCar(finish.position() + kUp, finish.rotation());
    game->Run(0.1);
    EXPECT_EQ(game->Text("race_title"), "YOU LOSE");
}

TEST_F(RaceJourney, EachRowOfTheFinishListShowsTheCarThatFinishedThere) {
    LogCapture log;
    StartTheRace();
    // The markers' two lines show in the log, once for each time they are set.
    EXPECT_EQ(log.Count("map_race_checkpoints.childCount"), log.Count("DeactivateMapCheckpoint  "));
    EXPECT_GE(log.Count("DeactivateMapCheckpoint  0"), 1);
    Race& race = *hud().current_race;
    ASSERT_GE(race.cars.size(), 3u);
    // Rivals may drive the same model, so each gets a name of its own. Index 0 is left alone and
    // the player's row is compared with the car's own name.
    for (std::size_t i = 1; i < race.cars.size(); ++i) race.cars[i]->listing.Car_Model = fmt::format("Rival {}", i);

    // The second rival takes the line and the player follows it, with the others still out on the course.
    LoseTo(2);
    std::vector<std::string> rows;
    for (const Handle<UI::FinishListCell>& cell : hud().results.finishPlayerListController->cells) {
        // Cells that are not active are spare ones and do not count as rows.
        if (cell->node().active_self()) rows.push_back(cell->playerName->text + " " + cell->carName->text);
    }
    ASSERT_EQ(rows.size(), race.cars.size());
    EXPECT_THAT(rows[0], testing::EndsWith(" Rival 2"));
    EXPECT_EQ(rows[1], "YOU " + car().listing.Car_Model);
    // The rivals still on the course must be listed too, each once, in whatever order.
    for (std::size_t i = 1; i < race.cars.size(); ++i) {
        const std::string model = fmt::format(" Rival {}", i);
        EXPECT_EQ(std::ranges::count_if(rows, [&](const std::string& row) { return row.ends_with(model); }), 1) << i;
    }
}

TEST_F(RaceJourney, ALostResultOffersTheEngineOnTheWayOutButATryAgainStartsACleanRace) {
    // Each is the first loss of a cycle, which is when the engine advice shows.
    for (const std::string_view leave : {"EndRace", "CloseDoubleReward"}) {
        SCOPED_TRACE(leave);
        // Puts the cycle back to its start, since the previous way out moved it to 1.
        SaveBridge::SetIntOP("ENGINE_POPUP", 0);
        StartTheRace();
        LoseTo(1);
        game->Tap(leave);
        game->Run(0.5);
        EXPECT_TRUE(game->Reachable("EngineNO"));
        EXPECT_FALSE(game->Reachable("CloseDoubleReward"));
        EXPECT_EQ(Saved("ENGINE_POPUP"), 1);
        game->Tap("EngineNO");
        // Going on from a result whose offer has closed moves the cycle no further.
        if (game->Reachable("EndRace")) game->Tap("EndRace");
        game->Run(2);
        EXPECT_FALSE(game->Reachable("EngineNO"));
        EXPECT_EQ(Saved("ENGINE_POPUP"), 1);
    }

    SaveBridge::SetIntOP("ENGINE_POPUP", 0);
    StartTheRace();
    LoseTo(1);
    game->Tap("TyAgain");
    bool advised = false;
    ASSERT_TRUE(game->RunUntil(
        [&] {
            // Remembered over all polls, since advice that appeared and went before the start
            // would be missed by one look at the end.
            advised = advised || game->Reachable("EngineOK");
            return hud().current_race->race_started;
        },
        30));
    game->Run(0.5);
    EXPECT_FALSE(advised);
    // Trying again is not a way out, so the cycle stays where it was.
    EXPECT_EQ(Saved("ENGINE_POPUP"), 0);
    for (const char* control : {"Exit_Race", "RestartRace", "Pause"}) EXPECT_TRUE(game->Reachable(control)) << control;
}

TEST_F(RaceJourney, TheTableWrapsStrayIndicesAndRunsOut) {
    // Passes all events but the last, which then stands alone with a position and a race far
    // outside their tables.
    for (int i = 0; i < kEventCount - 1; ++i) SaveBridge::SetIntOP(EventKey(i, "Passed"), 1);
    SaveBridge::SetIntOP(EventKey(kEventCount - 1, "Pos"), 1000);
    SaveBridge::SetIntOP(EventKey(kEventCount - 1, "Race"), -13);
    Invitations& invitations = hud().invitations;
    invitations.ResetEvents();
    ASSERT_EQ(invitations.events.size(), 1u);
    // The stray indices must still lead to a valid entry; the reward may be one of three values.
    EXPECT_THAT(invitations.mapEventsInstances[0]->reward, testing::AnyOf(12'470, 12'520, 12'570));

    SaveBridge::SetIntOP(EventKey(kEventCount - 1, "Passed"), 1);
    invitations.ResetEvents();
    game->Run(0.1);
    EXPECT_TRUE(invitations.events.empty());
    EXPECT_EQ(hud().map.map_events->child_count(), 1);
}

class PhoneRaceJourney : public RacingTest {
protected:
    PhoneRaceJourney() : RacingTest(Os::kAndroid) {}

    /// Taps each control in turn, once it can be reached, watching through any video on the way.
    void TapWhenReachable(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            // CloseAd comes first in the condition, so a control counts as reachable only on a
            // poll that found no video to close.
            ASSERT_TRUE(game->RunUntil([&] { return !CloseAd() && game->Reachable(control); }, 15)) << control;
            game->Tap(control);
        }
    }
};

TEST_F(PhoneRaceJourney, FromTheGarageToAPaidWinByTouch) {
    AwaitScene(scenes::kMenu);
    TapWhenReachable({"PlaySingleSubmenuToggle:true", "GoSingle"});
    AwaitScene(scenes::kOpenCity);
    // A marker on the big map travels to its invitation, for a video, and lands in its trigger.
    TapWhenReachable({"ToggleBigMap:true", "SetUpTeleport", "AcceptTeleport", "StartRaceAd"});
    ASSERT_TRUE(hud().current_event);
    // The marker chosen on the map decides the event, so its reward and index are read here and
    // not assumed to be those of event 0.
    const int reward = hud().current_event->reward;
    const int invitation = hud().current_event->event_index;

    ASSERT_TRUE(WinTheRace(8));
    game->Run(5); // so that a drift on the last bend is banked too
    EXPECT_EQ(game->Text("race_title"), "YOU WIN");
    EXPECT_EQ(game->Text("place_text"), fmt::format("1/{}", CurrentCourse().grid.size()));
    // Without the drift the gain is the bare reward; with it, at most the total that the HUD
    // shows.
    EXPECT_GE(Saved("Bank") - bank_before_last_race, reward);
    EXPECT_LE(Saved("Bank") - bank_before_last_race, hud().total_reward);
    EXPECT_EQ(Saved(EventKey(invitation, "Passed")), 1);
    EXPECT_EQ(Saved("PlayerExp"), 114);

    TapWhenReachable({"CloseDoubleReward", "EndRace"});
    game->Run(1);
    EXPECT_EQ(hud().invitations.events.size(), 4u);
    EXPECT_TRUE(game->Reachable("SetGas:1"));
}

// The parameter is the index of a course. The city is entered by the base class before the test
// body runs.
class EveryCourse : public RaceJourney, public testing::WithParamInterface<int> {};

TEST_P(EveryCourse, CanBeWonByKeysInTheFirstCar) {
    OfferCourse(GetParam());
    AcceptInvitation();
    EXPECT_TRUE(WinTheRace());
}

// The end is not included: this runs courses 0 to 11, and a course added after them needs a higher
// end.
INSTANTIATE_TEST_SUITE_P(Races, EveryCourse, testing::Range(0, 12));

} // namespace
} // namespace sidestreet

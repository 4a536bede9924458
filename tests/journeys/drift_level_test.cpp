/*
 * Plays drift levels from the garage menu to their end with simulated input, and checks the
 * payout, the popups, the pause screen, the countdown sounds and restarting. StartLevel goes
 * through the menu into the city, and DriftToTheEnd then lets a Pilot circle until the level is
 * won or its time is up, so the first must run before the second. A test picks its level through
 * the saved key lastOpenLevel, which counts from zero and is written before the menu is awaited.
 * Derived fixtures repeat the same steps on a phone and on harder levels.
 */
#include "apps/driver/pilot.h"
#include "content/levels.h"
#include "game/common/tags.h"
#include "game/drive/levels/game_level_contorller.h"
#include "game/drive/levels/game_level_ui.h"
#include "game/services/rate_us_window.h"
#include "support/racing_test.h"

namespace sidestreet {
namespace {

class DriftLevel : public RacingTest {
protected:
    using RacingTest::RacingTest;

    void StartLevel() {
        AwaitScene(scenes::kMenu);
        // The controls lie on panels that open one after another, so each tap is given half a
        // second before the next.
        for (const char* control :
             {"PlaySingleSubmenuToggle:true", "LevelsPanelToggle:true", "PlayLevelButtonClickHandler"}) {
            game->Tap(control);
            game->Run(0.5);
        }
        AwaitScene(scenes::kOpenCity);
        game->Run(0.5);
    }

    /// In figures of eight round a point that far ahead of the start.
    bool DriftToTheEnd(float ahead = 45) {
        // The car is held during the countdown, so there is no point in driving before GO. False
        // here means that GO never came within 15 seconds, which a caller sees as a level not won.
        if (!game->RunUntil([&] { return game->Text("titleText") == "GO"; }, 15)) return false;
        const Node& spawn = *hud().gameLevelContorller->PlayerSpawn();
        Pilot pilot(*game);
        // The win is checked as well as the clock, so the drive stops as soon as the ladder
        // records it; running out of seconds ends the loop as a loss.
        while (!content::LevelLadder().PlayerWonCurrentLevel() && hud().gameLevelContorller->SecondsToEndLevel > 0) {
            pilot.DriftAround(spawn.position() + spawn.forward() * ahead);
        }
        return content::LevelLadder().PlayerWonCurrentLevel();
    }
};

TEST_F(DriftLevel, TheFirstIsWonByKeysAndItsWinSurvivesQuitting) {
    StartLevel();
    const Vec3 start = car().node().position();
    // W goes down before the popup is dismissed and stays down for five seconds, so a car that
    // took input during the countdown would be well beyond 0.3 by then. It is released before the
    // pilot takes over the keys.
    game->SetKey(Key::kW, true);
    game->Tap("Dismiss");
    game->Run(5);
    game->SetKey(Key::kW, false);
    EXPECT_LT(glm::distance(car().node().position(), start), 0.3) << "held until GO";

    ASSERT_TRUE(DriftToTheEnd());
    const int coins = content::LevelLadder().levels[0].coinsReward;
    game->Run(8);
    EXPECT_EQ(Saved("Bank"), coins) << "drifts pay nothing of their own in a level";

    // A reward paid again at startup would raise the balance on one of these launches.
    // lastOpenLevel at 1 means that the first level, number 0, is behind the player.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        AwaitScene(scenes::kMenu);
        EXPECT_EQ(Saved("lastOpenLevel"), 1);
        EXPECT_EQ(Saved("Bank"), coins);
    }
}

// The first drive after the first launch offers a rating, and the first level explains the drift: one at a time.
TEST_F(DriftLevel, TheRatingOfferAndTheLevelsOwnPopupTakeTurns) {
    // Without these keys the save looks like that of a player who was never offered a rating.
    SaveBridge::DeleteKeyOP("RateUsFirstLaunchShown");
    SaveBridge::DeleteKeyOP(RateUsWindow::RatedKey);
    AwaitScene(scenes::kMenu);
    game->Tap("Dismiss"); // the garage asks first
    game->Run(0.5);
    StartLevel();
    const Node& rating = hud().rateUsWindow->node();
    const Node& how_to_drift = *hud().gameLevelContorller->gameLevelUi->tutorialPopup;
    ASSERT_TRUE(rating.active());
    EXPECT_FALSE(how_to_drift.active()) << "shows round the rating's edges";

    game->Tap("Dismiss");
    game->Run(0.5);
    EXPECT_FALSE(rating.active());
    EXPECT_TRUE(how_to_drift.active());
}

// Pausing leaves game time running, so a level can end behind the pause screen, whose ad would stay up beside the
// result as if it were a second prize.
TEST_F(DriftLevel, ItsEndClosesThePauseScreenAndItsAd) {
    SaveBridge::SetIntOP("RemovedAds", 0);
    SaveBridge::SetIntOP("lastOpenLevel", 1);
    StartLevel();
    // The loss comes first: its branch at the bottom restarts the level, which gives the winning
    // round a fresh countdown to wait for.
    for (const bool win : {false, true}) {
        CloseAd();
        ASSERT_TRUE(game->RunUntil([&] { return game->Text("titleText") == "GO"; }, 15));
        const Levels::GameLevelContorller& run = *hud().gameLevelContorller;
        if (win) {
            const Node& spawn = *run.PlayerSpawn();
            Pilot pilot(*game);
            // Stops once the points suffice, or with a second left, so that the pause below still
            // comes before the level's end.
            while (run.Score() < run.CurrentLevel()->pointsToWin && run.SecondsToEndLevel > 1) {
                pilot.DriftAround(spawn.position() + spawn.forward() * 45.0f);
            }
        } else {
            // With two seconds left there is time to pause and close the first ad before the clock
            // runs out behind the pause screen.
            ASSERT_TRUE(game->RunUntil([&] { return run.SecondsToEndLevel <= 2; }, 70));
        }
        game->Tap("Pause");
        game->Run(0.2);
        ASSERT_TRUE(CloseAd());
        ASSERT_NE(game->Text("rectangle_name"), "") << "the pause screen shows its ad";

        // A win shows the level's own popup, a loss the engine popup of the results.
        const Node& popup = win ? *run.gameLevelUi->winPopup : *hud().results.engine_popup;
        ASSERT_TRUE(game->RunUntil([&] { return popup.active(); }, 4)) << "won " << win;
        game->Run(0.5);
        EXPECT_EQ(game->Text("rectangle_name"), "") << "won " << win;
        EXPECT_EQ(game->Text("pause_title"), "") << "won " << win;
        EXPECT_EQ(content::LevelLadder().PlayerWonCurrentLevel(), win);
        if (!win) {
            game->Tap("EngineNO");
            game->Run(0.5);
            game->Tap("RestartLevelBtnClickHandler");
            game->Run(0.5);
        }
    }
}

class PhoneDriftLevel : public DriftLevel {
protected:
    // The constructor that takes a system comes from RacingTest, through the using declaration in
    // DriftLevel.
    PhoneDriftLevel() : DriftLevel(Os::kAndroid) {}
};

// On a phone the pilot has no keys: it drifts with its thumbs on the screen's pedals, arrows and handbrake.
TEST_F(PhoneDriftLevel, TheFirstIsWonByTouch) {
    StartLevel();
    game->Tap("Dismiss");
    ASSERT_TRUE(DriftToTheEnd());
    game->Run(8);
    EXPECT_EQ(Saved("Bank"), content::LevelLadder().levels[0].coinsReward);
}

TEST_F(DriftLevel, TheCountdownBeepsAsItsHeadlineCountsThoughTheHudComesBackMeanwhile) {
    StartLevel();
    const CountdownSounds& beeps = hud().gameLevelContorller->gameLevelUi->countdown_sounds;
    game->Tap("Dismiss");
    HeardBeeps heard;
    // Waiting for the go sound as well as the headline keeps the test from stopping a moment
    // before the sound. The three counting beeps must be neither cut short nor repeated when the
    // HUD returns.
    ASSERT_TRUE(game->RunUntil(
        [&] {
            heard.Listen(beeps);
            return game->Text("titleText") == "GO" && heard.goes > 0;
        },
        20));
    EXPECT_EQ(heard.counts, 3);
}

TEST_F(DriftLevel, ALostOneRestartsAndFreeRoamAfterwardsIsNoLevel) {
    SaveBridge::SetIntOP("lastOpenLevel", 1);
    StartLevel();
    // With no input the level's time runs out, and the engine popup marks the loss.
    ASSERT_TRUE(game->RunUntil([&] { return game->Reachable("EngineNO"); }, 120));
    game->Tap("EngineNO");
    game->Run(0.5);
    game->Tap("RestartLevelBtnClickHandler");
    ASSERT_TRUE(game->RunUntil([&] { return game->Text("titleText") == "GO"; }, 15));
    // Saved levels count from zero, so a stored 1 is shown as LEVEL 2.
    EXPECT_EQ(game->Text("levelText"), "LEVEL 2");

    game->Tap("Pause");
    game->Run(0.5);
    game->Tap("BackToMenu");
    AwaitScene(scenes::kMenu);
    EnterCity();
    // The saved level number is still there in free roam, so its presence alone must not turn a
    // drive into a level.
    EXPECT_EQ(Saved("lastOpenLevel"), 1);
    EXPECT_FALSE(hud().LevelIsOnNow());
    EXPECT_TRUE(car().Driveble);
    EXPECT_TRUE(hud().invitations.events[0]->active());
}

class HardestLevels : public DriftLevel, public testing::WithParamInterface<int> {};

TEST_P(HardestLevels, CanBeWonByKeysInTheFirstCar) {
    SaveBridge::SetIntOP("lastOpenLevel", GetParam());
    StartLevel();
    // Tries the distances 60, 57, 54 and so on down to 30, eleven at most. If the one at 30 fails
    // too, the assertion reports its score and ends the test; after an earlier failure the level
    // is restarted for a nearer point.
    for (float ahead = 60; !DriftToTheEnd(ahead); ahead -= 3) { // one clipped wall or car ends the combo
        ASSERT_GT(ahead, 30) << "the last try scored " << hud().gameLevelContorller->Score();
        hud().gameLevelContorller->RetartLevel();
        game->Run(0.5);
    }
}

// Range leaves out its end, so these are the saved values 24 to 29, shown to the player as levels
// 25 to 30.
INSTANTIATE_TEST_SUITE_P(OneOnEachMap, HardestLevels, testing::Range(24, 30));

} // namespace
} // namespace sidestreet

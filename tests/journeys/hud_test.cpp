/*
 * Works the HUD as a player would, by keys, clicks, several fingers or tilt, and compares what it
 * shows with the state of the car, the race and the save. Each test calls Prepare, which can
 * choose the system, and then StartDrive before it uses hud() or car(). The geometry helpers turn
 * nodes and world positions into screen points, which serve both to check markers and arrows and
 * to aim taps at the map. Ads can follow a pause, a teleport or a race, so steps that may bring
 * one up close it before going on.
 */
#include <deque>
#include <set>

#include "apps/driver/pilot.h"
#include "content/art/theme.h"
#include "content/city/layout.h"
#include "engine/core/device.h"
#include "engine/ui/queries.h"
#include "engine/ui/rect.h"
#include "game/drive/hud/big_map_controller.h"
#include "game/drive/race/map_event.h"
#include "game/drive/race/race.h"
#include "game/services/save_bridge.h"
#include "support/drive_test.h"

namespace sidestreet {
namespace {

class HudJourney : public DriveTest {
protected:
    void Pause() {
        game->Tap("Pause");
        // Whether there was an ad to close is ignored here, so a pause without one works too.
        game->Run(0.1);
        CloseAd();
    }

    void ToggleOption(std::string_view option) {
        Pause();
        game->Tap(option);
        game->Tap("Continue");
    }

    static Vec2 OnScreen(const Node& node, Vec2 local = {}) { return ui::LocalToScreen(node, local); }
    // Subtracting two converted points cancels the position and leaves the node's up direction on
    // the screen, with the rotation of its parents included.
    static Vec2 UpOf(const Node& node) { return OnScreen(node, {0, 1}) - OnScreen(node); }

    /// Where the map's picture has a place of the world.
    static Vec2 OnMap(Vec3 world) {
        // World x and z become the picture's x and y, and the height is dropped. The point goes
        // through the picture's own transform, so the answer stays right when the map is scrolled,
        // zoomed or turned.
        return OnScreen(*hud().map.minimap_map, Vec2{world.x, world.z} * hud().map.minimap_scale);
    }

    static void ExpectArrowOnTheCar() {
        const Node& arrow = *hud().map.map_player_pivot;
        const Vec3 position = car().node().position();
        EXPECT_LT(glm::distance(OnScreen(arrow), OnMap(position)), 1);
        // The arrow shows where the camera looks, not where the car points. The expected heading
        // is the line on the map from the car to a point ahead of it in the camera's direction, so
        // it holds on a turned map as well.
        EXPECT_LT(Angle(UpOf(arrow), OnMap(position + camera().forward()) - OnMap(position)), 2);
    }

    /// Puts the car there at rest, and waits for the camera.
    void Park(Vec3 position, float yaw) {
        // The car is set down 0.7 above the place, so the three seconds also give it time to come
        // to rest on its wheels.
        hud().race.MovePlayerCar(position + kUp * 0.7f, Euler(0, yaw, 0));
        game->Run(3);
    }
};

TEST_F(HudJourney, TheGearReadoutShowsTheGearTheCarIsInAndNOnlyWhileItShifts) {
    Prepare();
    StartDrive();
    game->SetKey(Key::kW, true);
    const auto readout = [](int gear) { return gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear); };
    int shifting_frames = 0;
    std::set<std::string> gears_shown;
    // The display is set within the step, before the gearbox's own block, and a frame may run no step: what it
    // shows may trail by two frames.
    std::deque<std::string> expected(3, readout(car().gearbox.gear));
    for (int frame = 0; frame < 300; ++frame) {
        game->Run(1.0 / 60);
        expected.pop_front();
        expected.push_back(car().gearbox.Shifting ? "N" : readout(car().gearbox.gear));
        shifting_frames += car().gearbox.Shifting;
        const std::string shown = game->Text("gear_text");
        // N is left out, so the count at the end is of real gears.
        if (shown != "N") gears_shown.insert(shown);
        ASSERT_THAT(expected, testing::Contains(shown)) << "frame " << frame;
    }
    game->SetKey(Key::kW, false);
    EXPECT_GT(shifting_frames, 0);
    EXPECT_GE(gears_shown.size(), 3u); // it went up through the gears
}

TEST_F(HudJourney, TheDashboardFollowsTheCarAndTheOptionsOutliveTheDrive) {
    Prepare();
    StartDrive();
    // Changed while the drive is on, so the pause screen has to show the new sum and not one read
    // at the start.
    SaveBridge::SetIntOP("Bank", 12'500);
    EXPECT_FALSE(game->Reachable("SetGas:1"));
    EXPECT_EQ(game->Text("health_text"), "100%");

    const float needle_at_rest = DeltaAngle(0, ui::Rotation(*hud().dashboard.rpm_pointer));
    HoldKey(Key::kW, 1.5);
    EXPECT_GT(std::stoi(game->Text("speed_text")), 15);
    // The needle turns towards negative angles as the engine revs up.
    EXPECT_LT(DeltaAngle(0, ui::Rotation(*hud().dashboard.rpm_pointer)), needle_at_rest - 20);

    const Vec3 driven_to = car().node().position();
    game->Tap("ResetCarPositionAndDeleteSave");
    EXPECT_GT(glm::distance(car().node().position(), driven_to), 3);

    HoldKey(Key::kEscape, 0.1);
    CloseAd();
    EXPECT_EQ(game->Text("bank_text"), "12,500 C");
    game->Tap("SetManualGearbox");
    game->Tap("Continue");

    Restart();
    StartDrive();
    const int gear = car().gearbox.gear;
    // One gear up by the on-screen control and one by the key, with a second between them for the
    // first shift to finish: from first gear the readout must show 3. The gearbox option was set
    // before the restart, so this also shows that it was kept.
    game->Tap("ShiftUp");
    game->Run(1);
    HoldKey(Key::kE, 1);
    EXPECT_EQ(game->Text("gear_text"), std::to_string(gear + 2));
}

TEST_F(HudJourney, ThumbsAloneDriveSteerAndStop) {
    Prepare(Os::kAndroid);
    StartDrive();
    EXPECT_FALSE(game->Reachable("NosInput:true"));

    // The second argument is the finger, which lets several controls be held at once: 0 on the
    // gas, 1 and 2 on the steering arrows.
    game->Down("SetGas:1", 0);
    game->Run(1.5);
    const float heading = car().node().euler().y;
    game->Down("SetSteering:-1", 1);
    game->Run(0.4);
    EXPECT_LT(DeltaAngle(heading, car().node().euler().y), -3);

    // The opposite arrow goes down before the first is lifted. Lifting finger 1 must not clear the
    // steering that finger 2 now holds.
    game->Down("SetSteering:1", 2);
    game->Up(1);
    EXPECT_EQ(car().inputs.SteerValue, 1);
    game->Up(2);
    game->Up(0);
    game->Down("SetBrake:1", 0);
    EXPECT_TRUE(game->RunUntil([] { return car().Speed < 1; }, 2));
    game->Up(0);

    // The pause hides the pedal under the thumb, which must not leave it down.
    game->Down("SetGas:1", 1);
    // Finger 1 is not lifted anywhere here, so the throttle has to be cleared by the hiding of the
    // pedal.
    ToggleOption("SetAccelerometerMode");
    EXPECT_EQ(car().inputs.ThrottleValue, 0);
    // With tilt steering on, the arrows go and the pedals stay.
    EXPECT_FALSE(game->Reachable("SetSteering:1"));
    EXPECT_TRUE(game->Reachable("SetBrake:1"));
    game->Tilt(0.4f);
    EXPECT_NEAR(car().inputs.SteerValue, 0.58, 0.01);
}

TEST_F(HudJourney, TouchesOrTiltAloneScoreADriftAndBankIt) {
    for (const bool tilt : {false, true}) {
        SCOPED_TRACE(tilt ? "by tilt" : "by arrows");
        Prepare(Os::kAndroid);
        StartDrive();
        ToggleOption(tilt ? "SetAccelerometerMode" : "SetDriftMode"); // the second drive finds drift handling on
        const Pose lot = content::GetCityLayout().level_spawns.front();
        Park(lot.position, EulerAngles(lot.rotation).y);
        // The payout is checked as a difference from this balance, so it does not matter what the
        // profile starts with.
        const int bank = SaveBridge::GetIntOP("Bank", 0);

        game->Down("SetGas:1", 0);
        game->Run(3);
        // Four swings to alternating sides, each with 0.4 seconds on the handbrake and 0.8 off it.
        // An arrow is released after its swing, while a tilt lasts until the next one replaces it.
        for (const int side : {1, -1, 1, -1}) {
            tilt ? game->Tilt(static_cast<float>(side)) : game->Down("SetSteering:" + std::to_string(side), 1);
            game->Down("SetEbrake:1", 2);
            game->Run(0.4);
            game->Up(2);
            game->Run(0.8);
            if (!tilt) game->Up(1);
        }
        game->Up(0);
        // The handbrake brings the car to a stop. After three seconds the score is still on show
        // and can be read; the four seconds after that see it banked.
        game->Down("SetEbrake:1", 0);
        game->Run(3);
        const int points = std::stoi(game->Text("drift_score_text"));
        // Below 10 points the payout would be 0, and the check after it would prove nothing.
        EXPECT_GE(points, 10);
        game->Run(4);
        // Integer division drops the remainder: 57 points pay 5 coins.
        EXPECT_EQ(SaveBridge::GetIntOP("Bank", 0), bank + points / 10);
    }
}

TEST_F(HudJourney, NoInputOutlastsItsControl) {
    Prepare(Os::kAndroid);
    StartDrive();
    ToggleOption("SetAccelerometerMode");
    game->Tilt(0.5f);
    game->Run(0.1);
    ASSERT_GT(car().inputs.SteerValue, 0.5);
    // The device stays tilted at 0.5 throughout, so the steering has to be cleared by the change
    // of option itself.
    ToggleOption("SetAccelerometerMode");
    EXPECT_EQ(car().inputs.SteerValue, 0) << "the last tilt";

    game->Down("SetGas:1", 1);
    game->Run(0.1);
    ASSERT_EQ(car().inputs.ThrottleValue, 1);
    Pause();
    EXPECT_EQ(car().inputs.ThrottleValue, 0) << "the pedal is hidden under the finger";
}

TEST_F(HudJourney, EveryControlIsLargeReachableAndClearOfTheBannerAtAnyShape) {
    for (const Os os : {Os::kLinux, Os::kAndroid}) {
        Prepare(os);
        // The manual gearbox and the nitro nodes bring up controls that a plain drive may not
        // show, so those are measured too.
        SaveBridge::SetIntOP("ManualGearbox", 1);
        StartDrive();
        for (const Handle<Node>& nitro : hud().spawner.NOS_Obj) nitro->SetActive(true);
        for (const Vec2& screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}}) {
            Device::Current().screen_size = screen;
            game->Run(0.05);
            // Sizes are given for a screen 720 high. At 1024 by 768 the scale is about 1.067, so a
            // control must measure at least 59.6 each way; at 2560 by 1080 it is 1.5 and the least
            // is 83.85.
            const float scale = screen.y / 720;
            const Vec2 banner_size = content::theme::kBannerSize * scale;
            // The banner is centred across the screen, against the edge where y is greatest.
            const Area banner{{(screen.x - banner_size.x) / 2, screen.y - banner_size.y},
                              {(screen.x + banner_size.x) / 2, screen.y}};
            const std::vector<ui::ListedControl> controls = ui::ListControls();
            for (const ui::ListedControl& control : controls) {
                SCOPED_TRACE(control.name + " at width " + std::to_string(screen.x));
                EXPECT_TRUE(control.reachable);
                EXPECT_GE(std::min(control.area.Size().x, control.area.Size().y), 55.9f * scale);
                EXPECT_TRUE(control.area.Within(banner).Empty());
                for (const ui::ListedControl& other : controls) {
                    // A control overlaps itself, so it is passed over by address; two different
                    // ones that share a name are still compared.
                    EXPECT_TRUE(&other == &control || control.area.Within(other.area).Empty()) << other.name;
                }
            }
        }
    }
}

TEST_F(HudJourney, MarkersAndArrowLieWhereTheThingsAreOnBothMaps) {
    Prepare(Os::kAndroid);
    StartDrive();
    const MapMarkers& map = hud().map;
    const std::vector<Handle<Node>>& events = hud().invitations.events;
    const Node& first = *events.at(0);
    // The car is turned 35 from the line to the ring, so the marker does not lie straight ahead,
    // where some errors of direction would not show.
    Park(first.position() - first.forward() * 25.0f, first.euler().y + 35);

    ExpectArrowOnTheCar();
    // The small map turns with the camera, so its arrow points straight up whatever the heading.
    EXPECT_LT(Angle(UpOf(*map.map_player_pivot), Vec2{0, 1}), 0.1);
    int edge_arrows = 0;
    for (int i = 0; i < std::ssize(events); ++i) {
        const Vec2 place = OnMap(events[i]->position());
        // Invitation i belongs to child i + 1 in both lists. One that lies beyond the small map
        // has an arrow at the edge, which must point towards its place; otherwise its marker must
        // lie on the place to within a pixel.
        if (const Node& edge = map.far_events->child(i + 1); edge.active()) {
            ++edge_arrows;
            EXPECT_LT(Angle(UpOf(edge), place - OnScreen(edge)), 4);
        } else {
            EXPECT_LT(glm::distance(OnScreen(map.map_events->child(i + 1)), place), 1);
        }
    }
    // There must be some of either kind, or one of the branches above went untried.
    EXPECT_THAT(edge_arrows, testing::AllOf(testing::Gt(0), testing::Lt(std::ssize(events))));

    game->Tap("ToggleBigMap:true");
    // Two fingers start 100 apart. Finger 0 stays at (120, 360) and finger 1 ends at (380, 460),
    // about 279 away and 21 degrees round, a spread of about 2.8 times; the bounds below ask for
    // far less.
    game->Down(Vec2{120, 360}, 0);
    game->Down(Vec2{220, 360}, 1);
    for (int i = 1; i <= 20; ++i) game->Move({220 + 8 * i, 360 + 5 * i}, 1);
    game->Up(0);
    game->Up(1);
    const Node& content = *hud().bigMapController->mapRectTransform;
    EXPECT_GT(content.local_scale().x, 1.3);
    EXPECT_GT(DeltaAngle(0, ui::Rotation(content)), 10);
    ExpectArrowOnTheCar();
    for (int i = 0; i < std::ssize(events); ++i) {
        EXPECT_LT(glm::distance(OnScreen(map.map_events->child(i + 1)), OnMap(events[i]->position())), 1);
    }

    game->Tap("ToggleBigMap:false");
    ExpectArrowOnTheCar();
    // Closing the big map has to undo the zoom, or the small map would come back enlarged.
    EXPECT_EQ(content.local_scale().x, 1);
}

TEST_F(HudJourney, ACarThatStandsInARingIsOfferedItsRaceHoweverItCameIn) {
    Prepare();
    StartDrive();
    const auto ring = [](int invitation) {
        return hud().invitations.mapEventsInstances.at(invitation)->node().position();
    };
    const auto away_from = [&](Vec3 ring) {
        const Vec3 at = car().node().position();
        // Height is left out, so a car that rests higher than the ring's origin can still count as
        // being in its middle.
        return glm::distance(Vec2{at.x, at.z}, Vec2{ring.x, ring.z});
    };
    const auto drive_into = [&](Vec3 ring) {
        Pilot pilot(*game);
        // Stops within 2 of the middle or gives up after 3,000 rounds. A car that never got there
        // then fails the later check for the race offer instead of hanging the test.
        for (int frame = 0; frame < 3000 && away_from(ring) > 2; ++frame) pilot.DriveToward(ring, 4);
        pilot.LetGo();
        // S takes off the speed that is left. The press is short, because holding it longer would
        // set the car going backwards.
        HoldKey(Key::kS, 0.5);
        game->Run(1.5);
    };
    // From a little short of it, as an invitation is usually met.
    const auto drive_up_to = [&](int invitation) {
        const Node& place = hud().invitations.mapEventsInstances.at(invitation)->node();
        hud().race.MovePlayerCar(place.position() - place.forward() * 20.0f + kUp * 0.7f, place.rotation());
        drive_into(place.position());
    };
    const auto toggle_big_map = [&] {
        HoldKey(Key::kM, 0.1);
        game->Run(0.5);
    };
    const auto await_the_start = [&] {
        // CloseAd comes first in the condition: as long as it finds an ad to close the answer is
        // false, and the race is looked at once there is none.
        return game->RunUntil([&] { return !CloseAd() && hud().current_race->race_started; }, 30);
    };
    const auto leave_the_race = [&] {
        game->Tap("Exit_Race");
        game->Run(0.1);
        CloseAd();
        game->Run(1.5);
    };

    // The teleport keeps the car's speed, so it rolls on out of the ring before it is driven back.
    const auto teleport_rolling_back_and_return = [&](int invitation, bool on_the_big_map) {
        // Sets the car going backwards, so that it leaves the ring by itself after the teleport;
        // more than 12 from the middle counts as out.
        HoldKey(Key::kS, 2.5);
        toggle_big_map();
        game->Tap(OnMap(ring(invitation)));
        game->Tap("AcceptTeleport");
        game->Run(0.1);
        // A failed assertion leaves this lambda alone; the loop over the ways goes on, and its
        // checks name the way that went wrong.
        ASSERT_TRUE(CloseAd());
        ASSERT_TRUE(game->RunUntil([&] { return away_from(ring(invitation)) > 12; }, 5));
        if (on_the_big_map) toggle_big_map();
        drive_into(ring(invitation));
    };

    // Each leaves the car at rest in a ring, by keys and clicks; the big map covers the whole screen.
    const std::vector<std::pair<std::string_view, std::function<void()>>> ways{
        {"driven in", [&] { drive_up_to(1); }},
        {"driven in on the big map",
         [&] {
             toggle_big_map();
             drive_up_to(2);
         }},
        {"with the big map opened inside",
         [&] {
             drive_up_to(3);
             toggle_big_map();
         }},
        {"teleported rolling backwards, rolled out and driven back on the big map",
         [&] { teleport_rolling_back_and_return(4, true); }},
        {"teleported rolling backwards, rolled out and driven back",
         [&] { teleport_rolling_back_and_return(3, false); }},
        {"leaving a race where a ring stands",
         [&] {
             // The car is put in ring 1 while the race from ring 0 is still on, so there is no
             // fresh entry to notice after the race is left; the offer has to come from its
             // standing there.
             drive_up_to(0);
             HoldKey(Key::kReturn, 0.1);
             ASSERT_TRUE(await_the_start());
             hud().race.MovePlayerCar(ring(1) + kUp * 0.7f, car().node().rotation());
             leave_the_race();
         }},
    };
    for (const auto& [way, come_in] : ways) {
        come_in();
        // StartRaceAd can be reached when the ring offers its race. Return must then start that
        // race and close the big map if it is open.
        EXPECT_TRUE(game->Reachable("StartRaceAd")) << way;
        HoldKey(Key::kReturn, 0.1);
        EXPECT_FALSE(hud().BigMapMode) << way << ": the race is run behind the map";
        if (!hud().race.race_mode) {
            ADD_FAILURE() << way << ": Return started no race";
            // The big map is closed before going on, because some of the ways toggle it and would
            // otherwise close it where they mean to open it.
            if (hud().BigMapMode) toggle_big_map();
            continue;
        }
        ASSERT_TRUE(await_the_start()) << way;
        leave_the_race();
    }
}

TEST_F(HudJourney, AMarkerOnTheBigMapTeleportsToItsRace) {
    Prepare();
    StartDrive();
    EXPECT_FALSE(game->Reachable("SetUpTeleport"));
    HoldKey(Key::kM, 0.1);
    const Vec2 before = OnMap({});
    game->Drag({60, 400}, {160, 400}, 0.2);
    // The world's origin stands for the whole picture here: a drag of 100 has to carry it along by
    // more than 90.
    EXPECT_GT(OnMap({}).x, before.x + 90);
    game->Run(1);

    const Handle<MapEvent> wanted = hud().invitations.mapEventsInstances.at(2);
    // The marker has moved with the map, so the place to tap is worked out after the drag and a
    // second's rest.
    game->Tap(OnMap(wanted->node().position()));
    game->Tap("AcceptTeleport");
    game->Run(0.1);
    ASSERT_TRUE(CloseAd());
    game->Run(2.5);
    EXPECT_FALSE(hud().BigMapMode);
    EXPECT_EQ(hud().current_event, wanted);
    EXPECT_TRUE(game->Reachable("StartRaceAd"));
}

TEST_F(HudJourney, TheBossMarkerKeepsItsLabelAndButtonWhenTheBigMapCloses) {
    Prepare();
    StartDrive();
    // The invitations' labels and buttons are for the big map alone.
    EXPECT_EQ(game->Text("raceTypeText"), "");
    game->Tap("ToggleBigMap:true");
    EXPECT_TRUE(game->Reachable("SetUpTeleport"));
    game->Tap("ToggleBigMap:false");
    EXPECT_EQ(game->Text("raceTypeText"), "");

    // Five wins on, as the end of the fifth race would place it.
    SaveBridge::SetIntOP("AVAILABLE_RACES_QTY", 5);
    // The invitations are laid out again from the changed count. At five wins the boss is the one
    // event left, and the size is asserted before that element is used.
    hud().invitations.ResetEvents();
    ASSERT_EQ(hud().invitations.events.size(), 1u);
    const Node& boss = *hud().invitations.events[0];
    Park(boss.position() - boss.forward() * 40.0f, boss.euler().y);
    // Unlike the ordinary invitations, the boss has its label on the small map as well, so closing
    // the big map must not hide it.
    ASSERT_EQ(game->Text("raceTypeText"), "BOSS");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The first round opens the map by its button and the second by the M key. Both close it
        // by the button, so the label is tested after either way of opening.
        round == 0 ? game->Tap("ToggleBigMap:true") : HoldKey(Key::kM, 0.1);
        game->Tap("ToggleBigMap:false");
        game->Run(0.1);
        EXPECT_EQ(game->Text("raceTypeText"), "BOSS");
    }

    // On the big map its button offers the trip, and the trip closes the map with the marker as it was.
    game->Tap("ToggleBigMap:true");
    game->Tap("SetUpTeleport");
    game->Tap("AcceptTeleport");
    game->Run(0.1);
    ASSERT_TRUE(CloseAd());
    game->Run(2.5);
    EXPECT_FALSE(hud().BigMapMode);
    EXPECT_LT(glm::distance(car().node().position(), boss.position()), 5);
    EXPECT_EQ(game->Text("raceTypeText"), "BOSS");
}

} // namespace
} // namespace sidestreet

/*
 * Drives the open city outside levels and checks what is saved, where the car appears, how
 * invitations and the tutorial behave, and how traffic comes and goes. Typically a test writes
 * keys to the save, loads the city with EnterCity, puts the car where the case needs it with
 * MovePlayerCar, and runs the game for a while before reading hud(), car() or Saved. Some tests
 * enter the city twice, so that a change made to the save in between is met by a fresh load.
 */
#include "apps/driver/pilot.h"
#include "content/cars/catalogue.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/common/event_keys.h"
#include "game/common/tags.h"
#include "game/drive/race/map_event.h"
#include "game/traffic/traffic_controller.h"
#include "support/racing_test.h"

namespace sidestreet {
namespace {

using CarTraficSystem::TrafficCar;
using FreeRoam = RacingTest;

TEST_F(FreeRoam, ADriftByKeysIsBankedWhenItEnds) {
    SaveBridge::SetIntOP("DriftMode", 1);
    EnterCity();
    const Pose lot = content::GetCityLayout().level_spawns[0];
    hud().race.MovePlayerCar(lot.position + kUp, lot.rotation);
    {
        // The pilot lives in its own scope, so it is gone before Space is pressed and cannot
        // interfere with the stop that ends the combo.
        Pilot pilot(*game);
        for (int frame = 0; frame < 20 * 60; ++frame) pilot.DriftAround(lot.position + lot.rotation * kForward * 40.0f);
    }
    EXPECT_GT(hud().drift.drift_combo, 1);
    game->SetKey(Key::kSpace, true);
    game->Run(15);

    EXPECT_EQ(hud().drift.drift_score, 0);
    EXPECT_GT(Saved("Bank"), 5);
    EXPECT_EQ(Saved("TotalReward"), Saved("Bank"));
    // Ten points make one coin; the margin of 2 leaves room for rounding when several drifts are
    // banked separately.
    EXPECT_NEAR(Saved("TotalDriftScore") / 10, Saved("Bank"), 2);
}

TEST_F(FreeRoam, TheCarIsWhereTheGameLastWentToTheBackgroundUnlessThatIsNowhere) {
    EnterCity();
    const Vec3 lot = content::GetCityLayout().level_spawns[1].position;
    hud().race.MovePlayerCar(lot + kUp, {});
    game->Run(1);
    // Going to the background is the moment the place is saved, so the move elsewhere and the
    // restart that follow must not replace it.
    game->Background();
    // Quitting somewhere else keeps no place of its own, but it does keep what the player has set.
    const Vec3 elsewhere = content::GetCityLayout().level_spawns[2].position;
    hud().race.MovePlayerCar(elsewhere + kUp, {});
    game->Run(1);
    game->Tap("Pause");
    game->Run(0.5);
    game->Tap("SetDriftMode");
    Restart();
    EnterCity();
    EXPECT_LT(glm::distance(car().node().position(), lot), 2);
    EXPECT_EQ(Saved("DriftMode"), 1);

    // Four poses that cannot be used: one that is not a number, one far out, one 50 below a good
    // spot, and a good spot with a zero quaternion, which describes no rotation. For each of them
    // the car has to be at the usual spawn point instead of the stored place.
    const Pose unusable[] = {{{NAN, 1, 0}}, {{5000, 1, 0}}, {lot - kUp * 50.0f}, {lot + kUp, Quat{0, 0, 0, 0}}};
    for (const Pose& pose : unusable) {
        SaveBridge::SetVector3OP("car_pos", pose.position);
        SaveBridge::SetQuaternionOP("car_rot", pose.rotation);
        EnterCity();
        const Node& spawn = hud().spawner.spawns->child(hud().spawner.player_spawn);
        EXPECT_LT(glm::distance(car().node().position(), spawn.position()), 1);
    }
}

TEST_F(FreeRoam, TheResetControlLeavesTheCarAtRestOnItsSpawnPoint) {
    EnterCity();
    const content::Course& route = content::GetCityLayout().courses[0];
    hud().race.MovePlayerCar(route.grid[0].position + kUp, route.grid[0].rotation);
    game->Run(0.5);
    game->SetKey(Key::kW, true);
    // The reset comes at a speed of 80 or more, so any velocity left over would carry the car off
    // the spawn point during the two seconds that follow it.
    ASSERT_TRUE(game->RunUntil([this] { return std::stoi(game->Text("speed_text")) >= 80; }, 15));
    game->SetKey(Key::kW, false);
    game->Tap("ResetCarPositionAndDeleteSave");

    const Node& spawn = hud().spawner.spawns->child(hud().spawner.player_spawn);
    game->Run(2);
    EXPECT_LT(glm::distance(car().node().position(), spawn.position()), 1);
    EXPECT_LT(car().Speed, 1);
    EXPECT_FALSE(SaveBridge::HasKeyOP("car_pos"));
}

TEST_F(FreeRoam, ATestDriveSparesAnEmptySlotAndTheTutorialAndEndsInTheGarage) {
    // The player now has no car in the first slot and has the tutorial still to do. The checks at
    // the end expect the test drive to leave no record of a car there and not to count as the
    // tutorial.
    for (const char* key : {"CAR_0", "NewCar", "tutorialCompleted"}) SaveBridge::DeleteKeyOP(key);
    AwaitScene(scenes::kMenu);
    game->Tap("NextCar");
    game->Tap("GoTestDrive:1");
    AwaitScene(scenes::kOpenCity);
    EXPECT_EQ(car().listing.Car_Model, content::Catalogue()[1].name);
    EXPECT_TRUE(hud().invitations.events.empty());

    // 118 seconds is 1:58 on the clock, so the drive is still on here and must end by itself soon
    // after.
    game->Run(118);
    EXPECT_THAT(game->Text("lap_time_text"), testing::StartsWith("01:58:"));
    AwaitScene(scenes::kMenu);
    EXPECT_FALSE(SaveBridge::HasKeyOP("CAR_0NewCar"));
    EXPECT_FALSE(SaveBridge::HasKeyOP("tutorialCompleted"));
}

TEST_F(FreeRoam, TheTutorialWaitsForADriveThatOffersASprint) {
    EnterCity();
    // Deleted after the first drive and before the second, so the load that follows finds the
    // tutorial still to do.
    SaveBridge::DeleteKeyOP("tutorialCompleted");
    constexpr int kCircuit = 1;
    // All five invitations become circuits, which leaves no sprint for the tutorial to use.
    for (int i = 0; i < 5; ++i) SaveBridge::SetIntOP(EventKey(i, "Race"), kCircuit);
    EnterCity();
    EXPECT_FALSE(SaveBridge::HasKeyOP("tutorialCompleted"));

    game->Tap("Pause");
    game->Run(0.5);
    EXPECT_FALSE(game->Reachable("TryStartTutorioal"));
    OfferCourse(0); // a sprint, as the next invitation after a win may be
    game->Run(0.1);
    EXPECT_TRUE(game->Reachable("TryStartTutorioal"));

    game->Tap("Restart");
    game->Run(0.5);
    // Already set at this point, before the invitation is accepted.
    EXPECT_TRUE(SaveBridge::GetBoolOP("tutorialCompleted", false));
    game->Tap("Dismiss");
    EXPECT_TRUE(hud().race.gps_arrow->active());
    EXPECT_NE(game->Text("tutorialText"), "");
    AcceptInvitation();
    EXPECT_EQ(game->Text("tutorialText"), "");
}

// The sign over a ring is what a driver steers by: it makes way for the camera only once the car is in the ring.
TEST_F(FreeRoam, AnInvitationsSignStandsUntilTheCarIsInItsRing) {
    EnterCity();
    const MapEvent& invitation = *hud().invitations.mapEventsInstances.at(0);
    const Node& ring = invitation.node();
    // Sets the car down the given distance before the ring's centre, facing along the ring, lets
    // three seconds pass and returns the sign's scale: close to 1 while it stands in full, below
    // 0.5 once it has made way.
    const auto sign_after_stop = [&](float short_of_the_middle) {
        hud().race.MovePlayerCar(ring.position() - ring.forward() * short_of_the_middle + kUp * 0.7f, ring.rotation());
        game->Run(3);
        return invitation.billboard->local_scale().x;
    };
    EXPECT_GT(sign_after_stop(9), 0.99f) << "at the ring's edge";
    EXPECT_GT(sign_after_stop(20), 0.99f);
    EXPECT_LT(sign_after_stop(0), 0.5f) << "in the middle";
}

TEST_F(FreeRoam, WithNoCarTheControlsDoNothingAndTheWayBackWorks) {
    // No car goes by this name, so nothing is spawned and hud().car is empty. The taps that follow
    // must cope with that, and the gearbox option must not be saved.
    SaveBridge::SetStringOP("CAR_0", "Unheard-of");
    EnterCity();
    ASSERT_FALSE(hud().car);
    game->Background();
    game->Tap("Pause");
    game->Run(0.5);
    for (const char* control : {"SetDriftMode", "SetManualGearbox", "BackToMenu"}) game->Tap(control);
    AwaitScene(scenes::kMenu);
    EXPECT_FALSE(SaveBridge::HasKeyOP("ManualGearbox"));
}

TEST_F(FreeRoam, TrafficAppearsUnseenAndKeepsMoving) {
    EnterCity();
    const content::Course& route = content::GetCityLayout().courses[0];
    hud().race.MovePlayerCar(route.grid[0].position + kUp, route.grid[0].rotation);
    game->Run(0.5);

    std::vector<TrafficCar*> known = World::FindAll<TrafficCar>();
    // Cars present at the start are entered here, so that they do not count as having just
    // appeared.
    std::map<TrafficCar*, Vec3> last_seen;
    for (TrafficCar* other : known) last_seen[other] = other->node().position();
    int met = 0;
    {
        Pilot pilot(*game);
        for (int frame = 0; frame < 30 * 60; ++frame) {
            pilot.Follow(route.centre_line, route.type == "Circuit");
            for (TrafficCar* other : World::FindAll<TrafficCar>()) {
                const Vec3 position = other->node().position();
                // For a car not met before, last_seen[other] starts as a zero vector, so one at
                // (100, 0, 40) seems to have jumped about 108 and counts as appeared. A known car
                // going 30 a second moves 0.5 in a sixtieth and does not, but one moved to a new
                // place is caught like a new one. The exchange stores the new position as it hands
                // back the old.
                const bool appeared = glm::distance(std::exchange(last_seen[other], position), position) > 5;
                const bool close_in_view =
                    glm::distance(position, car().node().position()) < 70 && Camera::Main()->Sees({position, position});
                EXPECT_FALSE(appeared && close_in_view);
                met += close_in_view;
            }
        }
    }
    // Without a single sighting the check in the loop would have passed for want of traffic.
    EXPECT_GT(met, 0);

    hud().race.MovePlayerCar(content::GetCityLayout().level_spawns[2].position + kUp, {});
    game->Run(300);
    const std::vector<TrafficCar*> traffic = World::FindAll<TrafficCar>();
    const auto moving = [](const TrafficCar* other) { return glm::length(other->rigidbody->velocity()) > 2; };
    EXPECT_GE(traffic.size(), 5u);
    // More than two thirds must be moving, worked out in whole numbers: of 6 cars, 5 will do (15 >
    // 12) but 4 will not (12 > 12 is false).
    EXPECT_GT(std::ranges::count_if(traffic, moving) * 3, std::ssize(traffic) * 2);
}

TEST_F(FreeRoam, TrafficLeftInViewAtARacesStartGoesOnceOutOfIt) {
    EnterCity();
    const auto in_view = [](const TrafficCar* other) { return other->visibleChecker->Visible; };
    ASSERT_TRUE(game->RunUntil([&] { return std::ranges::any_of(World::FindAll<TrafficCar>(), in_view); }, 30));
    hud().trafficController->ToggleTraffic(false);
    EXPECT_NE(World::Find<TrafficCar>(), nullptr);

    // Crosses to the other side of z = 0, which puts at least 400 between the old place and the
    // new, far from the cars that were in view.
    const Vec3 elsewhere = car().node().position().z < 0 ? Vec3{0, 1, 500} : Vec3{0, 1, -400};
    hud().race.MovePlayerCar(elsewhere, {});
    game->Run(1);
    EXPECT_EQ(World::Find<TrafficCar>(), nullptr);
}

} // namespace
} // namespace sidestreet

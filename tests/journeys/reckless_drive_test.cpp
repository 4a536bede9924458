/*
 * Drives the last car of the catalogue at random for ten minutes of game time and checks ten times
 * a second that it is still inside the streets and above the ground.
 */
#include "content/cars/catalogue.h"
#include "content/city/plan/road_graph.h"
#include "engine/core/random.h"
#include "support/racing_test.h"

namespace sidestreet {
namespace {

using namespace content::city;
using RecklessDrive = RacingTest;

bool IsBehindAWall(Vec3 place) {
    // For a closed block, being inside the building line is wrong. For the outskirts the
    // comparison turns this round, so being outside it is wrong. Open blocks never count.
    return std::ranges::any_of(GetRoadGraph().blocks, [&](const Block& block) {
        // The outskirts are everything outside their building line.
        return !IsOpen(block.use) &&
               Contains(block.building_line, Flatten(place)) != (block.use == BlockUse::Outskirts);
    });
}

TEST_F(RecklessDrive, TenMinutesFlatOutNeverGetThroughAWallOrTheGround) {
    // Saved before the city is entered, so that the player starts in this car.
    SaveBridge::SetStringOP("CAR_0", std::string(content::Catalogue().back().name));
    EnterCity();
    Rng rng(1);
    float driven = 0;
    float top_speed = 0;
    for (int second = 0; second < 600; ++second) {
        if (second % 30 == 0) { // a fresh run-up, in each part of the city in turn
            const std::vector<Pose>& spawns = content::GetCityLayout().spawns;
            // Second 90 takes spawn 3, and past the last spawn the count starts over.
            const Pose& spawn = spawns[second / 30 % spawns.size()];
            hud().race.MovePlayerCar(spawn.position + kUp, spawn.rotation);
        }
        const bool run_up = second % 30 < 5;
        // Reverse is a way off a wall: at low speed it is chosen in about 60% of the seconds, and
        // never in the run-up.
        const bool backing_off = !run_up && car().Speed < 3 && rng.Chance(0.6f);
        const int steering = run_up ? 0 : rng.Range(-1, 2);
        game->Push(KeyEvent{Key::kW, !backing_off});
        game->Push(KeyEvent{Key::kS, backing_off});
        game->Push(KeyEvent{Key::kA, steering < 0});
        game->Push(KeyEvent{Key::kD, steering > 0});
        game->Push(KeyEvent{Key::kSpace, !run_up && rng.Chance(0.05f)});
        for (int tenth = 0; tenth < 10; ++tenth) {
            const Vec3 before = car().node().position();
            game->Run(0.1);
            const Vec3 at = car().node().position();
            ASSERT_TRUE(at.y > 0 && at.y < 8 && !IsBehindAWall(at)) << at.x << ", " << at.y << ", " << at.z;
            driven += glm::distance(before, at);
            // Metres in a tenth of a second, times ten, are metres per second.
            top_speed = std::max(top_speed, glm::distance(before, at) * 10);
        }
    }
    // Shows that the car really drove and did not pass by standing still.
    EXPECT_GT(driven, 6000);
    EXPECT_GT(top_speed, 45);
}

} // namespace
} // namespace sidestreet

/*
 * Starts a drive, spawns a bot on a lane from which scenery blocks the line to the player's car,
 * and arms it. The bot must then reach and destroy that car within the time limit without losing
 * any health itself.
 */
#include "content/city/layout.h"
#include "engine/physics/physics.h"
#include "game/common/tags.h"
#include "support/drive_test.h"
#include "support/proving_ground.h"

namespace sidestreet {
namespace {

using Hunt = DriveTest;

/// The lane nearest to `prey`, beyond gunshot, from which a building hides it.
Pose HiddenStart(Vec3 prey) {
    Pose best{Vec3{1e6f}};
    for (const content::LanePoint& lane : content::GetCityLayout().lane_points) {
        const Vec3 eye = lane.pose.position + kUp * 6.0f;
        const float distance = glm::distance(lane.pose.position, prey);
        if (distance < 130 || distance > glm::distance(best.position, prey)) continue;
        // Both ends are raised by the same 6, so `distance` is also the length of the raised ray.
        if (Physics::Raycast(eye, prey + kUp * 6.0f - eye, distance, {MaskOf(layers::kScenery)})) best = lane.pose;
    }
    return best;
}

TEST_F(Hunt, ABotFindsItsWayRoundABlockAndDestroysThePlayer) {
    Prepare();
    StartDrive();
    const Pose start = HiddenStart(car().node().position());
    Car& bot = ProvingGround::SpawnBot("Corso", {start.position.x, start.position.z}, EulerAngles(start.rotation).y);
    game->Run(0.1);
    bot.combat.guns->SetActive(true);

    ASSERT_TRUE(game->RunUntil([] { return car().combat.dead; }, 90));
    EXPECT_TRUE(car().combat.dead_fx->active());
    game->Run(5);
    EXPECT_TRUE(bot.bot.target_selected);
    EXPECT_EQ(bot.combat.health, 100);
}

} // namespace
} // namespace sidestreet

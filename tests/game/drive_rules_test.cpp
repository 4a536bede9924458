/*
 * Checks small rules of driving by direct calls: the combo and score of a drift, the text of a
 * time, and a pool that hands out objects drawn by weight.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "game/drive/drift_scoring.h"
#include "game/drive/hud/dashboard.h"
#include "game/traffic/random_object_pool.h"

namespace sidestreet {
namespace {

// Going from -30 straight to 27 leaves the combo at 2, while a reading of 25 on the way brings it
// to 3. Swings that reach only 25 to each side leave it at 1.
TEST(DriftRunTest, TheComboRisesOncePerSwingToTheOtherSide) {
    const std::pair<std::vector<float>, int> cases[] = {
        {{30, 10, -30}, 2},     {{30, -30}, 2},     {{30, -30, 27}, 2},
        {{30, -30, 25, 27}, 3}, {{25, -25, 25}, 1}, {{30, 10, 30}, 1},
    };
    for (const auto& [angles, combo] : cases) {
        DriftRun run;
        for (const float angle : angles) run.Drift(angle);
        EXPECT_EQ(run.drift_combo, combo) << testing::PrintToString(angles);
    }

    DriftRun run;
    // Each pass swings over twice, so 40 passes would carry the combo well beyond 50; the score
    // that one more step adds then shows the cap.
    for (int swing = 0; swing < 40; ++swing) {
        for (const float angle : {30, 0, -30, 0}) run.Drift(angle);
    }
    const float before = run.drift_score;
    run.Drift(0);
    EXPECT_NEAR(run.drift_score - before, 6.5, 1e-3) << "it stops at 50";
}

TEST(TimeToStringTest, DropsTheHours) {
    EXPECT_EQ(time_to_string(65.25f), "01:05:250");
    EXPECT_EQ(time_to_string(3725.5f), "02:05:500");
    EXPECT_EQ(time_to_string(0), "00:00:000");
    EXPECT_EQ(time_to_string(89.037f), "01:29:037") << "milliseconds keep their leading zero";
}

struct Token : Component {};

class PoolTest : public testing::Test {
protected:
    using Pool = Patterns::RandomObjectPool<Token>;

    static Pool& MakePool(int amount, std::vector<float> weights) {
        const Template build = [&](Node& root) {
            Pool& pool = root.Add<Pool>();
            pool.amount = amount;
            for (size_t i = 0; i < weights.size(); ++i) {
                // The inner lambda copies i because the pool may call it after this loop has
                // ended. The node is named after its entry so that the tests can count what was
                // drawn.
                pool.pooledObjects.push_back(
                    {weights[i], [i](Node& node) { node.Add<Token>().node().SetName(std::to_string(i)); }});
            }
        };
        return World::Instantiate(build).Require<Pool>();
    }

    Engine engine;
};

TEST_F(PoolTest, DrawsByWeight) {
    Pool& pool = MakePool(1000, {1, 0, 3});
    std::map<std::string, int> drawn;
    while (const Token* token = pool.GetPooledObject()) ++drawn[token->node().name()];
    // Entry 0 has a quarter of the weight, so about 250 of 1000; 45 is a little over three
    // standard deviations of such a draw. The sum below leaves none for entry 1, whose weight is
    // 0.
    EXPECT_NEAR(drawn["0"], 250, 45);
    EXPECT_EQ(drawn["0"] + drawn["2"], 1000);
    EXPECT_THROW(MakePool(0, {}).GetRandomPooledObject(), std::logic_error);
}

TEST_F(PoolTest, ReusesItsOwnAndGrowsOnlyWhenAllowed) {
    Pool& pool = MakePool(1, {1});
    Token* first = pool.GetPooledObject();
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_TRUE(pool.ReturnToPool(*first));
    EXPECT_EQ(pool.GetPooledObject(), first);

    pool.willGrow = true;
    EXPECT_THAT(pool.GetPooledObject(), testing::AllOf(testing::NotNull(), testing::Ne(first)));

    Token& stranger = World::Create("stranger").Add<Token>();
    // A token that the pool did not make is refused and stays active.
    EXPECT_FALSE(pool.ReturnToPool(stranger));
    EXPECT_TRUE(stranger.node().active());
}

} // namespace
} // namespace sidestreet

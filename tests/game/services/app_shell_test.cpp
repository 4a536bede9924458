/*
 * Runs the whole game through its rating window, quality settings and player level, and checks
 * what the player can reach, what is saved and what is drawn. The tests prepare the save or
 * replace a platform service, let the game run to the scene they need, and press buttons by name.
 * Many restart the game to see which state is taken from the save.
 */
#include <chrono>

#include "apps/app/app.h"
#include "engine/input/system_services.h"
#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "game/services/level_manager.h"
#include "game/services/quality_settings.h"
#include "game/services/rate_us_window.h"
#include "support/fake_opener.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

/// Each press of "rate" gets one stage further: a failed request, a failed launch, then a review.
struct FlakyReview : platform::Review {
    // The count lives in the client, so the stages advance only while the presses share one. Try 1
    // gets no token; try 2 gets one, but the launch fails because tries is not above 2; try 3
    // passes both. The answers are posted, so they arrive after the call has returned, and the
    // test has to run the game to receive them.
    struct Client : platform::ReviewClient {
        void RequestFlow(std::function<void(std::optional<platform::ReviewToken>)> done) override {
            World::Post([done, ok = ++tries > 1] { done(ok ? std::optional("token") : std::nullopt); });
        }
        void LaunchFlow(const platform::ReviewToken& token, std::function<void(bool)> done) override {
            World::Post([done, ok = tries > 2 && token == "token"] { done(ok); });
        }
        int tries = 0;
    };
    std::unique_ptr<platform::ReviewClient> CreateClient() override { return std::make_unique<Client>(); }
    void OpenStorePage(const std::string&) override { ADD_FAILURE() << "the store page was opened"; }
};

class AppShellTest : public GarageTest {
protected:
    static void BeUnrated() {
        Own({"Pip"});
        SaveBridge::DeleteKeyOP(RateUsWindow::RatedKey);
        SaveBridge::SetIntOP(keys::kFirstLaunch, 1);
    }
};

TEST_F(AppShellTest, RateOpensTheStorePageAndTheWindowDoesNotAskAgain) {
    BeUnrated();
    AwaitScene(scenes::kMenu);
    // Dismissing is not rating: after the restart the window has to be there again for "rate" to
    // be pressed.
    Tap({"Dismiss"});
    Restart();

    // Nothing on this computer takes the store's address, and a press of "rate" still counts.
    std::string opened;
    // The comma expression records the address and then answers false, as if nothing could open
    // it.
    Device::Current().open_url = [&](const std::string& address) { return opened = address, false; };
    AwaitScene(scenes::kMenu);
    Tap({"OnLikeClicked"});
    EXPECT_EQ(opened, "market://details?id=" + std::string(Device::kIdentifier));
    EXPECT_FALSE(game->Reachable("OnLikeClicked"));
    EXPECT_EQ(Int(RateUsWindow::RatedKey), 1);

    Restart();
    AwaitScene(scenes::kMenu);
    game->Run(1);
    EXPECT_FALSE(game->Reachable("OnLikeClicked"));
}

TEST_F(AppShellTest, RateDoesNotHoldTheGameWhileTheDesktopsOpenerRuns) {
    const FakeOpener opener;
    BeUnrated();
    Device::Current().open_url = OpenUrl; // as the game's window has it
    AwaitScene(scenes::kMenu);
    const auto pressed = std::chrono::steady_clock::now();
    Tap({"OnLikeClicked"});
    // The opener runs until it is let go, so only a press that does not wait for it is this quick.
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(1500));
    EXPECT_FALSE(game->Reachable("OnLikeClicked"));
    EXPECT_EQ(Int(RateUsWindow::RatedKey), 1);
    // The order matters: the address is read while the opener still runs, and its end can be
    // awaited only after it has been let go.
    EXPECT_EQ(opener.AwaitAddress(), "market://details?id=" + std::string(Device::kIdentifier));
    opener.LetGo();
    EXPECT_TRUE(opener.AwaitEndReaped());
}

TEST_F(AppShellTest, AFailedInAppReviewLeavesTheWindowOpen) {
    BeUnrated();
    game->app().platform.review = std::make_unique<FlakyReview>();
    AwaitScene(scenes::kMenu);
    for (const bool succeeds : {false, false, true}) {
        Tap({"OnLikeClicked"});
        game->Run(0.2);
        EXPECT_EQ(Int(RateUsWindow::RatedKey) == 1, succeeds);
        EXPECT_EQ(game->Reachable("OnLikeClicked"), !succeeds);
    }
}

TEST_F(AppShellTest, QualityStartsByPlatformAndThenFollowsTheSave) {
    struct Case {
        Os os;
        std::optional<int> saved;
        float render_scale;
    };
    for (const Case& c : {Case{Os::kAndroid, {}, 0.7f},
                          {Os::kLinux, {}, 0.9f},
                          {Os::kAndroid, 3, 1},
                          {Os::kLinux, -4, 0.6f},
                          {Os::kLinux, 99, 1}}) {
        options.os = c.os;
        Restart();
        // The first key is a flag that says whether the second holds a choice. With 0 the platform
        // decides, 0.7 on Android and 0.9 on Linux. With 1 the saved level counts, held to 0
        // through 3: -4 gives 0.6 and 99 gives 1. Both are written before the game runs, so that
        // startup finds them.
        SaveBridge::SetIntOP("NewQualitySettings", c.saved.has_value());
        SaveBridge::SetIntOP("QualitySettings", c.saved.value_or(0));
        game->Run(1.5);
        EXPECT_EQ(RenderSettings::Active().render_scale, c.render_scale);
    }
}

TEST_F(AppShellTest, EachQualityLevelDrawsTheWorldAtItsOwnScaleInAnyWindow) {
    constexpr std::array kScales{0.6f, 0.7f, 0.9f, 1.0f};
    for (const glm::ivec2& window : {glm::ivec2{1280, 720}, {1920, 1080}, {2560, 1440}}) {
        options.size = window;
        Restart();
        Own({"Pip"});
        EnterGarage();
        Tap({"GoSettings"});
        for (int level = 0; level < std::ssize(kScales); ++level) {
            Tap({"SetQualityLevel:" + std::to_string(level)});
            // Each side is rounded to whole pixels before multiplying. At level 0 a 1280x720
            // window gives 768x432, or 331776 pixels.
            const glm::ivec2 drawn = glm::round(Vec2{window} * kScales[level]);
            EXPECT_EQ(game->Render(0).last_frame.world_pixels, drawn.x * drawn.y)
                << Quatilty_Settings::Name(level) << " in " << window.x << "x" << window.y;
        }
    }
}

TEST_F(AppShellTest, ExperienceRaisesTheLevelByOneAtMost) {
    Handle<LevelManager> level;
    game->StartScene([&] { level = World::Create("level").Add<LevelManager>(); });
    game->Frame();
    const auto saved = [] { return std::pair(Int("PlayerLevel"), Int("PlayerExp")); };

    level->AddExp(799);
    EXPECT_EQ(saved(), std::pair(1, 799));
    // Level 1 takes 800 points. 799 + 5001 = 5800 pays for one level, and the remaining 5000 are
    // kept, although they do not raise the level again.
    level->AddExp(5001);
    EXPECT_EQ(saved(), std::pair(2, 5000));
    // Raising the level directly drops the 5000 points instead of carrying them over.
    level->LevelUp(1);
    EXPECT_EQ(saved(), std::pair(3, 0));
    EXPECT_EQ(level->max_exp, 1400);
}

} // namespace
} // namespace sidestreet

/*
 * Measures how the launch scene gets to the garage when its services work, fail or never answer.
 * The doubles replace the session, analytics and remote configuration of a game that has not run
 * yet, and the log shows which steps were taken. A service in trouble may cost a bounded wait but
 * must not stop the launch.
 */
#include <fstream>

#include "apps/app/app.h"
#include "game/common/tags.h"
#include "game/economy/iap.h"
#include "game/services/remote_config_service.h"
#include "platform/ads/house_ads.h"
#include "platform/analytics/analytics.h"
#include "platform/remote_config/remote_config.h"
#include "platform/session/session.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace sidestreet {
namespace {

using namespace platform;

// Keeps the callback instead of calling it, so that a test can answer long after the launch has
// moved on.
struct SilentSession : Session {
    void Begin(std::string_view, std::function<void(bool)> done) override { answer = done; }
    std::function<void(bool)> answer;
};

struct BrokenAnalytics : Analytics {
    void CheckDependencies(std::function<void(Availability)> done) override {
        World::Post([done] { done(Availability::Unavailable); });
    }
    void Send(std::string_view, std::span<const AnalyticsParameter>) override {}
};

struct SilentConfig : RemoteConfig {
    void CheckDependencies(std::function<void(Availability)>) override {}
    void InstallDefaults(ConfigValues, std::function<void()>) override {}
    void Fetch(std::chrono::seconds, FetchDone) override {}
    void Activate(std::function<void()>) override {}
    std::string Text(std::string_view) const override { return {}; }
    std::int64_t Integer(std::string_view) const override { return 0; }
};

class LaunchTest : public GameTest {
protected:
    double SecondsToGarage() {
        EXPECT_TRUE(game->RunUntil([] { return World::SceneName() == scenes::kMenu; }, 30));
        // The time is counted from the start of the game, not from this call, so whatever a test
        // ran before is included.
        return Clock::RealNow();
    }
    void Configure(const std::string& text) {
        std::ofstream(folder.path() + "/config.json") << text;
        options.remote_config = "file://" + folder.path() + "/config.json";
        Restart();
    }

    LogCapture log;
};

TEST_F(LaunchTest, ReachesTheGarageQuicklyAndWithoutError) {
    game->Run(0.5);
    EXPECT_EQ(game->Text("loading_progress"), "Loading...");
    EXPECT_TRUE(game->RunUntil([&] { return game->Text("loading_progress") == "Loading garage..."; }, 1));
    EXPECT_LT(SecondsToGarage(), 2);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_EQ(Device::Current().target_frame_rate, 60);

    // Entering the launch scene a second time must not leave a second shop object behind.
    World::LoadSceneNow(scenes::kLaunch);
    EXPECT_EQ(World::FindAll<IAP>().size(), 1u);
}

TEST_F(LaunchTest, ABadConfigurationCostsNoTime) {
    Configure("\x89PNG garbage");
    EXPECT_LT(SecondsToGarage(), 2);
    options.remote_config = "http://127.0.0.1:1/config.json";
    Restart();
    EXPECT_LT(SecondsToGarage(), 2);
    EXPECT_EQ(log.Count("[RemoteConfig] Fetch failed: "), 2);
    // Both launches, one with an unreadable file and one with a refused connection, fall back to
    // the default of 120 seconds.
    EXPECT_EQ(log.Count("INTERSTITIAL AD TIMER TIME 120"), 2);
}

TEST_F(LaunchTest, GoesOnPastLinksThatFailOrStaySilent) {
    auto* session = new SilentSession;
    game->app().platform.session.reset(session);
    game->app().platform.analytics = std::make_unique<BrokenAnalytics>();
    game->app().platform.remote_config = std::make_unique<SilentConfig>();
    game->Run(6);
    session->answer(true); // too late to start the chain a second time

    // The 6 seconds already run are part of the 11. The late answer must not run the chain again,
    // so the configuration is still loaded only once.
    EXPECT_NEAR(SecondsToGarage(), 11, 0.3);
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.Count("LOAD ALL CONFIGS"), 1);
    EXPECT_TRUE(Services::RemoteConfigService::IsLoaded());
}

TEST_F(LaunchTest, WaitsForTheFirstAdWhenToldToButNotBeyondItsFailure) {
    for (const int wait : {0, 1}) {
        Configure(fmt::format(R"({{"wait_launch_interstitial": {}}})", wait));
        game->app().platform.ads = std::make_unique<HouseAds>(nullptr);
        // The policy adds the time a load takes to fail: with 0 the garage comes after about 1.15
        // seconds, with 1 after that plus kLoadFailureSeconds.
        EXPECT_NEAR(SecondsToGarage(), 1.15 + wait * HouseAds::kLoadFailureSeconds, 0.15);
    }
    EXPECT_GE(log.Count("Interstitial ad ready False, try to load again"), 2);
}

} // namespace
} // namespace sidestreet

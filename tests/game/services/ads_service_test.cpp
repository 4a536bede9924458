/*
 * Drives the ad service and its two timers with a scripted ad network, so that a test decides when
 * an ad is ready, displayed, closed or failed. The fixture writes the remote configuration to a
 * file, installs the network, creates the timers and loads the configuration, in that order, and
 * the tests then advance the engine by hand. Requests go in through AdsService, the network
 * records what it was asked to show, and the test ends the ad by raising its events.
 */
#include "game/services/ads_service.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "game/services/ad_timers.h"
#include "game/services/game_services.h"
#include "platform/ads/ad_network.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace sidestreet::Services {
namespace {

using platform::AdFormat;
using enum AdPlacement;

/// A network that reports only what the test raises.
struct ScriptedAds : platform::AdNetwork {
    void SetKey(std::string_view) override {}
    void Start() override {}
    void Load(AdFormat, std::string_view) override { ++loads; }
    bool IsReady(AdFormat) const override { return has_ads; }
    // Showing an ad raises no event, so it stays on screen until the test raises hidden or
    // display_failed and the frozen game can be examined in between.
    void Show(AdFormat format) override { shown.push_back(format); }
    void CreatePanel(AdFormat, std::string_view, platform::AdAnchor) override {}
    void SetPanelVisible(AdFormat, bool) override {}
    platform::AdLayout PanelLayout(AdFormat) const override { return {}; }
    void SetBannerWidth(float) override {}
    void SetBannerBackground(Color) override {}

    bool has_ads = true;
    int loads = 0;
    std::vector<AdFormat> shown;
};

class AdsTest : public testing::Test {
protected:
    AdsTest() { Log::SetThreshold(Log::Level::kError); }
    ~AdsTest() override {
        engine.world.Clear();
        EXPECT_EQ(engine.world.errors(), 0);
    }

    // Must run before full_screen(), rewarded() or PlayThrough(), which use the network created
    // here. A placement's policy is a text holding JSON of its own, not a nested object, hence the
    // raw strings in the tests.
    void Start(const nlohmann::json& config = nlohmann::json::object()) {
        std::ofstream(folder.path() + "/config.json") << config;
        ads = new ScriptedAds;
        outside.ads.reset(ads);
        World::Create("cool-down").Add<GeneralAdTimer>();
        World::Create("periodic").Add<InterstitialAdTimer>();
        RemoteConfigService::LoadAllConfigs(AdsService::Setup);
        engine.Run(0.1);
    }

    platform::AdEvents& full_screen() { return ads->Events(AdFormat::Interstitial); }
    platform::AdEvents& rewarded() { return ads->Events(AdFormat::Rewarded); }
    void PlayThrough(platform::AdEvents& ad) {
        ad.displayed();
        engine.Run(5);
        ad.hidden();
    }
    /// Game seconds until the next ad is shown, or the limit.
    double SecondsToNextAd(double limit = 200) {
        // This is game time, so call it only while the game runs: under a frozen clock the limit
        // would never be reached. A result at the limit means that no ad came, and the 0.05 second
        // frames make the result slightly coarse.
        const double start = Clock::Now();
        for (const auto before = ads->shown.size(); ads->shown.size() == before && Clock::Now() - start < limit;)
            engine.Frame(0.05);
        return Clock::Now() - start;
    }
    static AdsService::Callback Count(int& calls) {
        return [&calls] { ++calls; };
    }
    static bool Frozen() { return Clock::TimeScale() == 0; }

    TempFolder folder;
    Engine engine{{.scripted_date = 0}};
    // Uses engine and the path of folder, so both must be declared above it.
    platform::Platform outside{engine, {.remote_config_url = "file://" + folder.path() + "/config.json"}};
    GameServices services;
    // Owned by outside.ads, and null until Start.
    ScriptedAds* ads = nullptr;
    int closed = 0;
};

TEST_F(AdsTest, TheCloseCallbackRunsOnceAndUnfrozenInEveryOutcome) {
    Start({{"exit_race_interstitial", R"({"show": 1, "type": 1})"}});
    using Events = platform::AdEvents;
    // The policy with type 1 gives the race exit the rewarded format, so the two placements cover
    // both formats.
    for (const AdPlacement placement : {StartRaceInterstitial, ExitRaceInterstitial}) {
        Events& events = placement == StartRaceInterstitial ? full_screen() : rewarded();
        // The null member is the case without an ad: no event is raised, and the callback has to
        // run during the request itself.
        for (Event<> Events::*end :
             {&Events::hidden, &Events::display_failed, static_cast<Event<> Events::*>(nullptr)}) {
            ads->has_ads = end != nullptr;
            const int loads = ads->loads;
            closed = 0;
            // A call made while the game is still frozen adds 100, so a callback that runs too
            // early cannot pass for the expected 1.
            AdsService::ShowInterstitial(placement, [&] { closed += Frozen() ? 100 : 1; });
            EXPECT_EQ(Frozen(), ads->has_ads);
            EXPECT_EQ(AudioListener::Current().paused, ads->has_ads);
            if (end) (events.*end)();
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(ads->loads, loads + 1);
            events.hidden();
            events.load_failed();
            EXPECT_EQ(closed, 1);
        }
    }
}

TEST_F(AdsTest, ACloseCallbackMayRequestTheNextAd) {
    Start();
    AdsService::ShowInterstitial(WinRaceInterstitial,
                                 [&] { AdsService::ShowInterstitial(ExitRaceInterstitial, Count(closed)); });
    // The service has to let go of the first ad before it runs the callback. Otherwise the inner
    // request would be refused, its callback would run at once and closed would already be 1.
    full_screen().hidden();
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(closed, 0);
    full_screen().hidden();
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsTest, NeitherALoadFailureNorASecondRequestDisturbsTheAdOnScreen) {
    Start();
    for (platform::AdEvents* ad : {&full_screen(), &rewarded()}) {
        closed = 0;
        ad == &rewarded() ? AdsService::ShowRewardedVideo(FuelReward, "", nullptr, Count(closed))
                          : AdsService::ShowInterstitial(StartRaceInterstitial, Count(closed));
        full_screen().load_failed();
        rewarded().load_failed();
        int refused = 0;
        AdsService::ShowInterstitial(PauseGameplayInterstitial, Count(refused));
        AdsService::ShowRewardedVideo(TeleportReward, "", nullptr, Count(refused));
        // A refused request still runs its close callback, and at once, so its caller is not left
        // waiting.
        EXPECT_EQ(refused, 2);
        EXPECT_EQ(closed, 0);
        EXPECT_TRUE(Frozen());
        ad->hidden();
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Frozen());
    }
}

TEST_F(AdsTest, ARewardIsPaidOnceAndOnlyWhenReported) {
    Start();
    int paid = 0;
    AdsService::ShowRewardedVideo(FuelReward, "", Count(paid));
    // The reward hangs on its own event: closing pays nothing, a report that comes after closing
    // still pays, and a repeated report does not.
    rewarded().hidden();
    EXPECT_EQ(paid, 0);
    rewarded().reward_received();
    rewarded().reward_received();
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, PolicyTextsAreReadMemberByMember) {
    const LogCapture log;
    Start({{"start_race_interstitial", "{}"},
           {"exit_race_interstitial", ""},
           {"win_race_interstitial", R"({"show": 2, "timer": 99999999999, "colour": "red"})"},
           {"lose_race_interstitial", "{show"},
           {"pause_gameplay_interstitial", R"({"show": "no"})"}});
    using Config = RemoteConfigService::InterstitialAdConfig;
    // The four numbers are show, type, dependsOnTimer and timer. A timer of 99999999999 is cut to
    // INT32_MAX and the unknown "colour" is ignored, but a word in place of a number throws out
    // the whole text and gives the default.
    const std::pair<AdPlacement, Config> cases[] = {
        {StartRaceInterstitial, {}},
        {ExitRaceInterstitial, {1}},
        {WinRaceInterstitial, {2, 0, 0, INT32_MAX}},
        {LoseRaceInterstitial, {1}},
        {PauseGameplayInterstitial, {1}},
        {FuelReward, {1}},
        {TimerInterstitial, {1, 0, 0, 120}},
    };
    for (const auto& [placement, config] : cases) {
        EXPECT_EQ(RemoteConfigService::GetInterstitialConfig(placement), config) << ToString(placement);
    }
    // Only the broken JSON and the "no" are reported; the empty text gives the default silently.
    EXPECT_EQ(log.Count("[RemoteConfig] Failed to parse config "), 2);
}

TEST_F(AdsTest, APolicyThatWritesItsNumbersAsFractionsOrFlagsStillSteersItsAd) {
    const LogCapture log;
    Start({{"start_race_interstitial", R"({"show": 0.0})"},
           {"exit_race_interstitial", R"({"show": false})"},
           {"win_race_interstitial", R"({"show": true, "type": 1.0, "dependsOnTimer": -0.0})"},
           {"lose_race_interstitial", R"({"show": 1e300, "timer": -2.0})"},
           {"pause_gameplay_interstitial", R"({"show": 0.5})"},
           {"close_racing_result_interstitial", R"({"show": 0, "type": null})"}});
    struct Case {
        AdPlacement placement;
        RemoteConfigService::InterstitialAdConfig config;
        std::vector<AdFormat> shown; // by the request
    };
    // Whole values count however they are written: false and 0.0 give 0, true and 1.0 give 1, -2.0
    // gives -2, and 1e300 is cut to INT32_MAX.
    const Case cases[] = {
        {StartRaceInterstitial, {0}, {}},
        {ExitRaceInterstitial, {0}, {}},
        {WinRaceInterstitial, {1, 1, 0}, {AdFormat::Rewarded}},
        {LoseRaceInterstitial, {INT32_MAX, 0, 0, -2}, {AdFormat::Interstitial}},
        // Not whole numbers, so the text is thrown out and the default shows the ad.
        {PauseGameplayInterstitial, {1}, {AdFormat::Interstitial}},
        {CloseRacingResultInterstitial, {1}, {AdFormat::Interstitial}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoteConfigService::GetInterstitialConfig(c.placement), c.config) << ToString(c.placement);
        ads->shown.clear();
        closed = 0;
        AdsService::ShowInterstitial(c.placement, Count(closed));
        EXPECT_EQ(ads->shown, c.shown) << ToString(c.placement);
        if (!c.shown.empty()) (c.shown[0] == AdFormat::Rewarded ? rewarded() : full_screen()).hidden();
        EXPECT_EQ(closed, 1) << ToString(c.placement);
    }
    // Two texts are rejected, and each is read twice, by the check and by the request, which makes
    // four reports.
    EXPECT_EQ(log.Count("[RemoteConfig] Failed to parse config "), 4);
}

TEST_F(AdsTest, TheCoolDownEndsWithItsOldestWait) {
    Start({{"start_race_interstitial", R"({"show": 1, "dependsOnTimer": 1})"},
           {"timer_interstitial", "{}"},
           {"interstitial_ad_timer_interval", 30}});
    ads->has_ads = false; // a request that finds no ad starts it too
    AdsService::ShowInterstitial(WinRaceInterstitial);
    engine.Run(20);
    ads->has_ads = true;
    AdsService::ShowInterstitial(StartRaceInterstitial, Count(closed));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ads->shown.empty());

    // This policy does not depend on the timer, so its ad is shown during the wait, and it does
    // not prolong the wait either. The frozen seconds of the ad do not count: 20 + 9.5 = 29.5 is
    // still short of 30, and one second more ends it.
    AdsService::ShowInterstitial(WinRaceInterstitial);
    PlayThrough(full_screen());
    engine.Run(9.5);
    EXPECT_FALSE(GeneralAdTimer::IsAbleToShowInterstitial());
    engine.Run(1);
    AdsService::ShowInterstitial(StartRaceInterstitial);
    EXPECT_EQ(ads->shown.size(), 2u);
}

TEST_F(AdsTest, AVideoHoldsThePeriodAndAFullScreenAdRestartsIt) {
    Start();
    // A second timer has to give way to the first, or two periods would run side by side.
    World::Create("a later scene's copy").Add<InterstitialAdTimer>();
    EXPECT_EQ(World::FindAll<InterstitialAdTimer>().size(), 1u);

    engine.Run(30);
    AdsService::ShowRewardedVideo(FuelReward, "", nullptr);
    PlayThrough(rewarded());
    // 30 of the default 120 seconds had passed before the video, so 90 remain: it neither uses up
    // the period nor restarts it.
    EXPECT_NEAR(SecondsToNextAd(), 90, 0.3);
    PlayThrough(full_screen());

    engine.Run(30);
    AdsService::ShowInterstitial(StartRaceInterstitial);
    PlayThrough(full_screen());
    // Here too 30 seconds had passed, but the full-screen ad starts the period over, so all 120
    // remain.
    EXPECT_NEAR(SecondsToNextAd(), 120, 0.3);
}

TEST_F(AdsTest, ThePeriodicTimerStaysEndedAfterFindingNoAd) {
    Start({{"timer_interstitial", R"({"show": 1, "timer": 10})"}});
    ads->has_ads = false;
    engine.Run(11);
    ads->has_ads = true;
    // The timer ran out at 10 seconds without an ad. An ad that becomes ready later does not start
    // it again, so the search runs to its limit.
    EXPECT_GE(SecondsToNextAd(40), 40);
    // The failed load is what starts the period again, and the next ad follows a full 10 seconds
    // later.
    full_screen().load_failed();
    EXPECT_NEAR(SecondsToNextAd(), 10, 0.3);
}

} // namespace
} // namespace sidestreet::Services

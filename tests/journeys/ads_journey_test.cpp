/*
 * Plays through the garage as a player would and checks what ads do to the game, the bank and the
 * analytics file. Remote policies are written before a restart, and the impressions are read back
 * from the file in the order they were logged.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/services/ads_service.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

class AdsJourney : public GarageTest {
protected:
    AdsJourney() { Own({"Pip"}, 0); }

    void LaunchWith(const nlohmann::json& config) {
        std::ofstream(folder.path() + "/config.json") << config;
        options.remote_config = "file://" + folder.path() + "/config.json";
        Restart();
        SaveBridge::SetIntOP("FirstLaunch", 1);
        game->Run(2.5);
    }

    std::vector<std::string> Impressions() const {
        std::vector<std::string> formats;
        std::ifstream file(folder.path() + "/analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const auto event = nlohmann::json::parse(line);
            EXPECT_EQ(event["event"], "ad_impression");
            EXPECT_EQ(event["parameters"].size(), 6u);
            formats.push_back(event["parameters"]["ad_format"]);
        }
        return formats;
    }
};

TEST_F(AdsJourney, AnAdHoldsTheGameAndItsControlsUntilItIsClosed) {
    EnterGarage();
    // Located while nothing covers it, so that the later tap lands on the same spot under the ad.
    const Vec2 shop = game->Locate("GoIAP");
    game->Tap("watch_video_cash");
    EXPECT_FALSE(game->Reachable("CloseAd"));
    game->Tap(shop);
    game->Run(4);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_FALSE(menu().iap_mode);

    game->Tap("CloseAd"); // too early to earn anything
    // The button stays away for about a minute even after an unpaid video: it is still missing
    // after 55 seconds and back after 61.
    game->Run(55);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Int("Bank"), 0);
    EXPECT_FALSE(game->Reachable("watch_video_cash"));

    game->Run(6);
    game->Tap("watch_video_cash");
    EXPECT_TRUE(CloseAd());
    EXPECT_EQ(Int("Bank"), 600);
    // The first two come from entering the garage. Both videos count as seen, although only the
    // second one paid.
    EXPECT_THAT(Impressions(), testing::ElementsAre("banner", "interstitial", "rewarded", "rewarded"));
}

TEST_F(AdsJourney, TheRemotePolicyChangesWhatIsSeen) {
    LaunchWith({{"start_menu_scene_interstitial", R"({"show": 1, "type": 1})"}});
    EXPECT_THAT(game->Text("ad_countdown"), testing::StartsWith("REWARD IN"));

    LaunchWith(
        {{"start_menu_scene_interstitial", R"({"show": 0})"}, {"timer_interstitial", R"({"show": 1, "timer": 10})"}});
    EXPECT_TRUE(game->Reachable("GoIAP"));
    EXPECT_TRUE(game->RunUntil([&] { return game->Reachable("CloseAd"); }, 20));
    // The game clock starts with the launch, so the first periodic ad is due when it reads 10.
    EXPECT_NEAR(Clock::Now(), 10, 0.3);
}

TEST_F(AdsJourney, RemovingAdsLeavesOnlyTheVideos) {
    EnterGarage();
    EXPECT_NE(game->Text("banner_text"), "");
    Tap({"GoIAP"});
    game->Run(1);
    Tap({"RemoveAds", "ConfirmPurchase"});
    EXPECT_EQ(Int("RemovedAds"), 1);
    EXPECT_FALSE(game->Reachable("RemoveAds"));
    EXPECT_EQ(game->Text("banner_text"), "");

    // The file keeps its lines across the restart, so the count goes on from here. The route
    // through the garage, a race and a pause may add just one impression, that of the video.
    const std::size_t before = Impressions().size();
    Restart();
    EnterGarage();
    Tap({"watch_video_cash", "PlaySingleSubmenuToggle:true", "GoSingle"});
    AwaitScene(scenes::kOpenCity);
    Tap({"Pause"});
    EXPECT_EQ(Int("Bank"), 600);
    EXPECT_EQ(Impressions().size(), before + 1);
}

} // namespace
} // namespace sidestreet

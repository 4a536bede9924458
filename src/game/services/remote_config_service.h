#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ambient.h"
#include "engine/core/event.h"
#include "game/services/ad_placement.h"
#include "platform/remote_config/remote_config.h"

namespace sidestreet::Services {

/// Loads the remote configuration once, at start-up, and reads the ad policies out of it.
class RemoteConfigService : public Ambient<RemoteConfigService>, public Tracked {
public:
    /// The policy of one full-screen placement.
    struct InterstitialAdConfig {
        int show = 0;           // 0 skips the ad
        int type = 0;           // 1 shows a rewarded video in its place
        int dependsOnTimer = 0; // 1 skips the ad during the cool-down
        int timer = 0;          // s between the periodic ads

        bool operator==(const InterstitialAdConfig&) const = default;
    };

    static constexpr std::string_view DefaultInterstitialJson = R"({ "show": 1, "type": 0, "dependsOnTimer": 0 })";
    static constexpr std::string_view DefaultTimedInterstitialJson =
        R"({ "show": 1, "type": 0, "dependsOnTimer": 0, "timer": 120 })";
    static constexpr std::string_view AdTimerIntervalKey = "interstitial_ad_timer_interval";
    static constexpr std::string_view WaitForLaunchInterstitialKey = "wait_launch_interstitial";
    static const InterstitialAdConfig DefaultConfig;

    /// Ends with `SetLoaded`, whatever fails on the way.
    static void LoadAllConfigs(std::function<void()> onLoaded);
    static void SetLoaded(const std::function<void()>& onLoaded = {});
    static bool IsLoaded() { return Current().loaded_; }

    static InterstitialAdConfig GetInterstitialConfig(AdPlacement placement);
    /// The cool-down, in seconds.
    static int GetAdTimerInterval();
    static bool WaitForLaunchInterstitial();
    static platform::ConfigValues BuildDefaultValues();

    Event<> DataLoaded; // raised once

private:
    void FetchAndActivate(std::function<void()> onLoaded);

    bool loaded_ = false;
};

} // namespace sidestreet::Services

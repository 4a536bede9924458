/*
 * Walks a chain of services and ends by loading the menu scene. A link that has to wait obtains a
 * call from WhenAnswered and hands it over as the callback; that call runs the next link, and a
 * timer makes it if the service stays silent. The order is session, ad network, analytics, remote
 * configuration, ads; the last step reads the configuration to decide whether to wait for a first
 * full-screen ad.
 */
#include "game/services/launch_loading.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/ui/text.h"
#include "game/common/tags.h"
#include "game/services/ads_service.h"
#include "game/services/remote_config_service.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics/analytics.h"
#include "platform/build_settings.h"
#include "platform/platform.h"
#include "platform/session/session.h"

namespace sidestreet {

using platform::Platform;
using Services::AdsService;
using Services::RemoteConfigService;

void Launch_Loading::OnCreate() {
    Device::Current().target_frame_rate = 60;
    // The check keeps a later visit to this scene from adding a second manager. has_global_manager
    // has to be set by then, since calling an empty std::function throws.
    if (!has_global_manager()) World::Instantiate(global_manager).KeepAcrossScenes();
}

void Launch_Loading::OnStart() {
    ShowProgressText("Loading...");
    BeginSession();
}

void Launch_Loading::OnStep() {
    loading_icon->Rotate({0, 0, -8});
}

void Launch_Loading::ShowProgressText(std::string text) {
    loading_progress->text = std::move(text);
}

void Launch_Loading::BeginSession() {
    const auto go_on = WhenAnswered("the engine's services", &Launch_Loading::StartAdNetwork);
    Platform::Current().session->Begin(_environment, [go_on](bool succeeded) {
        if (!succeeded) Log::Error("The engine's services could not be initialised");
        go_on();
    });
}

void Launch_Loading::StartAdNetwork() {
    platform::AdNetwork& ads = *Platform::Current().ads;
    // Subscribed before Start, so that an answer given during that call is not missed.
    ads.ready.Add(*this, WhenAnswered("the ad network", &Launch_Loading::CheckAnalytics));
    ads.SetKey(platform::kAdMediationKey);
    ads.Start();
}

void Launch_Loading::CheckAnalytics() {
    const auto go_on = WhenAnswered("analytics", &Launch_Loading::LoadRemoteConfig);
    Platform::Current().analytics->CheckDependencies([go_on](platform::Availability status) {
        if (status != platform::Availability::Available) {
            Log::Error("Could not resolve all analytics dependencies: {}", ToString(status));
        }
        go_on();
    });
}

void Launch_Loading::LoadRemoteConfig() {
    RemoteConfigService::LoadAllConfigs(WhenAnswered("remote configuration", &Launch_Loading::SetUpAds));
}

void Launch_Loading::SetUpAds() {
    // The ad timers wait for the load to end, so one that was given up on is ended here.
    if (!RemoteConfigService::IsLoaded()) RemoteConfigService::SetLoaded();

    const bool wait_for_ad = RemoteConfigService::WaitForLaunchInterstitial();
    if (wait_for_ad) {
        const auto go_on = WhenAnswered("the first full-screen ad", &Launch_Loading::OnInterstitialPrepared);
        // Both outcomes share one call, so whichever comes first goes on. They are added before
        // Setup, which starts the load.
        AdsService::Current().InterstitialLoaded.Add(*this, go_on);
        AdsService::Current().InterstitialLoadFailed.Add(*this, go_on);
    }
    AdsService::Setup();
    Start(LoadAdsWithDelay());
    if (!wait_for_ad) Start(LoadGarage());
}

void Launch_Loading::OnInterstitialPrepared() {
    AdsService::Current().InterstitialLoaded.Remove(*this);
    AdsService::Current().InterstitialLoadFailed.Remove(*this);
    Start(LoadGarage());
}

// An answer after 3 s runs the next link, and the timer at 5 s finds passed set and changes
// nothing. Without an answer the timer goes on at 5 s, and an answer that arrives at 7 s is
// ignored. Five links can wait this way, so silence from all of them costs 5 × 5 = 25 s.
std::function<void()> Launch_Loading::WhenAnswered(std::string_view service, Link next) {
    const auto passed = std::make_shared<bool>(false);
    const std::function<void()> go_on = Guard([this, passed, next] {
        if (!std::exchange(*passed, true)) (this->*next)();
    });
    World::PostAfter(kPatienceSeconds, Guard([passed, service, go_on] {
                         if (!*passed)
                             Log::Error("No answer from {} in {} s; going on without it", service, kPatienceSeconds);
                         go_on();
                     }));
    return go_on;
}

Routine Launch_Loading::LoadAdsWithDelay() {
    // Only the full-screen ad ends the loop, though each round asks for both kinds.
    while (!AdsService::IsInterstitialAdReady()) {
        co_await Seconds{1};
        Log::Info("Interstitial ad ready {}, try to load again", FormatBool(AdsService::IsInterstitialAdReady()));
        AdsService::LoadInterstitial();
        AdsService::LoadRewarded();
    }
}

Routine Launch_Loading::LoadGarage() {
    // A second as the player counts it: the first pictures can be slow, and game time passes slower than they do.
    co_await RealSeconds{1};
    ShowProgressText("Loading garage...");
    World::LoadScene(scenes::kMenu);
}

} // namespace sidestreet

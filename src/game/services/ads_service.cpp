/*
 * Shows full-screen ads one at a time and holds the game still until each is over. A request
 * stores its callbacks, freezes the game and marks the screen as taken; the network's events,
 * wired in Setup, then release the screen, load the next ad and run the close callback. Both paths
 * share _onScreen: a request made while it is not Nothing is turned away, with its close callback
 * run at once. Setup has to come before any request, or no handler would end the ad and unfreeze
 * the game.
 */
#include "game/services/ads_service.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "game/services/ad_timers.h"
#include "game/services/analytic_service.h"
#include "game/services/freeze_services.h"
#include "game/services/remote_config_service.h"
#include "game/services/save_bridge.h"
#include "platform/ads/ad_network.h"
#include "platform/build_settings.h"
#include "platform/platform.h"

namespace sidestreet::Services {
namespace {

using platform::AdFormat;
using platform::kAdUnits;

constexpr float kBannerWidth = 330;

platform::AdNetwork& Network() {
    return *platform::Platform::Current().ads;
}

/// The slot is emptied first, so that a callback which requests another ad keeps what it stores there.
void RunOnce(AdsService::Callback& slot) {
    if (const AdsService::Callback callback = std::exchange(slot, nullptr)) callback();
}

void TrackRevenue(const platform::AdImpression& impression) {
    AnalyticService::TrackAdRevenue(impression.unit, impression);
}

// A placement that ignores the timer passes even during a cool-down: show 1 with dependsOnTimer 0
// is allowed, while dependsOnTimer 1 has to wait for the flag.
bool PolicyAllows(const RemoteConfigService::InterstitialAdConfig& config) {
    Log::Info("Is able to show inter with config {}", FormatBool(config.show == 1));
    if (config.show == 0) return false;

    const bool depends = config.dependsOnTimer == 1;
    const bool cooled_down = GeneralAdTimer::IsAbleToShowInterstitial();
    Log::Info("Depends on timer {} and available by timer {}", FormatBool(depends), FormatBool(cooled_down));
    return !depends || cooled_down;
}

} // namespace

void AdsService::Setup() {
    AdsService& self = Current();
    if (std::exchange(self._isInitialized, true)) return;
    Log::Info("Subscribe on ads events");
    self.SetUpRewarded();
    self.SetUpInterstitial();
    self.SetUpPanels();
}

void AdsService::SetUpRewarded() {
    LoadRewarded();
    platform::AdEvents& events = Network().Events(AdFormat::Rewarded);
    events.loaded.Add(*this, [this] {
        Log::Info("Reward ad loaded");
        OnRewardAdReady();
    });
    events.load_failed.Add(*this, [this] {
        // Passing Nothing means that no ad has ended: one that is on screen keeps the game frozen,
        // otherwise the game is unfrozen.
        Release(OnScreen::Nothing);
        LoadRewarded();
    });
    // RewardedClosed pairs with RewardedOpened, which comes from the displayed event, so a failed
    // display raises neither.
    events.display_failed.Add(*this, [this] { EndRewarded(); });
    events.hidden.Add(*this, [this] {
        EndRewarded();
        RewardedClosed();
    });
    events.displayed.Add(*this, [this] { RewardedOpened(); });
    // Running the callback empties its slot, so a repeated report gives no second reward.
    events.reward_received.Add(*this, [this] { RunOnce(OnRewarded); });
    events.revenue_paid.Add(*this, TrackRevenue);
}

void AdsService::SetUpInterstitial() {
    LoadInterstitial();
    platform::AdEvents& events = Network().Events(AdFormat::Interstitial);
    events.loaded.Add(*this, [this] {
        Log::Info("Interstitial ad loaded");
        InterstitialLoaded();
    });
    events.load_failed.Add(*this, [this] {
        // With an ad on screen, the failure is about the one after it.
        _onScreen == OnScreen::Interstitial ? LoadInterstitial() : EndInterstitial();
        InterstitialLoadFailed();
    });
    events.displayed.Add(*this, [this] {
        Pause();
        InterstitialOpened();
    });
    events.hidden.Add(*this, [this] { EndInterstitial(); });
    events.display_failed.Add(*this, [this] { EndInterstitial(); });
    events.revenue_paid.Add(*this, TrackRevenue);
}

void AdsService::SetUpPanels() {
    platform::AdNetwork& network = Network();
    network.Events(AdFormat::Banner).revenue_paid.Add(*this, TrackRevenue);
    network.CreatePanel(AdFormat::Banner, kAdUnits.banner, platform::AdAnchor::TopCentre);
    network.SetPanelVisible(AdFormat::Banner, !AdsRemoved());
    network.SetBannerWidth(kBannerWidth);
    network.SetBannerBackground(kClear);
    network.Events(AdFormat::Rectangle).revenue_paid.Add(*this, TrackRevenue);
}

void AdsService::ShowInterstitial(AdPlacement placement, Callback onCloseCallback) {
    Log::Info("Show interstitial");
    const auto config = RemoteConfigService::GetInterstitialConfig(placement);
    // A refusal runs the close callback before returning and raises no AdShown, so it starts no
    // cool-down.
    if (AdsRemoved() || !PolicyAllows(config)) return RunOnce(onCloseCallback);

    Log::Info("Config type of {} is {}", ToString(placement), config.type);
    // Type 1 plays a rewarded video in place of a full-screen ad. It passes no reward callback, so
    // only the close is reported.
    if (config.type == 1) {
        ShowRewardedVideo(placement, "", nullptr, std::move(onCloseCallback));
    } else {
        Current().PresentInterstitial(std::move(onCloseCallback));
    }
    // When no ad was ready, the close callback has already run by this point.
    Current().AdShown();
}

void AdsService::PresentInterstitial(Callback onCloseCallback) {
    // The ad that is up keeps the screen and its callbacks.
    if (_onScreen != OnScreen::Nothing) return RunOnce(onCloseCallback);

    OnInterstitialAdClosed = std::move(onCloseCallback);
    Pause();
    Log::Info("Inter ad ready {}", FormatBool(IsInterstitialAdReady()));
    if (IsInterstitialAdReady()) {
        // Marked before Show, so that an event raised within the call finds the screen taken.
        _onScreen = OnScreen::Interstitial;
        Network().Show(AdFormat::Interstitial);
    } else {
        // _onScreen is still Nothing here, so the freeze is undone directly, and this branch does
        // not raise InterstitialClosed.
        UnPause();
        LoadInterstitial();
        RunOnce(OnInterstitialAdClosed);
    }
}

void AdsService::ShowRewardedVideo(AdPlacement /*placement*/, std::string_view /*analyticMessage*/,
                                   Callback onRewardedCallback, Callback onCloseCallback) {
    AdsService& self = Current();
    if (self._onScreen != OnScreen::Nothing) return RunOnce(onCloseCallback);

    self.OnRewarded = std::move(onRewardedCallback);
    self.OnRewardedAdClosed = std::move(onCloseCallback);
    Pause();
    if (Network().IsReady(AdFormat::Rewarded)) {
        self._onScreen = OnScreen::Rewarded;
        Network().Show(AdFormat::Rewarded);
    } else {
        // With no video ready, this undoes the freeze, asks for a video and runs the close
        // callback; the reward callback is not run.
        self.EndRewarded();
    }
}

void AdsService::EndInterstitial() {
    // The screen is freed before the callback runs, so the callback can request another ad.
    // InterstitialClosed comes last, when the callback has already reset its caller's state.
    Release(OnScreen::Interstitial);
    LoadInterstitial();
    RunOnce(OnInterstitialAdClosed);
    InterstitialClosed();
}

// The reward callback stays: a network may report the reward after the ad is hidden.
void AdsService::EndRewarded() {
    Release(OnScreen::Rewarded);
    LoadRewarded();
    RunOnce(OnRewardedAdClosed);
}

// With a rewarded video up, Release(Interstitial) changes nothing and the game stays frozen;
// Release(Rewarded) clears the screen and unfreezes it.
void AdsService::Release(OnScreen ended) {
    if (_onScreen == ended) _onScreen = OnScreen::Nothing;
    if (_onScreen == OnScreen::Nothing) UnPause();
}

void AdsService::LoadInterstitial() {
    Log::Info("Load interstitial ad");
    Network().Load(AdFormat::Interstitial, kAdUnits.interstitial);
}

void AdsService::LoadRewarded() {
    Log::Info("Load reward ad");
    Network().Load(AdFormat::Rewarded, kAdUnits.rewarded);
}

bool AdsService::IsInterstitialAdReady() {
    return Network().IsReady(AdFormat::Interstitial);
}

void AdsService::ShowMRec(float /*x*/, float /*y*/) {
    if (AdsRemoved()) return;
    // The rectangle is created at the first call and reused afterwards; x and y play no part.
    if (!std::exchange(Current()._isMrecsDisplayed, true)) {
        Network().CreatePanel(AdFormat::Rectangle, kAdUnits.rectangle, platform::AdAnchor::CentreLeft);
    }
    Network().SetPanelVisible(AdFormat::Rectangle, true);
    const platform::AdLayout layout = Network().PanelLayout(AdFormat::Rectangle);
    Log::Info("(x:{}, y:{}, width:{}, height:{})", layout.x, layout.y, layout.width, layout.height);
}

void AdsService::HideMRec() {
    Network().SetPanelVisible(AdFormat::Rectangle, false);
}

bool AdsService::AdsRemoved() {
    // Read from the save at each call, so a purchase counts from the next request on.
    return SaveBridge::GetIntOP(kRemovedAdsKey, 0) != 0;
}

void AdsService::RemoveAds() {
    SaveBridge::SetIntOP(kRemovedAdsKey, 1);
    Network().SetPanelVisible(AdFormat::Banner, false);
    HideMRec();
}

// Calls are not counted: however often this has run, one UnPause starts the game again.
void AdsService::Pause() {
    SoundsService::Mute();
    GameTimeScaleService::PauseOn();
}

void AdsService::UnPause(const Callback& onCloseCallback) {
    GameTimeScaleService::PauseOff();
    SoundsService::UnMute();
    if (onCloseCallback) onCloseCallback();
}

} // namespace sidestreet::Services

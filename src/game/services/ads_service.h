#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ambient.h"
#include "engine/core/event.h"
#include "game/services/ad_placement.h"

namespace sidestreet::Services {

/// The one way to show an ad. The game stands still and silent while one is on screen.
/// An ad can outlast its caller, so wrap callbacks in `Guard`. The events are reached through `Current()`.
class AdsService : public Ambient<AdsService>, public Tracked {
public:
    using Callback = std::function<void()>;

    /// The saved int that is not 0 once the player has bought the removal of ads.
    static constexpr std::string_view kRemovedAdsKey = "RemovedAds";

    static void Setup();

    /// Under the placement's remote policy. The close callback runs exactly once, whatever comes of the request.
    static void ShowInterstitial(AdPlacement placement, Callback onCloseCallback = {});
    /// The reward callback runs only when the reward is earned.
    static void ShowRewardedVideo(AdPlacement placement, std::string_view analyticMessage, Callback onRewardedCallback,
                                  Callback onCloseCallback = {});

    static void LoadInterstitial();
    static void LoadRewarded();
    static bool IsInterstitialAdReady();

    /// The medium rectangle. It always stands at the centre left.
    static void ShowMRec(float x, float y);
    static void HideMRec();

    static bool AdsRemoved();
    /// For good: no more full-screen ads, banner or rectangle. Rewarded videos stay.
    static void RemoveAds();

    static void Pause();
    static void UnPause(const Callback& onCloseCallback = {});

    /// Set on the way back from a drive; the garage clears it and skips its entry ad.
    static bool& CameFromGameplay() { return Current()._cameFromGameplay; }

    Event<> AdShown; // after every full-screen request that passed its policy, whether or not an ad was ready
    Event<> InterstitialOpened;
    Event<> InterstitialClosed; // closed, failed to display or failed to load
    Event<> InterstitialLoaded;
    Event<> InterstitialLoadFailed;
    Event<> RewardedOpened;
    Event<> RewardedClosed;
    Event<> OnRewardAdReady;

private:
    enum class OnScreen { Nothing, Interstitial, Rewarded };

    void SetUpRewarded();
    void SetUpInterstitial();
    void SetUpPanels();
    void PresentInterstitial(Callback onCloseCallback);
    void EndInterstitial();
    void EndRewarded();
    /// Unfreezes the game, unless an ad of another kind than `ended` is still up.
    void Release(OnScreen ended);

    Callback OnRewarded;
    Callback OnRewardedAdClosed;
    Callback OnInterstitialAdClosed;
    OnScreen _onScreen = OnScreen::Nothing; // from the request that found an ad until that ad is over
    bool _isMrecsDisplayed = false;
    bool _isInitialized = false;
    bool _cameFromGameplay = false;
};

} // namespace sidestreet::Services

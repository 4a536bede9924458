/*
 * Paces full-screen ads with two components that react to the events of AdsService. One drops a
 * flag when AdShown fires and lifts it after a wait; placements whose policy depends on the timer
 * are refused meanwhile. The other counts down a period, asks for an ad itself, and begins again
 * when InterstitialClosed fires. Both take their lengths from the remote configuration, so they
 * wait until it has loaded.
 */
#include "game/services/ad_timers.h"

#include "engine/core/log.h"
#include "game/services/ads_service.h"
#include "game/services/remote_config_service.h"
#include "game/services/single_instance.h"

namespace sidestreet::Services {
namespace {

// For remote values of 0 or less.
constexpr int kFallbackCoolDownSeconds = 60;
constexpr int kFallbackPeriodSeconds = 120;

} // namespace

bool GeneralAdTimer::IsAbleToShowInterstitial() {
    // Without an instance in the world nothing holds ads back, so the answer is true.
    const GeneralAdTimer* instance = World::Find<GeneralAdTimer>();
    return !instance || instance->_isAble;
}

void GeneralAdTimer::OnCreate() {
    if (ClaimSingleInstance(*this)) node().KeepAcrossScenes();
}

void GeneralAdTimer::OnStart() {
    if (RemoteConfigService::IsLoaded()) return Subscribe();
    RemoteConfigService::Current().DataLoaded.Add(*this, [this] {
        RemoteConfigService::Current().DataLoaded.Remove(*this);
        Subscribe();
    });
}

void GeneralAdTimer::Subscribe() {
    if (!std::exchange(_isSubscribed, true)) AdsService::Current().AdShown.Add(*this, [this] { DisableAdShow(); });
}

// Earlier waits run on, so the cool-down ends with the oldest of them.
void GeneralAdTimer::DisableAdShow() {
    Start(CoolDown());
}

// With 60 s, requests at 0 s and 40 s each start a wait; the first lifts the flag at 60 s,
// although the second runs until 100 s.
Routine GeneralAdTimer::CoolDown() {
    _isAble = false;
    const int seconds = RemoteConfigService::GetAdTimerInterval();
    Log::Info("TIMER SECONDS {}", seconds);
    co_await Seconds{static_cast<float>(seconds > 0 ? seconds : kFallbackCoolDownSeconds)};
    _isAble = true;
}

void InterstitialAdTimer::OnCreate() {
    if (ClaimSingleInstance(*this)) node().KeepAcrossScenes();
}

void InterstitialAdTimer::OnEnable() {
    RemoteConfigService::Current().DataLoaded.Add(*this, [this] { StartTimer(); });
    AdsService& ads = AdsService::Current();
    ads.InterstitialOpened.Add(*this, [this] {
        if (!_isShowingFromTimer) StopCountdown();
    });
    ads.RewardedOpened.Add(*this, [this] { StopCountdown(); });
    ads.InterstitialClosed.Add(*this, [this] { StartTimer(); });
    ads.RewardedClosed.Add(*this, [this] {
        // A stop leaves _timeLeft as it was: halted with 45 s of 120 left, the countdown resumes
        // at 45. One that had run out has no time left and is not resumed.
        if (_timerCoroutine == RoutineId::kNone && _timeLeft > 0) _timerCoroutine = Start(Countdown(_timeLeft));
    });
}

void InterstitialAdTimer::OnStart() {
    // Covers a load that ended before OnEnable subscribed to DataLoaded.
    if (RemoteConfigService::IsLoaded()) StartTimer();
}

void InterstitialAdTimer::OnDisable() {
    RemoteConfigService::Current().DataLoaded.Remove(*this);
    AdsService& ads = AdsService::Current();
    for (Event<>* event :
         {&ads.InterstitialOpened, &ads.RewardedOpened, &ads.InterstitialClosed, &ads.RewardedClosed}) {
        event->Remove(*this);
    }
}

void InterstitialAdTimer::StartTimer() {
    const auto config = RemoteConfigService::GetInterstitialConfig(AdPlacement::TimerInterstitial);
    // Comes before the new start, so that two countdowns never share _timeLeft.
    StopCountdown();
    _isShowingFromTimer = false;
    if (config.show == 0) return;

    const int period = config.timer > 0 ? config.timer : kFallbackPeriodSeconds;
    Log::Info("INTERSTITIAL AD TIMER TIME {}", period);
    _timerCoroutine = Start(Countdown(static_cast<float>(period)));
}

void InterstitialAdTimer::StopCountdown() {
    Stop(std::exchange(_timerCoroutine, RoutineId::kNone));
}

// Only the end of a full-screen ad starts the next period: after a skipped request the timer stays ended.
Routine InterstitialAdTimer::Countdown(float period) {
    _timeLeft = period;
    while (_timeLeft > 0) {
        _timeLeft -= Clock::Delta();
        co_await NextFrame{};
    }
    // Set before the request, because the close callback that clears it can run inside the call.
    _isShowingFromTimer = true;
    AdsService::ShowInterstitial(AdPlacement::TimerInterstitial, Guard([this] { _isShowingFromTimer = false; }));
}

} // namespace sidestreet::Services

#pragma once

#include "engine/scene/component.h"

// Both timers count game time, so nothing counts while an ad has the game frozen. Both outlive their scene.
namespace sidestreet::Services {

/// The cool-down that follows every full-screen request which passed its policy.
class GeneralAdTimer : public Component {
public:
    static bool IsAbleToShowInterstitial();

    void OnCreate() override;
    void OnStart() override;

private:
    void Subscribe();
    void DisableAdShow();
    Routine CoolDown();

    bool _isAble = true;
    bool _isSubscribed = false;
};

/// Shows a full-screen ad every so often. A rewarded video holds the countdown; any full-screen ad restarts it.
class InterstitialAdTimer : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void StartTimer();
    void StopCountdown();
    Routine Countdown(float period);

    RoutineId _timerCoroutine = RoutineId::kNone; // still held after the countdown has ended by itself
    float _timeLeft = 0;                          // s
    bool _isShowingFromTimer = false;
};

} // namespace sidestreet::Services

#pragma once

#include <cstdint>
#include <string_view>

namespace sidestreet::Services {

/// The moments at which the game offers or shows an ad.
enum class AdPlacement : std::int32_t {
    // Rewarded videos.
    GarageCashReward,
    DoubleDailyReward,
    DoubleRaceReward,
    UnlockCarReward,
    TeleportReward,
    TryContinueDailyReward,
    FuelReward,
    // Full-screen ads, each under a remote policy.
    LevelRestartInterstitial,
    StartMenuFirstLaunchInterstitial,
    StartMenuSceneInterstitial,
    StartMenuExitInterstitial,
    StartGameplaySceneInterstitial,
    StartGameplaySceneTutorialInterstitial,
    CloseRacingResultInterstitial,
    StartRaceInterstitial,
    CloseDailyRewardPanelInterstitial,
    ExitRaceInterstitial,
    PauseGameplayInterstitial,
    LoseRaceInterstitial,
    WinRaceInterstitial,
    TimerInterstitial,
};

std::string_view ToString(AdPlacement placement);

} // namespace sidestreet::Services

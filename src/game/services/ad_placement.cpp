/*
 * Maps each ad placement to its text name by using the enumerator as an index into a fixed table.
 */
#include "game/services/ad_placement.h"

#include <array>

namespace sidestreet::Services {

std::string_view ToString(AdPlacement placement) {
    static constexpr std::array kNames{
        "GarageCashReward",
        "DoubleDailyReward",
        "DoubleRaceReward",
        "UnlockCarReward",
        "TeleportReward",
        "TryContinueDailyReward",
        "FuelReward",
        "LevelRestartInterstitial",
        "StartMenuFirstLaunchInterstitial",
        "StartMenuSceneInterstitial",
        "StartMenuExitInterstitial",
        "StartGameplaySceneInterstitial",
        "StartGameplaySceneTutorialInterstitial",
        "CloseRacingResultInterstitial",
        "StartRaceInterstitial",
        "CloseDailyRewardPanelInterstitial",
        "ExitRaceInterstitial",
        "PauseGameplayInterstitial",
        "LoseRaceInterstitial",
        "WinRaceInterstitial",
        "TimerInterstitial",
    };
    // Stops the build if the counts differ, provided TimerInterstitial stays last. Two names in
    // the wrong order would still pass.
    static_assert(kNames.size() == static_cast<std::size_t>(AdPlacement::TimerInterstitial) + 1);
    // A value cast from outside the enum throws here; the returned view refers to a literal and
    // stays valid.
    return kNames.at(static_cast<std::size_t>(placement));
}

} // namespace sidestreet::Services

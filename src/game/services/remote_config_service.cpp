/*
 * Brings in remote settings and turns them into ad policies. Loading is a chain of callbacks:
 * check dependencies, install defaults, fetch, activate. Each later step starts from the callback
 * of the one before, and a reported failure goes straight to `SetLoaded`. The getters query the
 * remote store at each call and keep no copy, so their answers can change once fetched values are
 * activated. A policy that is missing or malformed falls back to `DefaultConfig`, so callers need
 * not handle parse errors.
 */
#include "game/services/remote_config_service.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "platform/platform.h"

namespace sidestreet::Services {
namespace {

using enum AdPlacement;

struct PolicyKey {
    AdPlacement placement;
    std::string_view key;
};

// Both the defaults and the lookup go through this table, so a placement needs a row here to be
// configurable. The keys cannot be derived from the enumerators: `LevelRestartInterstitial` reads
// restart_drift_level_interstitial.
constexpr PolicyKey InterstitialKeys[] = {
    {StartMenuFirstLaunchInterstitial, "start_menu_first_launch_interstitial"},
    {StartMenuSceneInterstitial, "start_menu_scene_interstitial"},
    {StartMenuExitInterstitial, "start_menu_exit_interstitial"},
    {StartGameplaySceneInterstitial, "start_gameplay_scene_interstitial"},
    {StartGameplaySceneTutorialInterstitial, "start_gameplay_scene_tutorial_interstitial"},
    {CloseRacingResultInterstitial, "close_racing_result_interstitial"},
    {StartRaceInterstitial, "start_race_interstitial"},
    {CloseDailyRewardPanelInterstitial, "close_daily_reward_panel_interstitial"},
    {ExitRaceInterstitial, "exit_race_interstitial"},
    {PauseGameplayInterstitial, "pause_gameplay_interstitial"},
    {LoseRaceInterstitial, "lose_race_interstitial"},
    {WinRaceInterstitial, "win_race_interstitial"},
    {LevelRestartInterstitial, "restart_drift_level_interstitial"},
    {TimerInterstitial, "timer_interstitial"},
};

constexpr std::int64_t kDefaultCoolDownSeconds = 120;

platform::RemoteConfig& Remote() {
    return *platform::Platform::Current().remote_config;
}

/// A whole number, also one written with a zero fraction (1.0), and a flag as 1 or 0; nothing for any other value.
std::optional<int> WholeNumber(const nlohmann::json& value) {
    // A flag is not a number to the JSON library, so it is taken before the number check.
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // Infinity equals its own truncation and would pass the second test alone. 2.0 gives 2, while
    // 1.5 gives nothing.
    if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
    return TruncateToInt(number);
}

/// An absent member is 0. Throws for anything but an object whose known members are whole numbers or flags.
RemoteConfigService::InterstitialAdConfig ParsePolicy(const std::string& text) {
    // Malformed text throws here too, and `GetInterstitialConfig` catches it together with the
    // throws below.
    const nlohmann::json policy = nlohmann::json::parse(text);
    if (!policy.is_object()) throw std::invalid_argument("a policy must be an object");

    const auto member = [&](const std::string& name) {
        const auto found = policy.find(name);
        if (found == policy.end()) return 0;
        const std::optional<int> number = WholeNumber(*found);
        if (!number) throw std::invalid_argument(name + " must be a whole number");
        return *number;
    };
    // The order follows the fields of `InterstitialAdConfig`: a policy with show true and timer 90
    // gives {1, 0, 0, 90}.
    return {member("show"), member("type"), member("dependsOnTimer"), member("timer")};
}

} // namespace

const RemoteConfigService::InterstitialAdConfig RemoteConfigService::DefaultConfig{.show = 1};

void RemoteConfigService::LoadAllConfigs(std::function<void()> onLoaded) {
    Log::Info("LOAD ALL CONFIGS");
    RemoteConfigService& self = Current();
    Remote().CheckDependencies(self.Guard([&self, onLoaded](platform::Availability status) {
        if (status != platform::Availability::Available) {
            Log::Error("[RemoteConfig] Dependencies are not available: {}", ToString(status));
            // A launch waiting on `onLoaded` goes on without freshly fetched values.
            return SetLoaded(onLoaded);
        }
        Remote().InstallDefaults(BuildDefaultValues(),
                                 self.Guard([&self, onLoaded] { self.FetchAndActivate(onLoaded); }));
    }));
}

void RemoteConfigService::FetchAndActivate(std::function<void()> onLoaded) {
    Log::Info("[RemoteConfig] Fetching all remote configs...");
    Remote().Fetch(std::chrono::seconds(0), Guard([this, onLoaded](const std::optional<std::string>& failure) {
                       if (failure) {
                           Log::Error("[RemoteConfig] Fetch failed: {}", *failure);
                           return SetLoaded(onLoaded);
                       }
                       Remote().Activate(Guard([onLoaded] { SetLoaded(onLoaded); }));
                   }));
}

// The flag is set before `DataLoaded` is raised, so a listener already finds `IsLoaded` true.
// `onLoaded` runs on every call, also when the event has been raised before.
void RemoteConfigService::SetLoaded(const std::function<void()>& onLoaded) {
    // A load that the launch gave up on may still end later.
    if (!std::exchange(Current().loaded_, true)) Current().DataLoaded();
    if (onLoaded) onLoaded();
}

RemoteConfigService::InterstitialAdConfig RemoteConfigService::GetInterstitialConfig(AdPlacement placement) {
    const PolicyKey* entry = std::ranges::find(InterstitialKeys, placement, &PolicyKey::placement);
    // A placement without a row is shown by default, as one with empty text is.
    if (entry == std::end(InterstitialKeys)) return DefaultConfig;

    const std::string text = Remote().Text(entry->key);
    if (text.empty()) return DefaultConfig;
    Log::Info("{}", text);
    try {
        return ParsePolicy(text);
    } catch (const std::exception& error) {
        Log::Error("[RemoteConfig] Failed to parse config {}: {}", entry->key, error.what());
        return DefaultConfig;
    }
}

int RemoteConfigService::GetAdTimerInterval() {
    return TruncateToInt(static_cast<double>(Remote().Integer(AdTimerIntervalKey)));
}

bool RemoteConfigService::WaitForLaunchInterstitial() {
    return Remote().Integer(WaitForLaunchInterstitialKey) == 1;
}

platform::ConfigValues RemoteConfigService::BuildDefaultValues() {
    platform::ConfigValues values;
    // The timed placement alone gets a default with a period, 120 s.
    for (const auto& [placement, key] : InterstitialKeys) {
        values.emplace(
            key, std::string(placement == TimerInterstitial ? DefaultTimedInterstitialJson : DefaultInterstitialJson));
    }
    values.emplace(AdTimerIntervalKey, kDefaultCoolDownSeconds);
    // `WaitForLaunchInterstitial` takes only 1 as yes, so the default is not to wait.
    values.emplace(WaitForLaunchInterstitialKey, std::int64_t{0});
    return values;
}

} // namespace sidestreet::Services

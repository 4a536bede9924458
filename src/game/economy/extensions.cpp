/*
 * Reads the local clock, formats durations and loads saved time marks.
 */
#include "game/economy/extensions.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

std::int64_t Extensions::TimeInSeconds() {
    return Clock::LocalSeconds();
}

std::string Extensions::IntSeconndsToTimeString(int seconds) {
    // A negative duration shows as 00:00.
    seconds = std::max(seconds, 0);
    std::string text;
    if (const int days = seconds / 86400; days > 0) text += fmt::format("{} day ", days);
    // The remainder by 24 takes out the hours already told as days: 93784 seconds are 26 hours,
    // shown as 1 day 2 hours 03:04.
    if (const int hours = seconds / 3600 % 24; hours > 0) text += fmt::format("{} hours ", hours);
    return text + fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::int64_t ReadTimeMark(std::string_view key) {
    constexpr std::int64_t kLatest = std::int64_t{1} << 40; // as seconds, beyond the year 30,000
    return std::clamp<std::int64_t>(SaveBridge::GetLongOP(key, 0), 0, kLatest);
}

} // namespace sidestreet

#pragma once

#include <string>
#include <string_view>

namespace sidestreet {

/// How many race invitations the saved table holds.
inline constexpr int kEventCount = 400;

/// The key of one field of an invitation: "Pos", "Reward", "Color", "Race", "RaceLaps" or "Passed".
inline std::string EventKey(int event_index, std::string_view field) {
    return ("Event" + std::to_string(event_index)).append(field);
}

} // namespace sidestreet

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the player reads them. Nothing here depends on the locale.
namespace sidestreet {

/// 1250 gives "1,250".
std::string FormatGrouped(std::int64_t value);
/// Halves round away from zero, and zero has no sign.
std::string FormatFixed(double value, int decimals = 0);
/// 0.0075 gives "0.75 %".
std::string FormatPercent(double share);
/// "True" or "False".
std::string_view FormatBool(bool value);

} // namespace sidestreet

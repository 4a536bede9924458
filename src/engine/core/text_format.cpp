/*
 * Turns numbers into display text, rounding before formatting.
 */
#include "engine/core/text_format.h"

#include <cmath>

#include <fmt/core.h>

namespace sidestreet {

std::string FormatGrouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const int first_digit = value < 0 ? 1 : 0;
    // Works from the right so earlier positions stay valid: -1234567 gets commas at 5, then 2,
    // giving -1,234,567. Stopping at first_digit keeps -123 from becoming -,123.
    for (int at = static_cast<int>(text.size()) - 3; at > first_digit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // -0.4 with no decimals rounds to -0.0, which equals 0 and is replaced, so no minus is
    // printed.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatPercent(double share) {
    return FormatFixed(share * 100, 2) + " %";
}

std::string_view FormatBool(bool value) {
    return value ? "True" : "False";
}

} // namespace sidestreet

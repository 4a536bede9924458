#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sidestreet {

class Extensions {
public:
    /// The device's local date and time, in whole seconds from the first day of year 1.
    static std::int64_t TimeInSeconds();
    /// "1 day 2 hours 03:04". Days and hours are left out when they are 0.
    static std::string IntSeconndsToTimeString(int seconds);
};

/// A saved clock mark, 0 when absent. A damaged one is brought into a range where sums with it cannot overflow.
std::int64_t ReadTimeMark(std::string_view key);

} // namespace sidestreet

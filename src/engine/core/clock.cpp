/*
 * Advances game time and real time frame by frame and pays game time out in fixed steps.
 * BeginFrame adds the capped, scaled frame to a debt, TakeStep draws it down, and step_share reads
 * the remainder, so it belongs after the last TakeStep.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>

namespace sidestreet {
namespace {

constexpr double kExactStep = 0.02;
// A longer frame slows the game down rather than owing ever more steps.
constexpr double kLongestFrame = 0.3;
constexpr double kRounding = 1e-9;

} // namespace

std::int64_t Clock::DeviceSeconds() {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    return kUnixEpoch + utc + local.tm_gmtoff;
}

std::int64_t Clock::LocalSeconds() {
    const Clock& clock = Current();
    // The nudge keeps frames that sum to 2.9999999999 from being cut down to 2 seconds.
    const auto elapsed = static_cast<std::int64_t>(clock.real_now_ + kRounding);
    return clock.date_shift_ + (clock.start_date_ ? *clock.start_date_ + elapsed : DeviceSeconds());
}

void Clock::BeginFrame(double real_seconds) {
    const double seconds = std::min(real_seconds, kLongestFrame) * scale_;
    ++frame_;
    real_delta_ = static_cast<float>(real_seconds);
    real_now_ += real_seconds;
    delta_ = static_cast<float>(seconds);
    now_ += seconds;
    owed_ += seconds;
}

// A debt of 0.05 gives two steps and leaves 0.01, a share of 0.5.
bool Clock::TakeStep() {
    if (scale_ == 0 || owed_ < kExactStep - kRounding) return false;
    owed_ -= kExactStep;
    return true;
}

float Clock::step_share() const {
    return static_cast<float>(std::clamp(owed_ / kExactStep, 0.0, 1.0));
}

} // namespace sidestreet

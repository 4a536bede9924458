/*
 * Times a group's entrance by real time, restarting whenever it is enabled.
 */
#include "engine/ui/graphic.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace sidestreet::ui {

void Group::OnEnable() {
    shown_at_ = Clock::RealNow();
}

float Group::Entrance() const {
    if (entrance_seconds <= 0) return 1;
    const float left = 1 - Clamp01(static_cast<float>(Clock::RealNow() - shown_at_) / entrance_seconds);
    // Fast at first, then settling: halfway through, `left` is 0.5 and the result 0.875.
    return 1 - left * left * left;
}

} // namespace sidestreet::ui

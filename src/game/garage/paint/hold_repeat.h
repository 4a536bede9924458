#pragma once

#include "engine/core/clock.h"

namespace sidestreet {

/// The auto-repeat of a pair of arrows: a held one fires again on the 22nd step, then on every fourth.
class HoldRepeat {
public:
    /// `direction` is 1 or -1. While one arrow is held the other cannot take over.
    void Press(int direction) {
        if (direction_ == 0) direction_ = direction;
    }
    void Release() { direction_ = 0; }

    /// The direction to move in on this step, or 0.
    int Step() {
        if (direction_ == 0) {
            slide_timer_ = kHoldSeconds;
            slide_delay_ = kFirstDelay;
        } else if (slide_timer_ > 0) {
            slide_timer_ -= kStep;
        } else if (slide_delay_ > 0) {
            slide_delay_ -= kStep;
        } else {
            slide_delay_ = kDelay;
            return direction_;
        }
        return 0;
    }

private:
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr float kFirstDelay = 0.1f; // s
    static constexpr float kDelay = 0.05f;     // s

    int direction_ = 0;
    float slide_timer_ = kHoldSeconds;
    float slide_delay_ = kFirstDelay;
};

} // namespace sidestreet

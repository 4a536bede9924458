#pragma once

#include "engine/core/clock.h"

namespace sidestreet {

/// The auto-repeat of a pair of arrows: a held one fires again on the 22nd step, then on every fourth.
class HoldRepeat {
public:
    /// `direction` is 1 or -1. While one arrow is held the other cannot take over.
    void Press(int direction) {
        if (!color_btn_pressed()) (direction > 0 ? next_slide : prev_slide) = true;
    }
    void Release() { next_slide = prev_slide = false; }

    /// The direction to move in on this step, or 0.
    int Step() {
        if (!color_btn_pressed()) {
            slide_timer = kHoldSeconds;
            slide_delay = kFirstDelay;
        } else if (slide_timer > 0) {
            slide_timer -= kStep;
        } else if (slide_delay > 0) {
            slide_delay -= kStep;
        } else {
            slide_delay = kDelay;
            return next_slide ? 1 : -1;
        }
        return 0;
    }

private:
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr float kFirstDelay = 0.1f; // s
    static constexpr float kDelay = 0.05f;     // s

    bool color_btn_pressed() const { return next_slide || prev_slide; }

    bool next_slide = false;
    bool prev_slide = false;
    float slide_timer = kHoldSeconds;
    float slide_delay = kFirstDelay;
};

} // namespace sidestreet

/*
 * Redraws a label every second from a saved mark, which is renewed once the clock has passed it.
 */
#include "game/economy/fake_timer.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/economy/extensions.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

std::int64_t FakeTimer::NowTimeInSeconds() {
    return Extensions::TimeInSeconds();
}

Routine FakeTimer::Countdown() {
    for (;;) {
        const std::int64_t now = NowTimeInSeconds();
        if (now > ReadTimeMark(TIME_MARK)) SaveBridge::SetLongOP(TIME_MARK, now + SECONDS_IN_DAY);

        // The added day sets the range: a fresh mark leaves 172800 seconds, "2 day 0 hours 00:00",
        // and a mark just reached leaves 86400.
        const std::int64_t left = ReadTimeMark(TIME_MARK) + SECONDS_IN_DAY - now;
        timerText->text = fmt::format("{} day {} hours {:02}:{:02}", left / SECONDS_IN_DAY, left / 3600 % 24,
                                      left / 60 % 60, left % 60);
        co_await Seconds{1};
    }
}

} // namespace sidestreet

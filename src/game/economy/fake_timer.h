#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "game/economy/ui_types.h"

namespace sidestreet {

/// A decorative countdown that runs from two days down to one and starts over. Nothing ends with it.
class FakeTimer : public Component {
public:
    static constexpr std::string_view TIME_MARK = "fakeTimerTimeMark";
    static constexpr std::int64_t SECONDS_IN_DAY = 86400;

    static std::int64_t NowTimeInSeconds();

    /// Keep its node active: the countdown is a routine.
    void OnStart() override { Start(Countdown()); }

    Handle<ui::Text> timerText;

private:
    Routine Countdown();
};

} // namespace sidestreet

#pragma once

#include "game/car/fwd.h"

namespace sidestreet {

/// The player at the wheel: keys on a desktop, tilt on a phone. The touch controls write the car's inputs themselves.
class PlayerDriver {
public:
    static constexpr int kTouchButtons = 0;
    static constexpr int kTilt = 1;

    void Step(Car& car);
    void ChangeControlsMode() { ControlsMode = ControlsMode == kTouchButtons ? kTilt : kTouchButtons; }

    int ControlsMode = kTouchButtons;
    bool deathmatch_race = false; // the car aims its gun

private:
    static void PC_Control(Car& car);
    void Mobile_Control(Car& car) const;
    static void ReportDrifting(Car& car);
};

} // namespace sidestreet

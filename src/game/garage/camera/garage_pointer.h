#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/garage/screen_modes.h"

namespace sidestreet {

namespace ui {
class Control;
}

/// Turns the mouse, or a single finger, into taps and one smoothed drag.
class GaragePointer {
public:
    void Step(const ScreenModes& modes, VinylGrip grip);

    /// Whether the mouse button, or the only finger, came down in this frame.
    static bool Pressed();
    /// Whether a tap ended in this frame. Ask once in every frame.
    bool Tapped();

    Vec2 moves_final; // x turns the camera and y tilts it; lists and the vinyl handle follow it too

private:
    void StepMouse(const ScreenModes& modes, VinylGrip grip);
    void StepTouch(const ScreenModes& modes, VinylGrip grip);
    void Follow(Vec2 mouse_moves, VinylGrip grip);
    void Coast();

    Vec2 touched_down_pos; // pixels
    Handle<ui::Control> touched_;
};

} // namespace sidestreet

#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace sidestreet {

/// Keys by their place on the keyboard, so WASD is the same four on every layout. The values are USB usage numbers.
// clang-format off
enum class Key {
    kA = 4, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
    kReturn = 40, kEscape, kBackspace, kTab, kSpace,
    kHome = 74, kPageUp, kDelete, kEnd, kPageDown, kRight, kLeft, kDown, kUp,
    kLeftControl = 224, kLeftShift,
    kCount = 512,
};
// clang-format on

enum class PointerAction { kDown, kMove, kUp };

// Positions are pixels from the bottom left of the screen.

struct KeyEvent {
    Key key;
    bool down;
    bool repeat = false; // the key is being held
};
struct MouseEvent { // the primary button only
    PointerAction action;
    Vec2 position;
    Vec2 motion; // keeps coming while the cursor is locked
};
struct TouchEvent {
    PointerAction action;
    int finger;
    Vec2 position;
};
struct ScrollEvent {
    float notches; // positive away from the player
};
struct TextEvent {
    std::string text; // UTF-8
};
struct TiltEvent {
    float x; // g, positive with the right edge down
};
struct PauseEvent {}; // the application loses the player's attention

using InputEvent = std::variant<KeyEvent, MouseEvent, TouchEvent, ScrollEvent, TextEvent, TiltEvent, PauseEvent>;

} // namespace sidestreet

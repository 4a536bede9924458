/*
 * Translates SDL's events into the engine's own and owns the accelerometer that supplies tilt.
 * Pump first brings SDL's text input and mouse mode in line with what Input asks for, then drains
 * SDL's queue, pushing each event that has a translation. The pushed events wait in Input until
 * its next BeginFrame. Positions leave here as pixels from the bottom left, whichever device they
 * came from.
 */
#include "engine/input/system_events.h"

#include <SDL.h>

namespace sidestreet {
namespace {

// Translate and KeyNamed cast scancodes straight to Key, which works only while both use the same
// numbers; these three are spot checks from different runs of the enum.
static_assert(static_cast<int>(Key::kSpace) == SDL_SCANCODE_SPACE && static_cast<int>(Key::kUp) == SDL_SCANCODE_UP &&
              static_cast<int>(Key::kLeftShift) == SDL_SCANCODE_LSHIFT);

/// From the window's points, counted from the top, to pixels from the bottom.
MouseEvent Mouse(PointerAction action, Uint32 window, Vec2 screen_size, Vec2 position, Vec2 motion = {}) {
    glm::ivec2 points = screen_size;
    SDL_GetWindowSize(SDL_GetWindowFromID(window), &points.x, &points.y);
    // In a window of 800 by 600 points drawn at 1600 by 1200 pixels the scale is (2, -2), so the
    // point (100, 50) becomes (0, 1200) + (200, -100) = (200, 1100). The lower limit of 1 avoids
    // dividing by zero.
    const Vec2 scale = screen_size / Vec2(glm::max(points, 1)) * Vec2{1, -1};
    return {action, Vec2{0, screen_size.y} + position * scale, motion * scale};
}

TouchEvent Finger(PointerAction action, const SDL_TouchFingerEvent& finger, Vec2 screen_size) {
    // SDL gives finger positions as shares of the window from 0 to 1, counted from the top, so y
    // is flipped before scaling.
    return {action, static_cast<int>(finger.fingerId), Vec2{finger.x, 1 - finger.y} * screen_size};
}

std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 screen_size) {
    using enum PointerAction;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Scancode code = event.key.keysym.scancode;
            // The keypad's Enter counts as Return, so the rest of the program needs to check only
            // one key.
            const Key key = code == SDL_SCANCODE_KP_ENTER ? Key::kReturn : static_cast<Key>(code);
            return KeyEvent{key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
        }
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& move = event.motion;
            return Mouse(kMove, move.windowID, screen_size, {move.x, move.y}, {move.xrel, move.yrel});
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            // Other buttons yield no event, as MouseEvent has no field to tell them apart.
            if (button.button != SDL_BUTTON_LEFT) return {};
            return Mouse(button.state == SDL_PRESSED ? kDown : kUp, button.windowID, screen_size, {button.x, button.y});
        }
        case SDL_MOUSEWHEEL:
            return ScrollEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN:
            return Finger(kDown, event.tfinger, screen_size);
        case SDL_FINGERMOTION:
            return Finger(kMove, event.tfinger, screen_size);
        case SDL_FINGERUP:
            return Finger(kUp, event.tfinger, screen_size);
        case SDL_SENSORUPDATE: {
            // The sensor's axes are those of the upright phone; the game is held on its side.
            const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1 : 1;
            // SDL reports acceleration in metres per second squared; dividing by standard gravity
            // gives g. The sign turns with the phone, so the right edge down stays positive either
            // way up.
            return TiltEvent{side * event.sensor.data[1] / SDL_STANDARD_GRAVITY};
        }
        case SDL_WINDOWEVENT:
            // Of the window events only the loss of focus matters here; it falls through to the
            // same pause as going into the background.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return {};
            [[fallthrough]];
        case SDL_APP_WILLENTERBACKGROUND:
            return PauseEvent{};
        default:
            return {};
    }
}

} // namespace

SystemEvents::SystemEvents() {
    // A finger is a finger; it must not click a second time as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    // Ends at the first accelerometer that opens. Without one the pointer stays null and no tilt
    // is reported.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    }
}

SystemEvents::~SystemEvents() {
    // The sensor has to be closed before its subsystem shuts down.
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool SystemEvents::Pump(Input& input, Vec2 screen_size) {
    // Calls SDL only when the two states differ, so text input is not restarted at every pump.
    if (Input::Typing() != SDL_IsTextInputActive()) Input::Typing() ? SDL_StartTextInput() : SDL_StopTextInput();
    SDL_SetRelativeMouseMode(Input::CursorVisible() ? SDL_FALSE : SDL_TRUE);

    bool running = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Quitting is only noted, and the loop goes on, so events queued behind it still reach
        // Input.
        if (event.type == SDL_QUIT) running = false;
        if (auto translated = Translate(event, screen_size)) input.Push(std::move(*translated));
    }
    return running;
}

std::optional<Key> KeyNamed(const std::string& name) {
    // Takes SDL's own key names, such as "Space". An unknown name gives an empty result rather
    // than a Key of value 0.
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

} // namespace sidestreet

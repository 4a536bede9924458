#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"

struct _SDL_Sensor;

namespace sidestreet {

/// Feeds the window's keys, mouse, fingers and the device's tilt into `Input`, and gives the system `Input`'s wishes
/// for the cursor and for text entry. It needs an open window.
class SystemEvents {
public:
    SystemEvents();
    ~SystemEvents();
    SystemEvents(const SystemEvents&) = delete;
    SystemEvents& operator=(const SystemEvents&) = delete;

    /// False once the player has closed the window.
    bool Pump(Input& input, Vec2 screen_size);

private:
    _SDL_Sensor* accelerometer_ = nullptr;
};

/// By SDL's name for it, such as "W", "Space" or "Left Shift".
std::optional<Key> KeyNamed(const std::string& name);

} // namespace sidestreet

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ambient.h"
#include "engine/core/math.h"

namespace sidestreet {

enum class Os { kLinux, kWindows, kMacOs, kAndroid, kIos };

/// What the game runs on. Read it as `Device::Current()`.
class Device : public Ambient<Device> {
public:
    static constexpr std::string_view kIdentifier = "games.sidestreet.app";
    static std::string_view Version();

    /// Phones are played by touch and tilt; everything else is a desktop with mouse and keys.
    static bool IsPhone() { return Current().os == Os::kAndroid || Current().os == Os::kIos; }
    static bool IsDesktop() { return !IsPhone(); }

    Os os = Os::kLinux;
    Vec2 screen_size{1280, 720}; // pixels
    int target_frame_rate = 0;   // 0: unlimited
    std::string data_folder;
    /// Hands an address to the system, without waiting for it to be shown; false when it could not be handed over.
    std::function<bool(const std::string&)> open_url = [](const std::string&) { return false; };
};

} // namespace sidestreet

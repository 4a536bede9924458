#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/device.h"

namespace sidestreet {

/// How one run of the game is set up.
struct Options {
    std::string data_folder;
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    Os os = Os::kLinux;
    std::string server;        // HOST:PORT; empty for this machine
    std::string remote_config; // a URL, or empty
    /// Where the date of a scripted run starts, as `Clock::LocalSeconds` counts.
    std::optional<std::int64_t> date;
    /// A scripted run is held to the wall clock.
    bool realtime = false;
    /// The driver translates the shaders of the first scenes ahead, on other threads, as the game always has it.
    bool warm_up_shaders = false;
};

enum class Program { kGame, kPlaytest };

/// Ends the process after --help and --version, and with one line and status 2 after a mistake.
Options ParseOptions(Program program, int argc, char** argv);

/// "2027-01-31T12:00" as `Clock::LocalSeconds` counts; nothing for any other form.
std::optional<std::int64_t> ParseDate(const std::string& text);

} // namespace sidestreet

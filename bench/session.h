#pragma once

#include <string>
#include <string_view>

#include "apps/driver/driver.h"

namespace benchmark {
class State;
}

namespace sidestreet {

/// Made empty, and removed with all it holds.
struct TemporaryFolder {
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();
    std::string path;
};

/// The save of a player named "bench" who owns a Pip, is past the tutorial and has been asked the first questions; for
/// a game of its own, such as one that meets a room server.
void PrepareOnlinePlayer();

/// The game of a player who owns one car and is past the tutorial, on a save that goes with it.
class Session {
public:
    /// Nothing has run yet, so the save can still be changed. As in the game, the shaders of the first scenes are
    /// translated ahead; `realtime` holds it to the wall clock as well.
    explicit Session(bool realtime = false, glm::ivec2 size = {1280, 720});

    /// Runs until the scene stands.
    void Await(std::string_view scene);
    /// Lets two seconds pass and closes the ad that may have come up.
    void Settle();

private:
    TemporaryFolder folder_;

public:
    Driver game;
};

/// As on a player's first run, the graphics driver keeps the shaders it translates in an empty folder of its own, and
/// so has to translate every one. Call it before the first `Session` of the process.
void StartWithEmptyShaderCache();

/// Shows a run of frames in the benchmark's row.
void ReportFrames(benchmark::State& state, const RenderReport& report);

} // namespace sidestreet

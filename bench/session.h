#pragma once

#include <string>
#include <string_view>

#include "apps/driver/driver.h"

namespace benchmark {
class State;
}

namespace sidestreet {

/// The game of a player who owns one car and is past the tutorial, on a save that goes with it.
class Session {
public:
    /// Nothing has run yet, so the save can still be changed.
    Session();

    /// Runs until the scene stands.
    void Await(std::string_view scene);
    /// Lets two seconds pass and closes the ad that may have come up.
    void Settle();

private:
    struct Folder {
        Folder();
        ~Folder();
        std::string path;
    } folder_;

public:
    Driver game;
};

/// Shows a run of frames in the benchmark's row.
void ReportFrames(benchmark::State& state, const RenderReport& report);

} // namespace sidestreet

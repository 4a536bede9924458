#pragma once

#include <chrono>
#include <thread>
#include <utility>

namespace sidestreet {

/// Holds frames to the wall clock.
class FramePacer {
public:
    /// Sleeps out what is left of a frame of `least_seconds`, and answers how long the frame really was.
    double EndFrame(double least_seconds) {
        // Each deadline follows from the last, so that oversleeping does not add up; a slow frame is not caught up.
        const auto length = std::chrono::duration_cast<Wall::duration>(std::chrono::duration<double>(least_seconds));
        deadline_ = std::max(deadline_ + length, Wall::now() - length);
        std::this_thread::sleep_until(deadline_);
        const Wall::time_point began = std::exchange(frame_began_, Wall::now());
        return std::chrono::duration<double>(frame_began_ - began).count();
    }

private:
    using Wall = std::chrono::steady_clock;

    Wall::time_point frame_began_ = Wall::now();
    Wall::time_point deadline_ = frame_began_;
};

} // namespace sidestreet

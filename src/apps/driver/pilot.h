#pragma once

#include <map>
#include <vector>

#include "apps/driver/driver.h"

namespace sidestreet {

class Car;

/// Drives the player's car as a person would: it watches the road, and touches nothing but the keys, or on a phone
/// the pedals and arrows on the screen, one finger for each. Each call chooses what to hold for the next frame and runs
/// that frame.
class Pilot {
public:
    /// What it holds down.
    enum class Control { kGas, kBrake, kLeft, kRight, kHandbrake };

    explicit Pilot(Driver& driver);
    ~Pilot() { LetGo(); }
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    /// The smoothest way down a road, for `Follow`.
    static std::vector<Vec3> RacingLine(const std::vector<Vec3>& centre_line);

    /// Toward a point at about that speed, in m/s.
    void DriveToward(Vec3 point, float speed);
    /// Along a line of close points, which is joined up when it is a `circuit`, as fast as its bends allow.
    void Follow(const std::vector<Vec3>& line, bool circuit);
    /// Figures of eight on the handbrake, round `centre`.
    void DriftAround(Vec3 centre);
    void LetGo();

private:
    /// True when it has spent the frame reversing away from whatever it ran into.
    bool BackOutIfStuck(Vec3 goal);
    void Hold(Control control, bool down);
    /// Looks at the screen, and lifts each finger whose control has gone from under it, so that it presses again once
    /// the control is back.
    void FeelForControls();
    /// Negative is left; near 0 is straight on.
    void Steer(float turn);

    Driver& driver_;
    bool fingers_; // a phone has no keys
    std::map<Control, bool> held_;
    std::map<std::string, Vec2, std::less<>> within_reach_; // the controls on the screen this frame
    size_t line_index_ = 0;
    int slow_frames_ = 0;
    int reversing_frames_ = 0;
    float drift_side_ = 1;
    int frames_in_swing_ = 0;
};

} // namespace sidestreet

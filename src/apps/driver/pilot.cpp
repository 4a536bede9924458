/*
 * Turns a goal into held keys or, on a phone, held fingers, and runs one frame per driving call.
 * Follow picks an aim and a speed from the line and hands them to DriveToward; DriveToward and
 * DriftAround first refresh what is on the screen, then let BackOutIfStuck take the frame, and
 * only otherwise steer and run it themselves. Hold sends all input and remembers what is down, so
 * input goes out only on a change. The place on the line, the stuck counters and the drift side
 * carry over between calls.
 */
#include "apps/driver/pilot.h"

#include "engine/core/device.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/car/car.h"
#include "game/common/tags.h"

namespace sidestreet {
namespace {

constexpr float kCornering = 17; // m/s², sideways
constexpr float kBraking = 9;    // m/s²
constexpr float kFlatOut = 100;  // m/s

struct Binding {
    Key key;
    std::string_view control; // on a phone's screen
};

Binding BindingOf(Pilot::Control control) {
    using enum Pilot::Control;
    switch (control) {
        case kGas:
            return {Key::kW, "SetGas:1"};
        case kBrake:
            return {Key::kS, "SetBrake:1"};
        case kLeft:
            return {Key::kA, "SetSteering:-1"};
        case kRight:
            return {Key::kD, "SetSteering:1"};
        case kHandbrake:
            return {Key::kSpace, "SetEbrake:1"};
    }
    throw std::logic_error("a control without a binding");
}

// Looked up again in each step instead of being kept in the pilot, so a replaced car is picked up
// on the next call.
const Car& PlayersCar() {
    const Node* node = World::FindWithTag(tags::kPlayer);
    if (!node) throw std::runtime_error("there is no player's car");
    return node->Require<Car>();
}

float SpeedOf(const Car& car) {
    return glm::length(car.rig.carRigidBody->velocity());
}

/// Degrees to the right of the nose.
float BearingOf(const Car& car, Vec3 point) {
    const Vec3 ahead = car.node().ToLocalPoint(point);
    return Degrees(std::atan2(ahead.x, ahead.z));
}

} // namespace

Pilot::Pilot(Driver& driver) : driver_(driver), fingers_(Device::IsPhone()) {}

// The first two and last two points never move, and a line of fewer than five points comes back
// unchanged.
std::vector<Vec3> Pilot::RacingLine(const std::vector<Vec3>& centre_line) {
    constexpr float kLeeway = 6.5f; // m to either side
    std::vector<Vec3> line = centre_line;
    // Each pass moves a point to where the line bends least, so that corners are entered and left wide.
    for (int pass = 0; pass < 1500; ++pass) {
        for (size_t i = 2; i + 2 < line.size(); ++i) {
            // This is where the squared bends around the point add up to least. With neighbours at
            // 0, 1, 3 and 4 along a straight it gives (4 * 4 - 0 - 4) / 6 = 2, the even spacing.
            // Points already moved in this pass are used at once.
            const Vec3 smooth = ((line[i - 1] + line[i + 1]) * 4.0f - line[i - 2] - line[i + 2]) / 6.0f;
            const Vec3 across = Normalized(glm::cross(kUp, centre_line[i + 1] - centre_line[i - 1]));
            line[i] =
                centre_line[i] + across * std::clamp(glm::dot(smooth - centre_line[i], across), -kLeeway, kLeeway);
        }
    }
    return line;
}

void Pilot::Hold(Control control, bool down) {
    bool& held = held_[control];
    if (held == down) return;
    const Binding binding = BindingOf(control);
    // The control's number doubles as its finger, so pedal and arrow can be down together and each
    // lifts only its own.
    const int finger = static_cast<int>(control);
    if (!fingers_) {
        driver_.Push(KeyEvent{binding.key, down});
    } else if (!down) {
        driver_.PushUp(finger);
    } else if (const auto at = within_reach_.find(binding.control); at != within_reach_.end()) {
        driver_.PushDown(at->second, finger);
    } else {
        return; // hidden or covered for now, so it tries again on the next frame
    }
    held = down;
}

void Pilot::FeelForControls() {
    if (!fingers_) return;
    within_reach_ = driver_.LocateAll();
    // Marking the control as not held is what makes the next Hold press it again; otherwise Hold
    // would see no change and send nothing.
    for (auto& [control, held] : held_) {
        if (held && !within_reach_.contains(BindingOf(control).control)) {
            driver_.PushUp(static_cast<int>(control));
            held = false;
        }
    }
}

void Pilot::Steer(float turn) {
    Hold(Control::kLeft, turn < -1);
    Hold(Control::kRight, turn > 1);
}

void Pilot::LetGo() {
    // Hold writes only to entries that already exist here, so the map does not grow during the
    // loop.
    for (const auto& [control, down] : held_) Hold(control, false);
}

bool Pilot::BackOutIfStuck(Vec3 goal) {
    const Car& car = PlayersCar();
    // Counts slow frames in a row. The 46th starts 80 frames of reversing, during which the count
    // stays at 0, so a car that is still stuck afterwards gets a fresh 46 frames. A car in
    // WaitMode is standing still on purpose and does not count.
    slow_frames_ = SpeedOf(car) < 1.5f && !car.WaitMode && reversing_frames_ == 0 ? slow_frames_ + 1 : 0;
    if (slow_frames_ > 45) reversing_frames_ = 80;
    if (reversing_frames_ == 0) return false;

    --reversing_frames_;
    // The sign is turned round because in reverse the nose swings the opposite way.
    Steer(-BearingOf(car, goal));
    Hold(Control::kGas, false);
    Hold(Control::kHandbrake, false);
    Hold(Control::kBrake, true);
    driver_.Frame();
    // The frame has been run, so the caller must return without running another.
    return true;
}

void Pilot::DriveToward(Vec3 point, float speed) {
    FeelForControls();
    if (BackOutIfStuck(point)) return;
    const Car& car = PlayersCar();
    // Allowing for how far the nose will still swing keeps the taps from weaving.
    const float swing = Degrees(car.rig.carRigidBody->angular_velocity().y) * 0.2f;
    // With Steer's threshold of 1, an arrow goes down beyond 1.5 degrees. A point 7 degrees to the
    // right while the nose turns right at 30 degrees a second leaves 7 - 6 = 1, so neither arrow
    // is held.
    Steer((BearingOf(car, point) - swing) / 1.5f);
    Hold(Control::kGas, SpeedOf(car) < speed);
    // Between the speed and 1.5 m/s above it the car coasts, which keeps gas and brake from
    // alternating.
    Hold(Control::kBrake, SpeedOf(car) > speed + 1.5f);
    driver_.Frame();
}

// The line must have at least one point. The index only moves forward and is kept between calls;
// on a circuit it grows past the size and wraps only when a point is read, while on an open line
// it stops at the end.
void Pilot::Follow(const std::vector<Vec3>& line, bool circuit) {
    const Car& car = PlayersCar();
    const Vec3 position = car.node().position();
    const auto at = [&](size_t index) {
        return line[circuit ? index % line.size() : std::min(index, line.size() - 1)];
    };
    const auto nearer = [&](size_t index) {
        return glm::distance(at(index), position) < glm::distance(at(line_index_), position);
    };
    while (nearer(line_index_ + 1) || nearer(line_index_ + 2)) ++line_index_; // a circuit's two ends coincide

    constexpr size_t kSpan = 4; // points to either side over which a bend is judged
    const float look_ahead = 9 + SpeedOf(car) * 0.4f;
    Vec3 aim = at(line_index_ + 1);
    float speed = kFlatOut, along = 0;
    for (size_t i = line_index_; i < line_index_ + 50; ++i) {
        along += glm::distance(at(i), at(i + 1));
        if (along < look_ahead) aim = at(i + 1);
        const Vec3 in = at(i + kSpan) - at(i), out = at(i + 2 * kSpan) - at(i + kSpan);
        // Length over turning angle: 10 m of line that turns by 0.5 rad has a radius of 20 m. The
        // lower limit on the angle avoids dividing by zero on a straight.
        const float radius = glm::length(in) / std::max(Radians(Angle(in, out)), 1e-3f);
        // The speed from which braking still reaches the bend's own limit in time. A 20 m radius
        // allows sqrt(17 * 20) = 18.4 m/s, and 50 m before it sqrt(340 + 900) = 35.2 m/s. Past the
        // end of an open line the points coincide and are skipped, so the end itself causes no
        // braking.
        if (glm::length(out) > 0) speed = std::min(speed, std::sqrt(kCornering * radius + 2 * kBraking * along));
    }
    DriveToward(aim, speed);
}

void Pilot::DriftAround(Vec3 centre) {
    FeelForControls();
    if (BackOutIfStuck(centre)) return;
    const Car& car = PlayersCar();
    // It swings over once the nose has come round past the centre, which keeps the eights in one place.
    const float bearing = BearingOf(car, centre) * drift_side_;
    // The bearing is positive while the centre lies on the side being turned toward. The 70 frames
    // give the car time to come round before the next swing.
    if (++frames_in_swing_ > 70 && bearing < 0 && bearing > -60) {
        drift_side_ = -drift_side_;
        frames_in_swing_ = 0;
    }
    Steer(drift_side_ * 2);
    Hold(Control::kGas, true);
    Hold(Control::kBrake, false);
    // The handbrake only starts the slide, in the first frames after a change of side; gas and
    // steering then carry it.
    Hold(Control::kHandbrake, frames_in_swing_ < 15 && car.Speed > 25);
    driver_.Frame();
}

} // namespace sidestreet

#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// The gears and the clutch.
class Gearbox {
public:
    static constexpr int kReverse = -1;
    static constexpr int kNeutral = 0;

    // A shift may be run by another component, and so outlive its car.
    static Routine ShiftUp(Handle<Car> car);
    static Routine ShiftDown(Handle<Car> car);

    void Create(Node& car);
    /// Holds a waiting car in neutral, or shifts by itself when it is automatic.
    void Step(Car& car);
    void EaseClutch(float speed);

    bool forward() const { return gear > kNeutral; }
    /// Of the present gear; reverse uses the first.
    float ratio() const { return gears.at(forward() ? gear - 1 : 0); }

    std::vector<float> gears; // ratios, first gear first
    float ShiftTime = 0.05f;  // s
    bool AutoGearBox = true;

    int gear = kNeutral;
    bool Shifting = false;
    float ClutchValue = 0; // 0 engaged, 1 open; once opened it never eases back to exactly 0
    Handle<AudioSource> ShiftUpSound, ShiftDownSound;
};

} // namespace sidestreet

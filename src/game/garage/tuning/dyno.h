#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/core/handle.h"
#include "game/garage/fwd.h"

namespace sidestreet {

std::string PowerText(int horsepower);
/// `mass` is that of the rigid body, which is heavier than the car is said to be.
std::string WeightText(float mass);

/// The graph of a car's power and torque, with its figures.
class Dyno {
public:
    static constexpr float kHorsepowerPerUnit = 27; // of a line's height

    void ResetDynoGraph(const Car& car);
    void ShowLines(bool shown);

    // Set by the scene, which also gives the lines their number of points.
    Handle<ui::Text> performance_power, weight_text;
    Handle<ui::Polyline> dyno_hp, dyno_nm;
    Curve nm_curve; // torque over power, along the power curve
};

} // namespace sidestreet

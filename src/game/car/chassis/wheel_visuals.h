#pragma once

#include "game/car/car_rig.h"

namespace sidestreet {

/// Spins, steers and places the four visual wheels after their colliders.
void ShowWheels(const CarRig& rig);

/// Turns a visual wheel on by one step at `rpm` and, at the front, to its collider's steer angle.
void TurnWheel(const CarRig::Corner& corner, float rpm);

/// Moves a visual wheel to where its collider is.
void ApplyLocalPositionToVisuals(const CarRig::Corner& corner);

} // namespace sidestreet

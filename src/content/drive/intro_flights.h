#pragma once

#include "game/drive/sinematic_camera_controller.h"

namespace sidestreet::content {

/// The intro camera with its two flights. `camera` carries the chase camera; the HUD is left for the caller to set.
SinematicCameraController& AddIntroFlights(Node& camera);

} // namespace sidestreet::content

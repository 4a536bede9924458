#pragma once

#include "game/drive/fwd.h"

namespace sidestreet::content {

/// Creates the driving scene's canvas with its controller, every screen of the drive and photo mode, and hands the
/// intro camera and the level run their parts of it. `camera` must have its chase component.
Gameplay_UI& BuildHud(Node& camera, SinematicCameraController& intro, Levels::GameLevelContorller& level_run);

} // namespace sidestreet::content

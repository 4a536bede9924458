#pragma once

#include "game/services/levels.h"

namespace sidestreet::content {

/// The game's thirty drift levels: made at the first call, and kept across scenes.
Levels::LevelsSO& LevelLadder();

} // namespace sidestreet::content

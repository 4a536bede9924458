#pragma once

#include "engine/core/math.h"

namespace sidestreet::content {

/// Smooth blotches about one unit across, from 0 to 1, with `octaves` - 1 ever finer layers on top.
float CloudNoise(Vec2 point, int octaves);

} // namespace sidestreet::content

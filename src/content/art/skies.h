#pragma once

#include "engine/render/lighting.h"

namespace sidestreet::content {

/// The city's evening: a low sun in the south-west, clouds, a far skyline and warm haze.
Lighting GoldenHour();

/// Soft boxes in a dark room, which flatter paint: for the workshop and for icons.
Lighting StudioLight();

} // namespace sidestreet::content

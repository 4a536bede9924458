#pragma once

#include <optional>

#include "engine/core/math.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// A place on a car's paint.
struct BodyPoint {
    Vec2 pixelUV;  // its texture coordinate
    Vec3 position; // in the world
    Vec3 normal;
};

/// The painted point whose texture coordinate is nearest to `uv`; none on a car without paint.
std::optional<BodyPoint> FindBodyPoint(const Car& car, Vec2 uv);

/// Where a ray first meets a car that has its mesh colliders on, if that is on its paint.
std::optional<BodyPoint> CastOntoBody(Vec3 origin, Vec3 direction);

} // namespace sidestreet

#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// A place on a car's paint.
struct BodyPoint {
    Vec2 pixelUV;  // its texture coordinate
    Vec3 position; // in the world
    Vec3 normal;
    std::string object; // the name of the body part that it lies on
};

/// The painted point whose texture coordinate is nearest to `uv`; none on a car without paint.
std::optional<BodyPoint> FindBodyPoint(const Car& car, Vec2 uv);

/// Where a ray first meets a car that has its mesh colliders on, if that is on its paint. `met`, when given, is told
/// the name of the first thing in the ray's way, and left empty when there is none.
std::optional<BodyPoint> CastOntoBody(Vec3 origin, Vec3 direction, std::string* met = nullptr);

} // namespace sidestreet

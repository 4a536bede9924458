#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace sidestreet {

/// The colour seen in a unit direction.
using Surroundings = std::function<Vec3(Vec3 direction)>;

/// Where a texel of `Lighting::sky` lies: u is the compass bearing from +z round to +x, and v climbs from the horizon
/// to straight up, slowly at first, because nearly all that a driver sees of the sky is its lowest third.
Vec3 SkyDirection(Vec2 uv);
Vec2 SkyUv(Vec3 direction);
/// The unit dome that carries the sky.
const MeshRef& SkyDome();

Bitmap PaintSky(int width, int height, const Surroundings& surroundings);
/// The picture for `Lighting::reflections`: every direction on one disc, as on a mirror ball seen from above.
Bitmap PaintReflections(int size, const Surroundings& surroundings);

} // namespace sidestreet

#pragma once

#include "content/city/scenery/scenery.h"
#include "engine/render/lighting.h"

namespace sidestreet::content::city {

/// The scenery's sun shadows and the dimness at the foot of its walls. They are worked out when first drawn, so
/// `scenery` must outlive the map.
ShadeMap BakeShade(const Scenery& scenery, Vec3 to_sun);

} // namespace sidestreet::content::city

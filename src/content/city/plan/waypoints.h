#pragma once

#include <vector>

#include "content/city/plan/polyline.h"

namespace sidestreet::content::city {

/// What the bots aim at along the middle of a course, up to its finish line.
std::vector<Vec3> PlaceWaypoints(const Polyline& course, bool circuit);

} // namespace sidestreet::content::city

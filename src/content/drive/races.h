#pragma once

#include "content/city/layout.h"
#include "game/drive/race/race.h"

namespace sidestreet::content {

/// A hidden root with the course's grid, gates, guide line and waypoints.
Race& AddRace(const Course& course);

} // namespace sidestreet::content

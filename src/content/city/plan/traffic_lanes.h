#pragma once

#include <vector>

#include "content/city/layout.h"
#include "content/city/plan/road_graph.h"

namespace sidestreet::content::city {

/// One lane on the right of every legal way, joined through each junction to all its exits but the way back.
std::vector<LanePoint> LayTrafficLanes(const RoadGraph& graph);

} // namespace sidestreet::content::city

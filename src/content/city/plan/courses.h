/*
 * Offers the city's race courses, laid out along a given road graph.
 */
#pragma once

#include <vector>

#include "content/city/layout.h"
#include "content/city/plan/road_graph.h"

namespace sidestreet::content::city {

std::vector<Course> LayCourses(const RoadGraph& graph);

} // namespace sidestreet::content::city

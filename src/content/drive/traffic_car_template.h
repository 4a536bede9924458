#pragma once

#include "content/cars/traffic_bodies.h"

namespace sidestreet::content {

/// Makes `root` a traffic car with that body.
void BuildTrafficCar(Node& root, TrafficBodyId body);

} // namespace sidestreet::content

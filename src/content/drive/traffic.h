#pragma once

#include "content/city/layout.h"
#include "game/traffic/traffic_controller.h"

namespace sidestreet::content {

/// The lanes, the pool of cars and the controller that keeps them around `camera`.
CarTraficSystem::TrafficController& AddTraffic(const CityLayout& city, Camera& camera);

} // namespace sidestreet::content

#pragma once

#include "engine/core/math.h"

namespace sidestreet {
class Node;
}

// The looks of the ambient cars. A car's origin lies on the road, midway between its axles.
namespace sidestreet::content {

enum class TrafficBodyId { Sedan, Compact, Crossover, Van, Taxi, Pickup };
inline constexpr int kTrafficBodyCount = 6;

/// The material of the body's renderer whose "MainColor" is the paint.
inline constexpr int kTrafficPaintMaterial = 0;

struct TrafficDimensions {
    float wheelbase = 0;    // m
    float track = 0;        // m
    float wheel_radius = 0; // m
    Vec3 collider_center{0};
    Vec3 collider_size{0};
};

TrafficDimensions DimensionsOf(TrafficBodyId body);

/// Hangs "Body", which carries the renderer, and its shadow on `car`, and returns "Body".
Node& AddTrafficBody(Node& car, TrafficBodyId body);

/// Gives `wheel` a wheel's renderer, centred on the node and good for either side.
void AddTrafficWheel(Node& wheel, TrafficBodyId body);

} // namespace sidestreet::content

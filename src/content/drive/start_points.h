#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace sidestreet::content {

/// A child of `parent` with a child for each place on the ground, raised to where a car's origin stands.
inline Node& AddStartPoints(Node& parent, std::string name, const std::vector<Pose>& places) {
    constexpr float kRideHeight = 0.7f; // m
    Node& points = parent.AddChild(std::move(name));
    for (const Pose& place : places) points.AddChild("start", place.position + kUp * kRideHeight, place.rotation);
    return points;
}

} // namespace sidestreet::content

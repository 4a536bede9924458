#pragma once

namespace sidestreet {
class Node;
}

namespace sidestreet::content {

/// Of the road under a car that lies on its side or roof. The hull's own friction is low, so that it glances off
/// walls; against the road together they make the scrape of steel on asphalt.
inline constexpr float kRoadFriction = 5;

/// The heavy work behind `BuildCity`, done once. Any thread may call it.
void PrepareCity();

/// Hangs the scenery, its colliders and its light on `root`, which stands at the origin.
void BuildCity(Node& root);

} // namespace sidestreet::content

#pragma once

#include "engine/core/math.h"

namespace sidestreet {
class Node;
}

namespace sidestreet::content {

/// The road under the whole town: a slab `size` m across with its top at height 0, under the middle of `parent`,
/// which stands at the origin. A car that lies on its side or roof scrapes to a stop on it.
Node& AddGround(Node& parent, Vec2 size);

/// The heavy work behind `BuildCity`, done once. Any thread may call it.
void PrepareCity();

/// Hangs the scenery, its colliders and its light on `root`, which stands at the origin.
void BuildCity(Node& root);

} // namespace sidestreet::content

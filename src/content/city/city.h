#pragma once

namespace sidestreet {
class Node;
}

namespace sidestreet::content {

/// The heavy work behind `BuildCity`, done once. Any thread may call it.
void PrepareCity();

/// Hangs the scenery, its colliders and its light on `root`, which stands at the origin.
void BuildCity(Node& root);

} // namespace sidestreet::content

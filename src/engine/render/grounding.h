#pragma once

#include "engine/core/math.h"

namespace sidestreet {

class Node;

/// Where something that lies on the ground beneath a node is drawn.
struct Grounding {
    Grounding(const Node& node, float ground_height);

    Mat4 transform; // the node's heading and scale, level, and just clear of the ground
    float opacity;  // falls as the node rises
};

} // namespace sidestreet

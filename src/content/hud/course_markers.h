#pragma once

#include "content/city/layout.h"

namespace sidestreet {
class Node;
}

namespace sidestreet::content {

/// An arch over the road at a checkpoint's node, or a chequered banner under the finish's gantry. Neither is solid.
void AddGate(Node& checkpoint, const CourseCheckpoint& place, bool finish);

/// Chevrons on the road along the whole course, under a node that stands at the origin.
void AddGuideLine(Node& parent, const Course& course);

} // namespace sidestreet::content

#pragma once

namespace sidestreet {
class Node;
}

namespace sidestreet::content {

/// Builds the workshop under `root`, which stands at the origin: its light, the room with its props, and colliders for
/// the floor (at y = 0), walls and ceiling. 7.5 m round the origin stay clear for the car and the camera.
/// The feature wall is at -z, so the best first view looks at the front of a car that faces +z.
void BuildWorkshop(Node& root);

} // namespace sidestreet::content

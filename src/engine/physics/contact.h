#pragma once

#include "engine/core/math.h"

namespace sidestreet {

class Collider;

/// Two colliders have just begun to touch. Told to the components on the collider's node and on its body's node.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;             // world, where they press hardest
    Vec3 normal;            // from `other` toward `own`
    Vec3 relative_velocity; // m/s, of `other` as seen from `own`, before the impact
    Vec3 impulse;           // N s, received by `own` in this step
};

} // namespace sidestreet

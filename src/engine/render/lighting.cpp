/*
 * Turns the compass angle between a direction and the sun into a share: 1 toward it, 0.25 at right
 * angles or straight up, 0 opposite.
 */
#include "engine/render/lighting.h"

namespace sidestreet {

float Lighting::SunHazeShare(Vec3 direction) const {
    const Vec2 ahead{direction.x, direction.z}, sunward{to_sun.x, to_sun.z};
    const float lengths = glm::length(ahead) * glm::length(sunward);
    const float facing = lengths > 0.0f ? 0.5f + 0.5f * glm::dot(ahead, sunward) / lengths : 0.5f;
    return facing * facing;
}

} // namespace sidestreet

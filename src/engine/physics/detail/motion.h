#pragma once

#include "engine/core/math.h"

namespace sidestreet::physics {

/// How a body moves and how it answers an impulse, in world space.
struct Motion {
    float mass = 1;
    glm::mat3 inverse_inertia{0};
    Vec3 center; // of mass
    Vec3 velocity;
    Vec3 spin; // rad/s

    Vec3 VelocityAt(Vec3 point) const { return velocity + glm::cross(spin, point - center); }

    void Push(Vec3 impulse, Vec3 point) {
        velocity += impulse / mass;
        spin += inverse_inertia * glm::cross(point - center, impulse);
    }
};

} // namespace sidestreet::physics

#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// Casts the soft shadow of something that moves, which the scene's baked shade cannot hold, onto the ground.
class SunShadow : public Component {
public:
    static constexpr bool kCopyable = true;

    explicit SunShadow(std::vector<Vec3> corners) : corners(std::move(corners)) {}

    /// Of a convex stand-in for the shape. It turns with the node's heading, and its y counts from the ground.
    std::vector<Vec3> corners;
};

} // namespace sidestreet

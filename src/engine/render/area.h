#pragma once

#include "engine/core/math.h"

namespace sidestreet {

/// An upright rectangle of a picture or a texture, y up. The default is the whole of a texture.
struct Area {
    Vec2 min{0.0f, 0.0f};
    Vec2 max{1.0f, 1.0f};

    Vec2 Size() const { return max - min; }
    /// The point `share` of the way from `min` to `max` on each axis.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Area Grown(float margin) const { return {min - margin, max + margin}; }
    /// The part that lies inside `other`.
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

} // namespace sidestreet

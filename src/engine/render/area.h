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
    bool operator==(const Area&) const = default;
};

} // namespace sidestreet

#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sidestreet {

class Frustum;

/// A scene's buildings, as far as they hide things: whatever lies wholly behind them is not drawn.
class Occluders : public Component {
public:
    struct Prism {
        std::vector<Vec2> outline; // anticlockwise with x to the right and z up
        Bounds bounds;
    };

    /// Something solid from the ground up to `height`, on a world (x, z) outline in either order.
    void Add(std::vector<Vec2> outline, float height);
    const std::vector<Prism>& Prisms() const { return prisms_; }

private:
    std::vector<Prism> prisms_;
};

/// The roofline round an eye: for each bearing, how steeply one must look up to see past what stands within a distance.
class Horizon {
public:
    /// Without `occluders` it hides nothing.
    void Trace(const Occluders* occluders, Vec3 eye, const Frustum& frustum);
    bool Hides(const Bounds& box) const;

private:
    void AddWall(Vec2 from, Vec2 to, float rise);

    Vec3 eye_;
    std::vector<float> slopes_; // by ring of distance, then by bearing
};

} // namespace sidestreet

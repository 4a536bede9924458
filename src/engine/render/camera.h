#pragma once

#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// Looks along its node's z. The world is drawn through the main camera.
class Camera : public Component {
public:
    static constexpr bool kCopyable = true;

    /// The first camera that is switched on, or null.
    static Camera* Main();

    /// With the node's present pose and the screen's shape.
    View GetView() const;

    /// x and y from 0 to 1 across the screen, from its bottom left; z in metres ahead, negative behind.
    Vec3 ToViewport(Vec3 world) const;
    /// The same with x and y in pixels.
    Vec3 ToScreen(Vec3 world) const;
    /// Whether the box lies in or crosses the view; what stands in front of it does not count.
    bool Sees(const Bounds& box) const;

    float field_of_view = 60.0f; // degrees, vertical
    float near_plane = 0.3f;     // m
    float far_plane = 1000.0f;   // m

private:
    mutable std::optional<std::pair<View, Frustum>> frustum_;
};

} // namespace sidestreet

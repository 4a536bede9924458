/*
 * Finds the main camera and builds its view from the node's pose and the device's screen size.
 * Projection and visibility both start from that view; Sees() also keeps the last frustum and
 * rebuilds it when the view differs.
 */
#include "engine/render/camera.h"

#include "engine/core/device.h"
#include "engine/scene/world.h"

namespace sidestreet {

Camera* Camera::Main() {
    Camera* first = nullptr;
    World::ForEach<Camera>([&](Camera& camera) {
        if (!first && camera.enabled()) first = &camera;
    });
    return first;
}

View Camera::GetView() const {
    const Vec2 screen = Device::Current().screen_size;
    return {node().position(), node().rotation(), field_of_view, screen.x / screen.y, near_plane, far_plane};
}

Vec3 Camera::ToViewport(Vec3 world) const {
    return GetView().ToViewport(world);
}

Vec3 Camera::ToScreen(Vec3 world) const {
    // On a 1920 x 1080 screen (0.5, 0.25) becomes (960, 270); z stays in metres.
    return ToViewport(world) * Vec3{Device::Current().screen_size, 1.0f};
}

bool Camera::Sees(const Bounds& box) const {
    // Traffic asks this of every car in every step, nearly always of an unchanged view.
    if (const View view = GetView(); !frustum_ || frustum_->first != view) frustum_.emplace(view, Frustum{view});
    return frustum_->second.Touches(box);
}

} // namespace sidestreet

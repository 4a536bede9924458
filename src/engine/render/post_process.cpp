#include "engine/render/post_process.h"

namespace sidestreet {

glm::ivec2 RenderSettings::WorldSize(glm::ivec2 window) const {
    float scale = render_scale;
    const float window_pixels = static_cast<float>(window.x) * static_cast<float>(window.y);
    if (world_pixels_at_most > 0 && window_pixels * scale * scale > static_cast<float>(world_pixels_at_most))
        scale = std::sqrt(static_cast<float>(world_pixels_at_most) / window_pixels);
    return glm::max(glm::ivec2{glm::round(Vec2{window} * scale)}, 1);
}

} // namespace sidestreet

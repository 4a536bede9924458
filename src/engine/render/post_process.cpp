/*
 * Rounds the scaled window size to whole pixels, at least 1 each way.
 */
#include "engine/render/post_process.h"

namespace sidestreet {

glm::ivec2 RenderSettings::WorldSize(glm::ivec2 window) const {
    return glm::max(glm::ivec2{glm::round(Vec2{window} * render_scale)}, 1);
}

} // namespace sidestreet

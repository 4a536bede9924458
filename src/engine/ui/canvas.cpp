/*
 * Relates canvas units to screen pixels by one factor for both axes.
 */
#include "engine/ui/canvas.h"

#include "engine/core/device.h"

namespace sidestreet::ui {

Vec2 Canvas::Size() const {
    return on_screen() ? Device::Current().screen_size / ScaleFactor() : fixed_size_;
}

float Canvas::ScaleFactor() const {
    if (!on_screen()) return 1;
    const Vec2 screen = glm::max(Device::Current().screen_size, 1.0f);
    // At 800 by 1000 pixels, min(1.39, 0.83) lets the width decide, and the canvas is 960 by 1200
    // units.
    return std::min(screen.y / kHeight, screen.x / kLeastWidth);
}

} // namespace sidestreet::ui

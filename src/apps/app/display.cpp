#include "apps/app/display.h"

#include "engine/engine.h"

namespace sidestreet {

void Display::Draw(Engine& engine) {
    const World::Interpolation between_steps(engine.clock.step_share());
    overlay_.Reset(engine.device.screen_size);
    engine.ui.Draw(overlay_);
    renderer.Draw(overlay_);
}

} // namespace sidestreet

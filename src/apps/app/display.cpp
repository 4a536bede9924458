/*
 * Looks in on the shader warm-up, if there is one, and then draws the UI into a list that the
 * renderer puts over the world.
 */
#include "apps/app/display.h"

#include "engine/engine.h"

namespace sidestreet {

Display::Display(const WindowOptions& options, bool warm_up) : window(options), renderer(window) {
    if (warm_up) warm_up_.emplace(renderer.Model());
}

void Display::AwaitWarmUp() {
    if (warm_up_) warm_up_->Await();
}

void Display::Draw(Engine& engine) {
    if (warm_up_) warm_up_->Poll();
    // Named, so that it lasts until both draws below are done.
    const World::Interpolation between_steps(engine.clock.step_share());
    overlay_.Reset(engine.device.screen_size);
    engine.ui.Draw(overlay_);
    renderer.Draw(overlay_);
}

} // namespace sidestreet

#include "apps/app/display.h"

#include <malloc.h>

#include "engine/engine.h"

namespace sidestreet {

Display::Display(const WindowOptions& options) : window(options), renderer(window) {
#ifdef __GLIBC__
    // Left to itself the allocator learns from freed pictures to keep blocks of their size, tens of megabytes in all.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
#endif
}

void Display::Draw(Engine& engine) {
    const World::Interpolation between_steps(engine.clock.step_share());
    overlay_.Reset(engine.device.screen_size);
    engine.ui.Draw(overlay_);
    renderer.Draw(overlay_);
}

} // namespace sidestreet

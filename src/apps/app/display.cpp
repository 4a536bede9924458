#include "apps/app/display.h"

#include <malloc.h>

#include "engine/engine.h"

namespace sidestreet {

namespace {

// Left to itself, glibc's allocator keeps much of what painting a scene's art and compiling its shaders has freed:
// tens of megabytes, and more with every change of scene.
#ifdef __GLIBC__
void KeepPicturesOffTheHeap() {
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 48 * 1024 * 1024); // a software rasteriser frees some ten of them after every frame
}
void ReturnFreedMemory() {
    malloc_trim(0);
}
#else
void KeepPicturesOffTheHeap() {}
void ReturnFreedMemory() {}
#endif

} // namespace

Display::Display(const WindowOptions& options) : window(options), renderer(window) {
    KeepPicturesOffTheHeap();
}

void Display::Draw(Engine& engine) {
    const World::Interpolation between_steps(engine.clock.step_share());
    overlay_.Reset(engine.device.screen_size);
    engine.ui.Draw(overlay_);
    renderer.Draw(overlay_);
    if (scene_ != World::SceneName()) {
        scene_ = World::SceneName();
        ReturnFreedMemory();
    }
}

} // namespace sidestreet

#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace sidestreet {

class Engine;

/// Where the game is seen: a window, real or in memory, and the renderer that fills it.
class Display {
public:
    explicit Display(const WindowOptions& options) : window(options), renderer(window) {}

    /// Draws the world and the UI as they stand between the last two steps.
    void Draw(Engine& engine);

    Window window;
    Renderer renderer;

private:
    DrawList overlay_;
};

} // namespace sidestreet

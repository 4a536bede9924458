#pragma once

#include <optional>

#include "apps/app/warm_up_process.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace sidestreet {

class Engine;

/// Where the game is seen: a window, real or in memory, and the renderer that fills it.
class Display {
public:
    /// With `warm_up`, `sidestreet-shaders` from the program's own folder starts translating the shaders of the way
    /// from the launch screen to the city, where it can.
    Display(const WindowOptions& options, bool warm_up);
    /// Returns once the warm-up has ended.
    void AwaitWarmUp();

    /// Draws the world and the UI as they stand between the last two steps.
    void Draw(Engine& engine);

    Window window;
    Renderer renderer;

private:
    DrawList overlay_;
    std::optional<WarmUpProcess> warm_up_;
};

} // namespace sidestreet

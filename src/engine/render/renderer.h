#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_stats.h"

namespace sidestreet {

class DrawList;
class Window;

/// Draws frames into a window, which must outlive it. It reads the world and never changes it.
class Renderer {
public:
    explicit Renderer(Window& window);
    ~Renderer();

    /// The world through its main camera, by the active `RenderSettings`, and then `overlay` at full size.
    /// Nodes are drawn where they stand, so call it within a `World::Interpolation`.
    void Draw(const DrawList& overlay);
    /// Returns once the picture is complete.
    void Finish();
    /// The picture last drawn. Read it before the window presents it.
    Bitmap ReadPixels();
    DrawStats Stats() const;

private:
    struct Passes;

    Window& window_;
    std::unique_ptr<Passes> passes_;
};

} // namespace sidestreet

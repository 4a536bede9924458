#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_stats.h"
#include "engine/render/driver_model.h"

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

    /// What a context must be like to translate shaders for this one.
    DriverModel Model() const;
    /// From now on, adds a line to `lines` for each kind of draw not seen before. Null stops.
    void RecordDraws(std::vector<std::string>* lines);

private:
    struct Passes;

    Window& window_;
    std::unique_ptr<Passes> passes_;
};

} // namespace sidestreet

#pragma once

namespace sidestreet {

/// The work that one frame handed to the graphics driver.
struct DrawStats {
    int triangles = 0;
    int draws = 0;
    int world_pixels = 0; // of the picture the world was drawn into, before it was stretched over the window
};

} // namespace sidestreet

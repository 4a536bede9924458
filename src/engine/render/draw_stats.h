#pragma once

namespace sidestreet {

/// The work that one frame handed to the graphics driver.
struct DrawStats {
    int triangles = 0;
    int draws = 0;
};

} // namespace sidestreet

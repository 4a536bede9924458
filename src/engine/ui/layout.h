#pragma once

#include "engine/ui/image.h"

namespace sidestreet::ui {

/// Lines up its node's shown children at their own sizes, at the end of every frame. A row anchors them at its left
/// edge and a column at its top, so their anchored positions count from there.
class Layout : public Component {
public:
    static constexpr bool kCopyable = true;

    /// For a caller that needs the result before the frame's end.
    void Apply();

    Axis axis = Axis::kHorizontal;
    float spacing = 0;
    float padding = 0; // before the first child and after the last
    float align = 0;   // where they stand when there is room to spare: 0 at the start, 0.5 centred, 1 at the end
    int per_line = 0;  // above 0, a grid: a new row or column starts after this many children
    bool fit = false;  // resize the node to hold them: along the axis, or across it for a grid
};

} // namespace sidestreet::ui

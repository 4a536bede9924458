#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/ui/graphic.h"

namespace sidestreet::ui {

/// A line through points in its node's own coordinates. The node's scale moves the points and leaves the width alone.
class Polyline : public Graphic {
public:
    static constexpr bool kCopyable = true;

    void Draw(Brush& brush) const override;

    std::vector<Vec2> points;
    float width = 3; // canvas units
    Color color;
};

} // namespace sidestreet::ui

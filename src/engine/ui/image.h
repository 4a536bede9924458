#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace sidestreet::ui {

enum class Axis { kHorizontal, kVertical };

/// The outline of an Image that has no sprite, drawn sharp at any scale. Lengths are canvas units.
struct Shape {
    float radius = 0;  // of the corners; half the shorter side or more makes a pill or a disc
    float outline = 0; // above 0, only a border this thick is drawn
    float blur = 0;    // the edge fades out over this much to either side: shadows and glows
    float slant = 0;   // units to the right per unit up; sprites take it too
};

/// A sprite, or a plain shape, filling its rectangle.
class Image : public Graphic {
public:
    static constexpr bool kCopyable = true;
    enum class Fill { kHorizontal, kVertical, kRadial };

    void Draw(Brush& brush) const override;

    Sprite sprite;
    Shape shape;
    Color color;
    bool keep_aspect = false; // fit the sprite inside the rectangle, and draw nothing without one

    /// When set, the colour runs from `color` at the left or bottom to this at the right or top.
    std::optional<Color> gradient;
    Axis gradient_axis = Axis::kHorizontal;

    /// The share that is drawn: from the left, from the bottom, or round the centre.
    float fill_amount = 1;
    Fill fill = Fill::kHorizontal;
    float fill_start = 0;    // degrees anticlockwise from straight up
    float fill_sweep = -360; // degrees covered when full; negative is clockwise
};

} // namespace sidestreet::ui

/*
 * Converts the points to pixels before the line is widened, so an uneven node scale cannot make
 * the stroke lopsided.
 */
#include "engine/ui/polyline.h"

#include "engine/ui/brush.h"

namespace sidestreet::ui {

void Polyline::Draw(Brush& brush) const {
    std::vector<Vec2> pixels;
    pixels.reserve(points.size());
    for (const Vec2& point : points) pixels.push_back(brush.to_screen()(point));
    brush.list().AddLine(pixels, width * brush.canvas_scale(), brush.Ink(color).ToColor());
}

} // namespace sidestreet::ui

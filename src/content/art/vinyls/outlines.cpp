/*
 * Supplies outlines and repeat helpers for the vinyl designs. The outline functions leave filling
 * to the caller and undo any transform they set, while the helpers run a drawing callback under a
 * mirrored or turned transform.
 */
#include "content/art/vinyls/designs.h"

namespace sidestreet::content::vinyls {

Painter& RegularPolygon(Painter& painter, Vec2 center, int corners, float radius, float inner) {
    // A star alternates outer and inner points: 5 corners make 10 points 36 degrees apart, the odd
    // ones at `inner`.
    const int count = inner > 0 ? corners * 2 : corners;
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * kPi * i / count;
        points.push_back(center + Vec2{std::sin(angle), -std::cos(angle)} * (inner > 0 && i % 2 ? inner : radius));
    }
    return painter.Polygon(points);
}

Painter& Bolt(Painter& painter, Vec2 center, float reach) {
    painter.Save().Translate(center).Scale(Vec2{reach / 100});
    return painter.Polygon({{34, -100}, {-56, 14}, {-8, 14}, {-34, 100}, {56, -22}, {8, -22}}).Restore();
}

Painter& Shield(Painter& painter, float reach) {
    // Runs down the right side and up the left with mirrored points, so a change to one half needs
    // its twin.
    painter.Save().Scale(Vec2{reach / 100}).MoveTo({0, -100}).CurveTo({30, -82}, {55, -78}, {82, -78});
    painter.CurveTo({86, 20}, {60, 68}, {0, 100}).CurveTo({-60, 68}, {-86, 20}, {-82, -78});
    return painter.CurveTo({-55, -78}, {-30, -82}, {0, -100}).Close().Restore();
}

Painter& Sliver(Painter& painter, Vec2 from, Vec2 to, float bend, float width) {
    // A curve strays three quarters of the way to its control points.
    const Vec2 side = Normalized(Vec2{to.y - from.y, from.x - to.x}) / 0.75f;
    // `from` and `to` must differ, or there is no sideways direction. With bend 10 and width 4,
    // the controls sit 16 and 10.7 out, and the edges pass at 12 and 8.
    const Vec2 near = Lerp(from, to, 1 / 3.0f), far = Lerp(from, to, 2 / 3.0f);
    const Vec2 outer = side * (bend + width / 2), inner = side * (bend - width / 2);
    return painter.MoveTo(from).CurveTo(near + outer, far + outer, to).CurveTo(far + inner, near + inner, from).Close();
}

void Mirrored(Painter& painter, const std::function<void()>& draw) {
    // The first run has no Save of its own, so `draw` must restore any transform it changes.
    draw();
    painter.Save().Scale({-1, 1});
    draw();
    painter.Restore();
}

void Around(Painter& painter, int count, const std::function<void()>& draw) {
    for (int i = 0; i < count; ++i) {
        // Saving each turn keeps the angles from adding up; the first is unturned.
        painter.Save().Rotate(360.0f * i / count);
        draw();
        painter.Restore();
    }
}

} // namespace sidestreet::content::vinyls

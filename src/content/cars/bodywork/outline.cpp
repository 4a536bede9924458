/*
 * Builds and reshapes the flat polygons from which markings and openings are made. An outline is a
 * list of corners whose last one joins the first without being repeated, except after Closed,
 * which turns it into a path for lines. LeftOf is the basis of the clipping: KeepLeftOf cuts along
 * one line with it, and Inset repeats that cut for every edge.
 */
#include "content/cars/bodywork/outline.h"

#include <algorithm>
#include <cmath>

namespace sidestreet::content::bodywork {

Outline Rectangle(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Outline Oval(Vec2 center, Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts flat sides, not corners, at the right and, for an even count, at the
        // left: four sides give an upright square with corners at 45 degrees.
        const float angle = (i + 0.5f) * 2.0f * kPi / sides;
        outline.push_back(center + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

Outline Disc(float x, float y, float radius, int sides) {
    return Oval({x, y}, Vec2{radius}, sides);
}

Outline Centered(const Outline& half) {
    Outline outline = half;
    // Walking back along the half keeps the corners in order round the shape. Points exactly on
    // the axis are not doubled: (0.5, 1), (0, 2) gains only (-0.5, 1).
    for (auto point = half.rbegin(); point != half.rend(); ++point) {
        if (point->x != 0.0f) outline.emplace_back(-point->x, point->y);
    }
    return outline;
}

Outline Rounded(const Outline& outline, float reach, int steps) {
    Outline rounded;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const auto toward = [&](Vec2 neighbour) {
            // The cap of 0.45 keeps the curves at both ends of a side from meeting: a reach of
            // 0.14 on a side of 0.2 shrinks to 0.09 and leaves 0.02 straight.
            return glm::mix(corner, neighbour, std::min(0.45f, reach / glm::distance(corner, neighbour)));
        };
        const Vec2 in = toward(outline[(i + count - 1) % count]);
        const Vec2 out = toward(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic curve from `in` to `out` that is drawn toward the corner. `steps` must
            // be at least 1.
            rounded.push_back(glm::mix(glm::mix(in, corner, t), glm::mix(corner, out, t), t));
        }
    }
    return rounded;
}

Outline Closed(Outline outline) {
    outline.push_back(outline.front());
    return outline;
}

Outline Shifted(Outline outline, Vec2 offset) {
    for (Vec2& point : outline) point += offset;
    return outline;
}

Outline Anticlockwise(Outline outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// The mean of the corners, not of the area, so closely set corners pull it their way. The outline
// must not be empty.
Vec2 CenterOf(const Outline& outline) {
    Vec2 sum{0.0f};
    for (const Vec2& point : outline) sum += point;
    return sum / static_cast<float>(outline.size());
}

// A signed distance, positive on the left: from (0, 0) to (2, 0), the point (1, 3) gives 3. `from`
// and `to` must differ.
float LeftOf(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = glm::normalize(to - from);
    return along.x * (point.y - from.y) - along.y * (point.x - from.x);
}

Outline KeepLeftOf(const Outline& outline, Vec2 from, Vec2 to) {
    constexpr float kSamePoint = 1e-3f;
    Outline kept;
    const auto keep = [&](Vec2 point) {
        // The first point is checked as well as the last, because the result closes on itself.
        if (kept.empty() || std::min(glm::distance(point, kept.back()), glm::distance(point, kept[0])) > kSamePoint) {
            kept.push_back(point);
        }
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const float side_a = LeftOf(from, to, a), side_b = LeftOf(from, to, b);
        if (side_a >= 0) keep(a);
        // Sides of 1 and -3 put the cut a quarter of the way from a to b. The divisor cannot be
        // zero, as just one of the two is negative.
        if ((side_a >= 0) != (side_b >= 0)) keep(glm::mix(a, b, side_a / (side_a - side_b)));
    }
    return kept;
}

Outline Inset(const Outline& outline, float distance) {
    const Outline edges = Anticlockwise(outline);
    Outline inset = edges;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Vec2 a = edges[i], b = edges[(i + 1) % edges.size()];
        const Vec2 along = glm::normalize(b - a);
        const Vec2 inward = Vec2{-along.y, along.x} * distance;
        inset = KeepLeftOf(inset, a + inward, b + inward);
    }
    return inset;
}

} // namespace sidestreet::content::bodywork

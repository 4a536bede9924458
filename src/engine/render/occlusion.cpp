/*
 * Decides what buildings hide from an eye, with a table of slopes by distance ring and bearing.
 * Trace must run first for each eye: it has AddWall enter the walls that face the eye, then
 * carries each ring's slopes outward. Hides looks up the ring of a box and calls it hidden only if
 * every bearing it covers is blocked above its top. Roundings lean toward drawing: walls count as
 * farther, boxes as nearer and wider.
 */
#include "engine/render/occlusion.h"

#include "engine/render/view.h"

namespace sidestreet {
namespace {

constexpr int kBearings = 1024;
constexpr int kRings = 40;
constexpr float kFirstRing = 4.0f; // m
// Ring r begins at 4 * 2^(r / 5) m: ring 5 at 8 m, the last at about 890 m.
constexpr float kRingsPerDoubling = 5.0f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// From 0 to `kBearings`, clockwise from -x. It measures round a diamond, not a circle, and so needs no arc tangent.
float BearingOf(Vec2 direction) {
    // (-1, 0) gives 0, (0, 1) 256, (1, 0) 512 and (0, -1) 768.
    const float across = direction.x / (std::abs(direction.x) + std::abs(direction.y));
    return (direction.y >= 0.0f ? 1.0f + across : 3.0f - across) * (kBearings / 4);
}

// Undoes BearingOf. The result is not of unit length: 128 gives (-0.5, 0.5).
Vec2 DirectionOf(int bearing) {
    const float turn = static_cast<float>(bearing) / (kBearings / 4);
    const float across = turn < 2.0f ? turn - 1.0f : 3.0f - turn;
    return {across, (turn < 2.0f ? 1.0f : -1.0f) * (1.0f - std::abs(across))};
}

float RingOf(float distance) {
    return std::log2(std::max(distance / kFirstRing, 1.0f)) * kRingsPerDoubling;
}

} // namespace

void Occluders::Add(std::vector<Vec2> outline, float height) {
    Bounds bounds;
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
        for (const float y : {0.0f, height}) bounds.Include(Vec3{outline[i].x, y, outline[i].y});
    }
    // AddWall tells near walls from far ones by this order.
    if (area < 0.0f) std::ranges::reverse(outline);
    prisms_.push_back({std::move(outline), bounds});
}

void Horizon::Trace(const Occluders* occluders, Vec3 eye, const Frustum& frustum) {
    eye_ = eye;
    // An empty table means that nothing is hidden.
    slopes_.assign(occluders && IsFinite(eye) && eye.y > 0.0f ? kRings * kBearings : 0, 0.0f);
    if (slopes_.empty()) return;
    const Vec2 origin{eye.x, eye.z};
    for (const auto& [outline, bounds] : occluders->Prisms()) {
        if (bounds.max.y <= eye.y || !frustum.Touches(bounds)) continue;
        for (std::size_t i = 0; i < outline.size(); ++i)
            AddWall(outline[i] - origin, outline[(i + 1) % outline.size()] - origin, bounds.max.y - eye.y);
    }
    // Goes from near to far, so that each ring ends up with the steepest slope of all walls up to
    // it.
    for (std::size_t i = kBearings; i < slopes_.size(); ++i) slopes_[i] = std::max(slopes_[i], slopes_[i - kBearings]);
}

void Horizon::AddWall(Vec2 from, Vec2 to, float rise) {
    // Negative when the wall passes clockwise before the eye, as near walls do. From inside a
    // building all its walls are positive, so it hides nothing.
    const float facing = Cross(from, to);
    if (facing > -1e-3f) return; // seen from behind, or edge on
    const float first = BearingOf(from), last = BearingOf(to);
    const int end = static_cast<int>(last < first ? last + kBearings : last);
    if (end - first > kBearings / 2) return; // so nearly edge on that rounding swapped its ends
    for (int step = static_cast<int>(std::ceil(first)); step <= end; ++step) {
        const int bearing = step % kBearings;
        const Vec2 direction = DirectionOf(bearing);
        // Where the ray meets the wall's line. A wall from (-5, 10) to (5, 10) has facing -100; at
        // bearing 256 that gives -100 / -10 = 10 m, which goes into ring 7, beginning at 10.6 m.
        const float distance = glm::length(direction) * facing / Cross(direction, to - from);
        if (const float ring = std::ceil(RingOf(distance)); distance > 0.0f && ring < kRings) {
            float& slope = slopes_[static_cast<int>(ring) * kBearings + bearing];
            slope = std::max(slope, rise / distance);
        }
    }
}

bool Horizon::Hides(const Bounds& box) const {
    if (slopes_.empty()) return false;
    const Vec2 low{box.min.x - eye_.x, box.min.z - eye_.z}, high{box.max.x - eye_.x, box.max.z - eye_.z};
    // To the nearest point of the box, or 0 when the eye is above or within it.
    const float distance = glm::length(glm::clamp(Vec2{}, low, high));
    if (!(distance > kFirstRing) || !IsFinite(box.size())) return false;

    const float middle = BearingOf(low + high);
    float first = middle, last = middle;
    for (const Vec2& corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
        const float turn = BearingOf(corner) - middle;
        // Takes the short way round, so that a box across -x keeps one unbroken range: with middle
        // 1020, a corner at 10 becomes 1034.
        const float bearing = middle + turn - kBearings * std::round(turn / kBearings);
        first = std::min(first, bearing);
        last = std::max(last, bearing);
    }

    // The highest point at the nearest distance: no part of the box looks steeper.
    const float slope = std::max(box.max.y - eye_.y, 0.0f) / distance;
    const float* ring = &slopes_[static_cast<int>(std::min(RingOf(distance), kRings - 1.0f)) * kBearings];
    // Adding a full turn keeps the numbers positive, so that the casts round down.
    for (int step = static_cast<int>(first + kBearings), end = static_cast<int>(last + kBearings) + 1; step <= end;
         ++step) {
        if (ring[step % kBearings] <= slope) return false;
    }
    return true;
}

} // namespace sidestreet

/*
 * Stores tyre marks in a ring, each linked to the one before it by an index that keeps counting
 * up.
 */
#include "engine/render/skid_marks.h"

#include <algorithm>

namespace sidestreet {
namespace {

constexpr float kShortestSegment = 0.35f; // m
constexpr float kLongestSegment = 5.0f;   // m; a longer jump is a teleport

float OpacityOf(float intensity) {
    // 0.02 gives 0.45, and from 0.06 on it stays at 0.85.
    return intensity > 0.0f ? std::min(0.25f + intensity * 10.0f, 0.85f) : 0.25f;
}

} // namespace

int SkidMarks::AddSkidMark(Vec3 point, Vec3 normal, float intensity, int previous) {
    Mark mark{point, normal, Vec3{0.0f}, 0.0f, -1};
    // A `previous` that is -1 or already overwritten starts a new strip.
    if (previous >= FirstIndex() && previous < EndIndex()) {
        Mark& last = marks_[previous % kCapacity];
        const Vec3 across = glm::cross(point - last.position, normal);
        const float length = glm::length(across);
        if (length < kShortestSegment) return previous;
        if (length < kLongestSegment) {
            mark = {point, normal, across * (width * 0.5f / length), OpacityOf(intensity), previous};
            // A strip's first mark has no direction until the second one lends it its width.
            if (last.previous < 0) last.half_width = mark.half_width;
        }
    }
    if (marks_.size() < kCapacity)
        marks_.push_back(mark);
    else
        marks_[count_ % kCapacity] = mark;
    return count_++;
}

} // namespace sidestreet

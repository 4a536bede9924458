/*
 * Turns a camera's pose and lens into a clip matrix, maps points between the world and the
 * picture, and tests boxes against six planes taken from that same matrix.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace sidestreet {
namespace {

/// Half the picture's width and height one metre ahead.
Vec2 HalfSize(const View& view) {
    return Vec2{view.aspect, 1.0f} * std::tan(glm::radians(view.field_of_view) * 0.5f);
}

} // namespace

View View::Looking(Vec3 eye, Vec3 target, float field_of_view, float aspect) {
    return {.position = eye, .rotation = LookRotation(target - eye), .field_of_view = field_of_view, .aspect = aspect};
}

Mat4 View::WorldToClip() const {
    return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_plane, far_plane) *
           glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 View::ToViewport(Vec3 world) const {
    const Vec3 local = glm::conjugate(rotation) * (world - position);
    // Keeps the sign but holds the size to at least 1e-6, so a point level with the eye does not
    // divide by zero.
    const float depth = std::copysign(std::max(std::abs(local.z), 1e-6f), local.z);
    return {Vec2{local} / (HalfSize(*this) * depth) * 0.5f + 0.5f, local.z};
}

Vec3 View::DirectionThrough(Vec2 viewport) const {
    return rotation * glm::normalize(Vec3{(viewport * 2.0f - 1.0f) * HalfSize(*this), 1.0f});
}

Frustum::Frustum(const View& view) {
    // Clip x is `rows[0]` dotted with the point and w is `rows[3]`. Inside means -w <= x <= w, so
    // w + x and w - x must both be at least 0; z has the same range here.
    const Mat4 rows = glm::transpose(view.WorldToClip());
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = box.center(), half = box.size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // The last term is how far the box reaches along the plane's normal.
        return glm::dot(Vec3{plane}, center) + plane.w + glm::dot(glm::abs(Vec3{plane}), half) >= 0.0f;
    });
}

} // namespace sidestreet

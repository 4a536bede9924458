#pragma once

#include <array>

#include "engine/core/math.h"

namespace sidestreet {

/// What a camera sees at one moment. It looks along its own z, with y up.
struct View {
    Vec3 position{0.0f};
    Quat rotation{};
    float field_of_view = 60.0f; // degrees, vertical
    float aspect = 16.0f / 9.0f; // width over height
    float near_plane = 0.3f;     // m
    float far_plane = 1000.0f;   // m

    /// Level, from `eye` toward `target`.
    static View Looking(Vec3 eye, Vec3 target, float field_of_view, float aspect);

    Mat4 WorldToClip() const;
    /// x and y from 0 to 1 across the picture, from its bottom left; z in metres ahead, negative behind.
    Vec3 ToViewport(Vec3 world) const;
    /// The unit direction through a point of the viewport.
    Vec3 DirectionThrough(Vec2 viewport) const;
    /// To the box's nearest point.
    float DistanceTo(const Bounds& box) const {
        return glm::distance(position, glm::clamp(position, box.min, box.max));
    }
    bool operator==(const View&) const = default;
};

class Frustum {
public:
    explicit Frustum(const View& view);

    /// False only when the box lies wholly outside one of the six planes.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

} // namespace sidestreet

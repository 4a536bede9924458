#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees.
// Vectors start as zero, rotations and matrices as identity.
namespace sidestreet {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat; // constructed as (w, x, y, z)
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

/// Moves `value` the share `rate` of the way to `target`.
template <class T>
constexpr void Ease(T& value, const std::type_identity_t<T>& target, float rate) {
    value = Lerp(value, target, rate);
}

/// Cuts toward zero. Unlike a cast it is defined everywhere: it saturates, and NaN gives 0.
int TruncateToInt(double value);
int SaturatingAdd(int a, int b);

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shorter turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// Unsigned; 0 when either vector has no length.
float Angle(Vec3 a, Vec3 b);
float Angle(Vec2 a, Vec2 b);
/// Positive when turning `from` about `axis` by the result gives `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
Vec3 ClampLength(Vec3 vector, float max_length);
Vec2 ClampLength(Vec2 vector, float max_length);
bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

/// Applied z (roll), then x (pitch, positive dips the nose), then y (yaw, positive turns right).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// Each angle in [0, 360), with the pitch within 90 of level.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Normalised linear blend, the short way round.
Quat Nlerp(Quat from, Quat to, float share);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// An axis-aligned box; starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool Contains(Vec3 point) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The smallest axis-aligned box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace sidestreet

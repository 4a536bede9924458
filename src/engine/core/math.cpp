/*
 * Does the arithmetic for vectors, angles, rotations and boxes, and gives inputs without a
 * direction a plain result such as zero or identity. A template each for normalising and
 * shortening serves the two- and three-component overloads, and the angle functions meet in
 * WrapAngle. Euler and EulerAngles are inverses that depend on the same order of turns, so a
 * change to one needs the matching change in the other. No state is kept between calls.
 */
#include "engine/core/math.h"

namespace sidestreet {
namespace {

constexpr float kShortest = 1e-5f;

template <class V>
V NormalizedOrZero(V vector) {
    const float length = glm::length(vector);
    // A NaN length fails the comparison too, so it also gives zero.
    return length > kShortest ? vector / length : V{0};
}

template <class V>
V Shortened(V vector, float max_length) {
    const float length = glm::length(vector);
    return length > max_length ? vector * (max_length / length) : vector;
}

} // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN must be caught first: std::clamp would pass it through, and casting it to int is
    // undefined. Both int limits are exact in a double.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly: 2147483647 + 1 becomes 2147483648, which is then
    // cut back to 2147483647.
    return TruncateToInt(static_cast<double>(a) + b);
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - std::floor(degrees / 360) * 360;
    // For -1e-9 the sum rounds to exactly 360, outside the range, so it becomes 0. NaN and
    // infinite input end here as well.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    // From 10 to 350 the wrapped turn is 340, which becomes -20; from 350 to 10 it is 20 and
    // stays.
    return turn > 180 ? turn - 360 : turn;
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp.
    return lengths < 1e-15f ? 0 : Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3(a, 0), Vec3(b, 0));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}
Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}
Vec3 ClampLength(Vec3 vector, float max_length) {
    return Shortened(vector, max_length);
}
Vec2 ClampLength(Vec2 vector, float max_length) {
    return Shortened(vector, max_length);
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}
bool IsFinite(Quat rotation) {
    return IsFinite(Vec3{rotation.x, rotation.y, rotation.z}) && std::isfinite(rotation.w);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    // The axis must have unit length, as glm::angleAxis does not normalise it.
    return degrees == 0 ? Quat{} : glm::angleAxis(Radians(degrees), axis);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    // The horizontal part of forward is never negative, which keeps the pitch from atan2 within 90
    // degrees of level.
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    Vec3 angles{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else { // Straight up or down, where yaw and roll are the same turn.
        // Yaw takes the whole turn and roll stays 0.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    return {WrapAngle(Degrees(angles.x)), WrapAngle(Degrees(angles.y)), WrapAngle(Degrees(angles.z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to forward here, so another axis stands in, chosen not to be nearly
    // parallel to z. Looking along (0, 1, 0) uses kForward and gives x = (-1, 0, 0).
    if (x == Vec3{}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat Nlerp(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same rotation; a negative dot product means the
    // negated one is nearer.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated columns stretches along the object's own axes, before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

void Bounds::Include(Vec3 point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    // An empty box holds the largest float as min and the lowest as max, so including one changes
    // nothing.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has no usable centre or size, and must stay empty.
    if (empty()) return {};
    const Vec3 middle = TransformPoint(matrix, center());
    // With absolute entries each axis adds its full extent: a cube of half-size 1 turned 45
    // degrees about y reaches 1.41 along x and z.
    const Vec3 reach =
        glm::mat3{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))} * size() * 0.5f;
    return {middle - reach, middle + reach};
}

} // namespace sidestreet

/*
 * Turns vectors and poses into Bullet's types and back, and chains, inverts and compares poses,
 * which carry no scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace sidestreet::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Bullet keeps w last, while `Quat` takes it first.
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

/// `inner`, which is given in the axes of `outer`, as seen from outside.
inline Pose Combine(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}
inline Pose Inverse(const Pose& pose) {
    // The conjugate is the inverse only for a unit rotation.
    const Quat back = glm::conjugate(pose.rotation);
    return {back * -pose.position, back};
}
inline bool Same(const Pose& a, const Pose& b) {
    // Exact, with no tolerance; q and -q differ here although they turn alike.
    return a.position == b.position && a.rotation == b.rotation;
}

} // namespace sidestreet::physics

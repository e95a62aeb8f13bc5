#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/base/math.h"

// Everything in namespace `physics` is private to this folder. Bullet's arithmetic has no
// handedness, so vectors pass to and fro unchanged.
namespace physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace physics

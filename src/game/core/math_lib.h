#pragma once

#include "engine/base/math.h"

namespace MathLib {

/// Clamped to the output's range; `outA` when the input's range is empty.
inline float Remap(float inA, float inB, float outA, float outB, float value) {
    return Lerp(outA, outB, InverseLerp(inA, inB, value));
}

/// In degrees above the level, of a direction of length 1.
inline float Elevation(Vec3 direction) {
    return Degrees(std::asin(std::clamp(direction.y, -1.0f, 1.0f)));
}

inline float Square(float value) {
    return value * value;
}

inline Vec3 ProjectPointOnPlane(Vec3 point, Vec3 planeOrigin, Vec3 planeNormal) {
    return planeOrigin + ProjectOnPlane(point - planeOrigin, planeNormal);
}

/// Into [0, 360).
inline float ClampAngle(float angle) {
    return Repeat(angle, 360);
}

/// Into (-180, 180].
inline float NormalizeAngle(float angle) {
    return DeltaAngle(0, angle);
}

/// To the nearer end of the arc from `min` to `max`, if it is outside it.
inline float ClampAngle(float angle, float min, float max) {
    const float middle = (min + max) / 2;
    return std::clamp(middle + DeltaAngle(middle, angle), min, max);
}

/// By at most `maxDegreesDelta`, the short way; in [0, 360).
inline float FixedTurn(float current, float target, float maxDegreesDelta) {
    return ClampAngle(current + MoveTowards(0, DeltaAngle(current, target), maxDegreesDelta));
}

template <class T>
T Damp(T a, T b, float lambda, float dt) {
    return LerpUnclamped(a, b, BlendFactor(lambda, dt));
}

}  // namespace MathLib

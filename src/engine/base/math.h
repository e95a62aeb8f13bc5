#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Metres, seconds and degrees. Left-handed: x right, y up, z forward.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
/// `a * b` turns by b first; `rotation * vector` turns the vector.
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// As a painter picks it (sRGB), 0..1, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// An axis-aligned box; empty until something is added to it.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    /// Wider by `by` on every side.
    Bounds Grown(float by) const { return {min - Vec3(by), max + Vec3(by)}; }
    void Add(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The box round this one after it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The short way from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// The share of a gap to close in `seconds`, so that smoothing is the same at any frame rate.
inline float BlendFactor(float sharpness, float seconds) {
    return 1 - std::exp(-sharpness * seconds);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
/// Spherical, the short way.
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);
/// Like every interpolation here, clamps `t` to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);

inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
/// Cross(up, forward) is right.
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
/// Without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// Zero for a vector shorter than 0.00001.
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 ClampLength(Vec2 v, float maxLength);
/// The part of `v` along `direction`, which may have any length; zero along nothing.
Vec3 Project(Vec3 v, Vec3 direction);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Turns the direction and blends the length; opposites turn about the vertical where they can.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// 0..180; 0 when either has no length.
float Angle(Vec3 a, Vec3 b);
/// Positive when `to` lies clockwise of `from`, looking down `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool IsFinite(Vec3 v);

/// Applied z, then x, then y. Positive x pitches down, positive y turns right.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`; never NaN.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
inline Quat Slerp(Quat from, Quat to, float t) {
    return Lerp(from, to, t);
}
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

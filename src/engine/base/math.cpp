/*
 * Computes with vectors, angles and rotations, keeping angles in degrees except around the
 * trigonometry. `Normalized` answers exactly kZero for a very short vector, and the rotation
 * builders compare against that to pick a fallback. Turns between two vectors take their amount
 * from `Angle` and their axis from `TurningAxis`.
 */
#include "engine/base/math.h"

namespace {

constexpr float kTiny = 1e-5f;

/// Some unit vector square to `direction`: the vertical if it can be.
Vec3 AnyPerpendicular(Vec3 direction) {
    // Next to nothing is left of the vertical when `direction` is itself vertical, so forward
    // stands in.
    const Vec3 up = ProjectOnPlane(kUp, direction);
    return Normalized(LengthSquared(up) > 1e-6f ? up : ProjectOnPlane(kForward, direction));
}

/// The axis of the shortest turn between two unit vectors.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    // Equal and opposite vectors both have a zero cross product. Opposite ones need some axis for
    // their half turn; for equal ones the angle is 0 and the axis does not matter.
    const Vec3 axis = Normalized(Cross(from, to));
    return axis == kZero ? AnyPerpendicular(from) : axis;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has infinite corners, whose middle would be NaN.
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the farthest any corner gets along each axis: half sizes (1, 2, 3)
    // turned 90 degrees about y become (3, 2, 1).
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped by 360 gives 360, which becomes 0. NaN
    // ends as 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, brought to -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t),
            LerpUnclamped(from.b, to.b, t), LerpUnclamped(from.a, to.a, t)};
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length < kTiny ? kZero : v / length;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Vec2(ClampLength(Vec3(v, 0), maxLength));
}

Vec3 Project(Vec3 v, Vec3 direction) {
    const float squared = LengthSquared(direction);
    return squared < 1e-14f ? kZero : direction * (Dot(v, direction) / squared);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative `maxStep`, which would otherwise divide by a zero
    // distance.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (start == kZero || end == kZero) return Lerp(from, to, t);
    const Quat turn = AngleAxis(Angle(start, end) * Clamp01(t), TurningAxis(start, end));
    return turn * start * Lerp(Length(from), Length(to), t);
}

float Angle(Vec3 a, Vec3 b) {
    if (Length(a) * Length(b) < 1e-15f) return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180, where an arc cosine loses
    // precision.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) *
           AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const auto [right, up, forward] =
        std::array{rotation * kRight, rotation * kUp, rotation * kForward};
    const float level = Length(Flat(forward));
    // Looking up by 30 degrees gives -30 here, which `wrapped` turns into 330.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {  // Straight up or down, yaw and roll are one and the same turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    // Rounding must not turn a level 0 into 359.9999.
    const auto wrapped = [](float angle) {
        return std::abs(angle) < 1e-6f ? 0 : Repeat(Degrees(angle), 360);
    };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // No right can be derived when `up` is zero or runs along `forward`.
    if (right == kZero) return FromToRotation(kForward, forward);
    // Up is derived afresh, since the one passed in need not be square to `forward`.
    return glm::normalize(glm::quat_cast(Mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == kZero || to == kZero) return kNoRotation;
    return AngleAxis(Angle(from, to), TurningAxis(from, to));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same turn; the absolute value picks the short way, so
    // 270 degrees measures as 90.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

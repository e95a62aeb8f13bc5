#pragma once

#include <optional>

#include "engine/base/math.h"

/// A convex solid, placed in the world. Capsules and cylinders stand along their own y.
struct Solid {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    static Solid Sphere(Vec3 center, float radius) {
        return {Kind::Sphere, center, kNoRotation, Vec3(radius)};
    }
    /// `height` includes both caps.
    static Solid Capsule(Vec3 center, Quat rotation, float radius, float height) {
        return {Kind::Capsule, center, rotation, {radius, std::max(height / 2, radius), radius}};
    }

    bool IsRound() const { return kind == Kind::Sphere || kind == Kind::Capsule; }
    /// Of anything but a box.
    float Radius() const { return halfSize.x; }
    /// From the centre of a round solid to the centre of its upper cap.
    Vec3 HalfSpine() const { return rotation * Vec3(0, halfSize.y - halfSize.x, 0); }
    Bounds GetBounds() const;
    float Volume() const;
    /// A capsule inside it, as long as will fit, and `thickness` (0..1) as thick.
    Solid Core(float thickness) const;

    Kind kind = Kind::Box;
    Vec3 center = kZero;
    Quat rotation = kNoRotation;
    Vec3 halfSize = kZero;  ///< Of the box round it, along its own axes.
};

/// How something stands to a solid's surface.
struct Separation {
    float distance;  ///< Negative by the depth of an overlap.
    Vec3 point;      ///< On the surface.
    Vec3 normal;     ///< Out of the surface.
};

Separation Separate(Vec3 point, const Solid& surface);
/// Where the two run side by side, answers the lower end of `round`.
Separation Separate(const Solid& round, const Solid& surface);
/// How far `round` goes along the unit `direction` before it touches, and where it does. One that
/// overlaps from the start touches at 0 unless it is on its way out.
std::optional<Separation> Sweep(Solid round, Vec3 direction, float maxDistance,
                                const Solid& surface);

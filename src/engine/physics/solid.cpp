/*
 * Measures how points and round solids stand to any convex solid, and how far a round one can move
 * before it touches. A query is turned into the surface's own space, answered there as a nearest
 * point, a normal and a signed distance, and turned back. Spheres and capsules are handled as a
 * point or a segment whose radius is taken off afterwards. Sweep repeats the same measurement from
 * ever closer positions.
 */
#include "engine/physics/solid.h"

namespace {

constexpr float kTiny = 1e-6f;

Separation FromOffset(Vec3 nearest, Vec3 offset, float length, float radius) {
    // A point on the spine itself has no direction out, so a fixed unit vector avoids dividing by
    // nearly zero.
    const Vec3 normal = length > kTiny ? offset / length : kRight;
    return {length - radius, nearest + normal * radius, normal};
}

Separation FromBox(Vec3 point, Vec3 half) {
    const Vec3 nearest{std::clamp(point.x, -half.x, half.x), std::clamp(point.y, -half.y, half.y),
                       std::clamp(point.z, -half.z, half.z)};
    const Vec3 offset = point - nearest;
    // Any length here means that the point is outside, because clamping leaves an inner point
    // where it is.
    if (const float length = Length(offset); length > kTiny) {
        return FromOffset(nearest, offset, length, 0);
    }
    // Inside, each component is minus the depth below that pair of faces, and the largest is the
    // nearest way out. For half sizes of 1 and the point (0.2, 0.9, 0) they are -0.8, -0.1 and -1,
    // so it leaves through the top: distance -0.1, at (0.2, 1, 0). Ties go to y, then x.
    const Vec3 beyond = glm::abs(point) - half;
    const int axis = beyond.y >= std::max(beyond.x, beyond.z) ? 1 : beyond.x >= beyond.z ? 0 : 2;
    Vec3 normal = kZero;
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return {beyond[axis], point - normal * beyond[axis], normal};
}

/// Cut through its axis and the point, a cylinder is a rectangle.
Separation FromCylinder(Vec3 point, Vec3 half) {
    const float reach = Length(Flat(point));
    const Vec3 outward = reach > kTiny ? Flat(point) / reach : kRight;
    // The endless z keeps the box from ever answering with a face that the cylinder lacks. With
    // radius 1 and half height 2, the point (3, 0, 4) has a reach of 5 and a distance of 4.
    const Separation cut = FromBox({reach, point.y, 0}, {half.x, half.y, kInfinity});
    return {cut.distance, outward * cut.point.x + kUp * cut.point.y,
            outward * cut.normal.x + kUp * cut.normal.y};
}

/// All in the solid's own space.
Separation FromSurface(Vec3 point, const Solid& surface) {
    if (surface.kind == Solid::Kind::Box) return FromBox(point, surface.halfSize);
    if (surface.kind == Solid::Kind::Cylinder) return FromCylinder(point, surface.halfSize);
    // A sphere's half height equals its radius, which gives a spine of 0 and lets it share the
    // capsule's path.
    const float spine = surface.halfSize.y - surface.Radius();
    const Vec3 nearest{0, std::clamp(point.y, -spine, spine), 0};
    return FromOffset(nearest, point - nearest, Distance(point, nearest), surface.Radius());
}

/// The distance from a convex solid is convex along a line, so its slope finds the lowest point.
Separation FromSurface(Vec3 from, Vec3 to, const Solid& surface) {
    constexpr int kHalvings = 16;
    // Slack for rounding: a segment parallel to a face counts as level, and so keeps its starting
    // end.
    constexpr float kLevel = 1e-4f;

    const Vec3 along = Normalized(to - from);
    const auto falls = [&](const Separation& at) { return Dot(at.normal, along) < -kLevel; };
    // If the distance does not fall at the start, the start is the lowest point; if it still falls
    // at the end, the end is. Otherwise the halvings close in on the turn, to 1/65536 of the
    // segment, and `best` holds the last place that no longer fell.
    if (const Separation first = FromSurface(from, surface); !falls(first)) return first;
    Separation best = FromSurface(to, surface);
    if (falls(best)) return best;
    for (int i = 0; i < kHalvings; ++i) {
        const Vec3 middle = (from + to) * 0.5f;
        const Separation at = FromSurface(middle, surface);
        if (falls(at)) {
            from = middle;
        } else {
            to = middle;
            best = at;
        }
    }
    return best;
}

Vec3 ToLocal(Vec3 point, const Solid& solid) {
    return Inverse(solid.rotation) * (point - solid.center);
}

Separation ToWorld(const Separation& local, const Solid& solid) {
    return {local.distance, solid.center + solid.rotation * local.point,
            solid.rotation * local.normal};
}

}  // namespace

Bounds Solid::GetBounds() const {
    Vec3 reach;
    if (IsRound()) {
        reach = glm::abs(HalfSpine()) + Radius();
    } else {
        const Mat3 axes = glm::mat3_cast(rotation);
        // Each own axis adds its extent along the world axes. A cube of half size 1 turned 45
        // degrees about y reaches 1.41 in x and z. A cylinder gets the bounds of the box round it.
        reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                glm::abs(axes[2]) * halfSize.z;
    }
    return {center - reach, center + reach};
}

float Solid::Volume() const {
    if (kind == Kind::Box) return 8 * halfSize.x * halfSize.y * halfSize.z;
    // Two caps make a sphere, worth a cylinder 4/3 of a radius long, in place of the 2 radii they
    // take up; hence 2/3 of a radius less. For a sphere that leaves 4/3 of a radius.
    const float length = 2 * halfSize.y - (IsRound() ? Radius() * 2 / 3 : 0);
    return kPi * Radius() * Radius() * length;
}

Solid Solid::Core(float thickness) const {
    const float thinnest = std::min({halfSize.x, halfSize.y, halfSize.z});
    const float longest = std::max({halfSize.x, halfSize.y, halfSize.z});
    const Vec3 axis = longest == halfSize.y ? kUp : longest == halfSize.x ? kRight : kForward;
    const float radius = thinnest * thickness;
    // The spine depends on the solid alone; `thickness` only thins what surrounds it. Half sizes
    // (0.5, 2, 0.5) at 0.8 give a radius of 0.4 and a height of 3.8, which is 0.1 short of the
    // surface at the sides and ends.
    return Capsule(center, rotation * FromToRotation(kUp, axis), radius,
                   2 * (longest - thinnest + radius));
}

Separation Separate(Vec3 point, const Solid& surface) {
    return ToWorld(FromSurface(ToLocal(point, surface), surface), surface);
}

Separation Separate(const Solid& round, const Solid& surface) {
    Separation local;
    if (round.kind == Solid::Kind::Sphere) {
        local = FromSurface(ToLocal(round.center, surface), surface);
    } else {
        Vec3 up = round.HalfSpine();
        // The search prefers its starting end when the distance is level, so it has to start from
        // the lower one.
        if (up.y < 0) up = -up;
        local = FromSurface(ToLocal(round.center - up, surface),
                            ToLocal(round.center + up, surface), surface);
    }
    // The point and normal belong to the surface, so only the distance changes with the radius.
    local.distance -= round.Radius();
    return ToWorld(local, surface);
}

std::optional<Separation> Sweep(Solid round, Vec3 direction, float maxDistance,
                                const Solid& surface) {
    constexpr int kMaxAdvances = 32;
    constexpr float kTouching = 1e-4f;
    constexpr float kParallel = 1e-3f;

    const Vec3 start = round.center;
    float travelled = 0;
    for (int i = 0; i < kMaxAdvances; ++i) {
        const Separation gap = Separate(round, surface);
        const float closing = -Dot(gap.normal, direction);
        // At the first look an overlap counts only if the motion goes further in; one that is
        // leaving or sliding is let go. After an advance, closeness alone is enough. Running out
        // of advances counts as a miss.
        if (gap.distance <= kTouching && (i > 0 || closing > kParallel)) {
            return Separation{travelled, gap.point, gap.normal};
        }
        if (closing <= kParallel) break;
        // The surface lies wholly behind its tangent plane, so it is safe to go as far as that.
        travelled += gap.distance / closing;
        if (travelled > maxDistance) break;
        round.center = start + direction * travelled;
    }
    return std::nullopt;
}

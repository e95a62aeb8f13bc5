/*
 * Gives insects their living space and lends them its perches. Random points, clamping and the way
 * home all depend on whether the collider is a sphere; if it is not, its world box sets the
 * limits. A reserved perch stays in the occupied set, and out of the draw, until it is released.
 */
#include "game/animals/insects/insect_zone.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/solid.h"
#include "engine/render/renderer.h"

namespace {

Vec3 GetRandomPointInSphere(Sphere sphere, float minHeight, float maxHeight, float flatten) {
    constexpr int kAttempts = 10;
    const float lowest = std::max(minHeight, -sphere.radius);
    const float highest = std::min(maxHeight, sphere.radius);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Vec3 offset = Random::InsideUnitSphere() * sphere.radius;
        offset.y = std::min(std::max(Lerp(offset.y, 0, flatten), lowest), highest);
        // Limiting the height can push a point out of the sphere, and such a draw is thrown away.
        // With radius 2 and heights 1 to 3, the height ends up between 1 and 2, and after ten
        // misses the point lies 1.5 above the centre.
        if (Length(offset) <= sphere.radius) return sphere.center + offset;
    }
    return sphere.center + kUp * (lowest + highest) / 2.0f;
}

Vec3 GetRandomPointInBox(const Bounds& box, float lowest, float highest) {
    return {Random::Range(box.min.x, box.max.x),
            Random::Range(std::max(box.min.y, lowest), std::min(box.max.y, highest)),
            Random::Range(box.min.z, box.max.z)};
}

}  // namespace

void InsectZone::PerchGroup::Describe(Fields& fields) {
    fields.Require("type", type);
    fields.Require("points", points);
}

void InsectZone::Describe(Fields& fields) {
    fields.Add("perchGroups", perchGroups);
    fields.AddOrFind("_collider", _collider);
}

std::optional<Sphere> InsectZone::AsSphere() const {
    if (!dynamic_cast<const SphereCollider*>(_collider.Get())) return std::nullopt;
    const Solid solid = _collider->WorldSolid();
    return Sphere{solid.center, solid.halfSize.x};
}

Vec3 InsectZone::GetReturnDirection(Vec3 position) const {
    if (ClampToBounds(position) == position) return kZero;
    return Normalized(_collider->WorldSolid().center - position);
}

Vec3 InsectZone::ClampToBounds(Vec3 position) const {
    const std::optional<Sphere> sphere = AsSphere();
    // Goes from the centre toward the position by at most the radius: with radius 5, a point 8
    // away lands 5 out, and one 3 away is kept.
    return sphere ? MoveTowards(sphere->center, position, sphere->radius)
                  : _collider->WorldBounds().ClosestPoint(position);
}

Vec3 InsectZone::GetRandomPointInBounds(float minHeight, float maxHeight,
                                        float flattenHeightFactor) const {
    if (const std::optional<Sphere> sphere = AsSphere())
        return GetRandomPointInSphere(*sphere, minHeight, maxHeight, flattenHeightFactor);
    // The box is drawn from in world heights, so the object's own height is added; the flatten
    // factor plays no part.
    return GetRandomPointInBox(_collider->WorldBounds(), Position().y + minHeight,
                               Position().y + maxHeight);
}

Object* InsectZone::TryReservePerch(InsectType type) {
    const auto own = std::ranges::find(perchGroups, type, &PerchGroup::type);
    std::vector<Object*> free;
    // If the insect's own group exists but is full, the result is null; the other groups are not
    // tried.
    for (const PerchGroup& group :
         own == perchGroups.end() ? std::span(perchGroups) : std::span(own, 1)) {
        std::ranges::copy_if(group.points, std::back_inserter(free),
                             [this](const Ref<Object>& point) {
                                 return point && !_occupiedPerches.contains(point);
                             });
    }
    return free.empty() ? nullptr : _occupiedPerches.emplace(Random::Pick(free)).first->Get();
}

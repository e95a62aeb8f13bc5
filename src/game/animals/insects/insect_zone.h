#pragma once

#include <set>

#include "engine/scene/component.h"

struct Sphere;

enum class InsectType { Bee, Butterfly, Fly, Bug, Spider };

/// Where insects live: the sphere of its collider if that is one, or else the box round it.
class InsectZone final : public Component {
public:
    struct PerchGroup {
        void Describe(Fields& fields);

        InsectType type = InsectType::Bee;
        std::vector<Ref<Object>> points;
    };

    void Describe(Fields& fields) override;

    /// Zero inside; from outside, the unit vector toward the centre.
    Vec3 GetReturnDirection(Vec3 position) const;
    Vec3 ClampToBounds(Vec3 position) const;
    /// The heights count from a sphere's centre, or from the object of a box. In a sphere, the
    /// factor pulls the point toward the height of the centre.
    Vec3 GetRandomPointInBounds(float minHeight, float maxHeight, float flattenHeightFactor) const;

    /// A free point of the first group of that type or, without such a group, of any. May be null.
    Object* TryReservePerch(InsectType type);
    void ReleasePerch(Object* perch) { _occupiedPerches.erase(perch); }
    size_t ReservedPerchCount() const { return _occupiedPerches.size(); }

private:
    std::optional<Sphere> AsSphere() const;

    std::vector<PerchGroup> perchGroups;
    std::set<Ref<Object>> _occupiedPerches;
    Ref<Collider> _collider;
};

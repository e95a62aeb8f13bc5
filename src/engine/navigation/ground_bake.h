#pragma once

#include <memory>

#include "engine/navigation/ground.h"
#include "engine/physics/solid.h"

namespace navigation {

/// A convex solid in the world, as the planes that enclose it.
struct Hull {
    static Hull Box(const Mat4& pose, Vec3 size);
    static Hull Around(const Solid& solid);
    bool operator==(const Hull& other) const { return planes == other.planes; }

    std::vector<Vec4> planes;  ///< Outward normal, and distance from the origin.
    Bounds bounds;
};

/// All that decides what ground is baked.
struct GroundRecipe {
    struct Marker {
        Hull volume;
        NavArea area;

        bool operator==(const Marker&) const = default;
    };

    bool operator==(const GroundRecipe&) const = default;

    Vec3 low;
    Vec3 high;
    WalkerSize walker;
    std::vector<Hull> solids;
    std::vector<Marker> markers;
    std::vector<Vec3> seeds;
};

/// Remembers the largest bake for the life of the process, and answers that again for an equal
/// recipe.
std::shared_ptr<const Ground> BakeGround(GroundRecipe recipe);

}  // namespace navigation

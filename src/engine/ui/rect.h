#pragma once

#include "engine/base/math.h"

/// An upright rectangle; y runs up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
    /// Whether the two share more than an edge.
    bool Overlaps(const Rect& other) const {
        return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
    }
    bool operator==(const Rect&) const = default;
};

#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

/// The run's one source of chance: the same seed gives the same draws on every machine.
namespace Random {

void Seed(uint64_t seed);
/// In [0, 1].
float Value();
/// Includes `max`.
float Range(float min, float max);
/// Excludes `max`; answers `min` when they are equal.
int Range(int min, int max);
/// Between `range.x` and `range.y`.
inline float Range(Vec2 range) {
    return Range(range.x, range.y);
}
inline bool Chance(float probability) {
    return Value() < probability;
}
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
Quat Rotation();

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List&& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        std::swap(list[i], list[Range(0, i + 1)]);
    }
}

}  // namespace Random

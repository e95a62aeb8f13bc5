/*
 * Shapes the output of one shared generator into numbers, points and turns; each draw advances it,
 * so the order of calls decides the results.
 */
#include "engine/base/random.h"

#include <random>

namespace Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions.
std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets 1 come up.
    return static_cast<float>(generator() >> 40) / static_cast<float>((1 << 24) - 1);
}

float Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(generator() % (int64_t{max} - min)));
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly by area: half the radius holds a quarter of them.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float ring = std::sqrt(1 - height * height);
    return {ring * std::cos(angle), height, ring * std::sin(angle)};
}

Vec3 InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quat Rotation() {
    const Quat facing = LookRotation(OnUnitSphere());
    return facing * AngleAxis(Range(0.0f, 360.0f), kForward);
}

}  // namespace Random

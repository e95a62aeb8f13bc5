/*
 * Turns even progress into curved progress: the ends are settled first, then one formula is
 * picked, with several Out curves made by running an In curve backwards as 1 - f(1 - t).
 */
#include "engine/base/ease.h"

#include "engine/base/math.h"

namespace {

// Negative until t passes 1.70158 / 2.70158, about 0.63, which is the pull backwards before the
// move.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutBounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float lowest) {
        return (x - middle) * (x - middle) + lowest;
    };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Not every formula lands exactly: OutElastic at 1 would give about 1.0005.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(left);
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3) + 1;
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

/// Maps 0..1 onto 0..1 with exact ends; the back and elastic curves overshoot on the way.
float Eased(Ease ease, float t);

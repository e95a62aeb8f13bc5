#pragma once

#include "engine/ui/widget.h"

/// Keeps the widget on its object going from its authored pose to another, on real time. It starts
/// afresh whenever it is enabled.
class Sway final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Apply(0); }
    void Apply(float t);

    Vec2 move{0};
    float turn = 0;  ///< Degrees anticlockwise.
    float grow = 1;
    float seconds = 0.5f;  ///< One way.
    Ease ease = Ease::InOutSine;
    LoopType loop = LoopType::Yoyo;

    float applied = 0;
};

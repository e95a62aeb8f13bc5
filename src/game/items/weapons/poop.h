#pragma once

#include "engine/scene/component.h"

/// A dropping that reports the first person to touch it, and is gone then or after a while.
class Poop final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("returnToPoolDelay", returnToPoolDelay); }

private:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;

    float returnToPoolDelay = 3;
};

#pragma once

#include "engine/scene/component.h"

class Animator;

/// Hangs over a place that the player should go to. It begins switched off.
class Arrow final : public Component {
public:
    void Describe(Fields& fields) override;

    void Open();
    void Hide();
    bool IsShowing() const { return isShowing; }
    void SetScale(float scale);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Animator> animator;
    Ref<Object> arrowMesh;
    bool isShowing = false;
    Tween switchOff;
};

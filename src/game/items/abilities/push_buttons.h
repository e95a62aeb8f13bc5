#pragma once

#include "engine/scene/component.h"
#include "game/core/item_contracts.h"
#include "game/core/quest_contracts.h"

class ItemBase;
class RadioSelectionGroup;

/// Squashes and springs back.
class ScaleOnInteractAbility final : public Component, public IInteractReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemInteract() override;
    bool IsAnimating() const { return press.IsActive(); }

private:
    void OnCreate() override;

    Ref<Object> targetMesh;
    Vec3 pressedScale{1, 0.7f, 1};
    float pressDuration = 0.1f;
    Ease pressEase = Ease::OutQuad;
    float returnDuration = 0.2f;
    Ease returnEase = Ease::OutBounce;

    Vec3 _originalScale = kOne;
    Tween press;
};

/// The item answers again only after it has been disabled.
class OnlyInteractOnceAbility final : public Component, public IInteractReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemInteract() override;

private:
    Ref<ItemBase> _item;
};

/// Sets a minigame up afresh.
class ResetTargetAbility final : public Component, public IInteractReceiver {
public:
    void Describe(Fields& fields) override { fields.Add("resetTarget", resetTarget); }
    void OnItemInteract() override;

private:
    void OnCreate() override;

    Ref<Component> resetTarget;
    Ref<IResetable> _resetable;
};

/// Stays down, and its target shown, until another of its group is pressed.
class RadioButtonAbility final : public Component,
                                 public IInteractReceiver,
                                 public IZoneStateReceiver {
public:
    void Describe(Fields& fields) override;

    void OnItemInteract() override;
    void OnZoneOutside() override { OnItemInteract(); }
    void OnZoneInside() override {}

    void SetPressed(bool state);
    bool IsPressed() const { return _isPressed; }
    Object* Target() const { return target; }

private:
    void OnCreate() override;
    void OnDisable() override { visualRoot->SetLocalPosition(_defaultLocalPosition); }

    Ref<Object> target;
    /// The scene's first, if it is left out.
    Ref<RadioSelectionGroup> group;
    Ref<Object> visualRoot;
    Vec3 pressedLocalPosition = kZero;
    float pressDuration = 0.15f;
    Ease pressEase = Ease::OutQuad;

    Ref<ItemBase> _item;
    bool _isPressed = false;
    Vec3 _defaultLocalPosition = kZero;
    Tween _pressTween;
};

/// It hides only what it has shown, so every button's target is authored inactive.
class RadioSelectionGroup final : public Component {
public:
    void Describe(Fields& fields) override;
    void Select(RadioButtonAbility* button);

private:
    void OnFirstFrame() override;
    void ShowCurrent(bool selected);

    std::vector<Ref<RadioButtonAbility>> buttons;
    int defaultIndex = 0;
    Ref<RadioButtonAbility> _current;
};

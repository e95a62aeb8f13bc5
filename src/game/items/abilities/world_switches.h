#pragma once

#include "game/items/abilities/switchboard.h"

class SkinnedMeshRenderer;

/// Something in the world that is on or off. A switch elsewhere can work it, and so can the player
/// if it is `standalone`.
class SwitchableAbility : public Component, public IInteractReceiver, public IToggleReceiver {
public:
    void Describe(Fields& fields) override { fields.Add("standalone", standalone); }

    void OnItemInteract() final;
    void OnToggleOn() final { Set(true); }
    void OnToggleOff() final { Set(false); }
    virtual bool IsOn() const = 0;

private:
    void OnDisable() final { Set(false); }
    virtual void Set(bool on) = 0;

    bool standalone = true;
};

class ActivateObjectsOnInteractAbility final : public SwitchableAbility {
public:
    void Describe(Fields& fields) override;
    bool IsOn() const override { return targets.IsOn(); }

private:
    void Set(bool on) override { targets.Set(on); }

    Switchboard targets;
};

/// Being disabled leaves the weights where they are.
class BlendShapeOnInteractAbility final : public SwitchableAbility {
public:
    void Describe(Fields& fields) override;
    bool IsOn() const override { return _isOn; }

private:
    struct BlendShapeEntry {
        void Describe(Fields& fields);

        Ref<SkinnedMeshRenderer> renderer;
        int blendShapeIndex = 0;
        float targetValue = 100;
        float originalValue = 0;
        Tween tween;
    };

    void OnCreate() override;
    void Set(bool on) override;

    std::vector<BlendShapeEntry> entries;
    float tweenDuration = 0.3f;
    Ease tweenEase = Ease::OutQuad;
    bool _isOn = false;
};

/// A switch for things elsewhere, which may fall back to off by itself.
class ToggleOnInteractAbility final : public Component, public IInteractReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemInteract() override { _isOn ? SwitchOff() : SwitchOn(); }
    bool IsOn() const { return _isOn; }

private:
    void OnCreate() override { _controlled.Add(controlledObjects); }
    void OnDisable() override { SwitchOff(); }
    void SwitchOn();
    void SwitchOff();

    bool canAutoOff = true;
    float autoOffDuration = 5;
    std::vector<Ref<Component>> controlledObjects;

    Receivers<IToggleReceiver> _controlled;
    bool _isOn = false;
    Tween _offTimer;
};

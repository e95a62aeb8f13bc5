#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

/// Shrinks its object while a finger is on it, and can darken the images inside.
class UIButtonHoldEffect final : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    /// Not raised while a Group on the same object is not interactable.
    Event<> onClick;

private:
    struct RestingColor {
        Ref<Image> image;
        Color color;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnClick(const Pointer&) override;
    void ScaleTo(float factor, Ease ease);
    bool IsLocked() const;

    float pressedScale = 0.8f;
    float tweenDuration = 0.15f;
    std::vector<Ref<Image>> innerImages;
    Color pressedColor{0.5f, 0.5f, 0.5f, 1};
    bool changeInnerColor = false;

    Vec3 defaultScale = kOne;
    std::vector<RestingColor> defaultColors;
    Color defaultSelfColor;
};

/// An on/off switch, which flips as it is pressed; its click follows on release. It shows one of
/// two objects: unless they are given, its children "On" and "Off" in any letter case.
class UIButtonToggle final : public Button {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Does nothing if that is the state already.
    void SetState(bool value);
    void SetStateWithoutEvent(bool value);
    void Toggle() { SetState(!_isOn); }

    Event<bool> onToggleChanged;
    /// A press has ended, and no click will follow.
    Event<> onPressAbandoned;

private:
    void OnCreate() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer& pointer) override;

    Ref<Object> _uiOn;
    Ref<Object> _uiOff;
    bool _isOn = true;
};

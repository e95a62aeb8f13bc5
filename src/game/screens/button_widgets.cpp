/*
 * Gives buttons their feel under the finger. The hold effect records its resting scale and colours
 * at creation, animates away from them on press and back on release, and restores them on enable.
 * The toggle flips on press, swaps its two objects and raises its event, then on release reports a
 * press that ended without a click.
 */
#include "game/screens/button_widgets.h"

#include "engine/ui/group.h"
#include "game/core/audio_manager.h"

void UIButtonHoldEffect::Describe(Fields& fields) {
    fields.Add("pressedScale", pressedScale);
    fields.Add("tweenDuration", tweenDuration);
    fields.Add("innerImages", innerImages);
    fields.Add("pressedColor", pressedColor);
    fields.Add("changeInnerColor", changeInnerColor);
    fields.Add("onClick", onClick);
}

void UIButtonHoldEffect::OnCreate() {
    defaultScale = GetObject().LocalScale();
    if (const Image* selfImage = Find<Image>()) defaultSelfColor = selfImage->GetColor();
    for (Image* image : innerImages) {
        // Each colour is stored with its image, so skipping a null entry cannot shift the pairs.
        if (image) defaultColors.push_back({image, image->GetColor()});
    }
}

void UIButtonHoldEffect::OnEnable() {
    // Tweens are stopped before the scale is set, since one still running would overwrite it.
    Tween::KillAll(GetObject(), true);
    GetObject().SetLocalScale(defaultScale);
    if (Image* selfImage = Find<Image>()) selfImage->SetColor(defaultSelfColor);
    for (const auto& [image, color] : defaultColors) {
        if (!image) continue;
        Tween::KillAll(image, true);
        image->SetColor(color);
    }
}

void UIButtonHoldEffect::OnPointerDown(const Pointer&) {
    ScaleTo(pressedScale, Ease::OutQuad);
    for (Image* image : innerImages) {
        if (!image || !changeInnerColor) continue;
        Tween::KillAll(image, true);
        image->SetColor(pressedColor);
    }
}

void UIButtonHoldEffect::OnPointerUp(const Pointer&) {
    ScaleTo(1, Ease::OutBack);
    for (const auto& [image, color] : defaultColors) {
        if (!image || !changeInnerColor) continue;
        Tween::KillAll(image, true);
        // A locked button fades to black on release instead of to its resting colour.
        image->TintTo(this, IsLocked() ? kBlack : color, tweenDuration);
    }
}

void UIButtonHoldEffect::OnClick(const Pointer&) {
    // Only the event is held back by the lock; the press animation still plays.
    if (!IsLocked()) onClick();
}

void UIButtonHoldEffect::ScaleTo(float factor, Ease ease) {
    Tween::KillAll(GetObject(), true);
    // Scales from the resting size, not the current one, so quick presses do not add up: a rest of
    // 2 at factor 0.8 always aims for 1.6.
    Tween::Scale(this, GetObject(), defaultScale * factor, tweenDuration).WithEase(ease);
}

bool UIButtonHoldEffect::IsLocked() const {
    const Group* group = Find<Group>();
    return group && !group->IsInteractable();
}

void UIButtonToggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("_uiOn", _uiOn);
    fields.Add("_uiOff", _uiOff);
    fields.Add("_isOn", _isOn);
}

void UIButtonToggle::OnCreate() {
    if (_uiOn && _uiOff) return;
    for (Object* child : GetObject().Children()) {
        std::string name = child->Name();
        // The character is taken as unsigned because toupper is undefined for negative values
        // other than EOF.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
        if (name == "OFF") _uiOff = child;
        if (name == "ON") _uiOn = child;
    }
    if (!_uiOff) Log::Warning("The toggle '{}' has no child OFF", GetObject().Name());
    if (!_uiOn) Log::Warning("The toggle '{}' has no child ON", GetObject().Name());
}

void UIButtonToggle::SetState(bool value) {
    // A listener that sets the same value again stops here, so the event does not repeat.
    if (value == _isOn) return;
    // The state and objects change before the event, so listeners that ask IsOn get the new value.
    SetStateWithoutEvent(value);
    onToggleChanged(value);
}

void UIButtonToggle::SetStateWithoutEvent(bool value) {
    _isOn = value;
    // Either object may still be missing after the search, which only warns.
    if (_uiOn) _uiOn->SetActive(value);
    if (_uiOff) _uiOff->SetActive(!value);
}

void UIButtonToggle::OnPointerDown(const Pointer&) {
    if (!IsInteractable()) return;
    AudioManager::Ins().PlaySFX("Toggle"_sound);
    Toggle();
}

void UIButtonToggle::OnPointerUp(const Pointer& pointer) {
    if (!pointer.clicks) onPressAbandoned();
}

/*
 * Turns things in the world on and off. In the switchable classes an interaction, a toggle message
 * and being disabled all end in one virtual `Set`, so a derived class has a single place to change
 * state. `ToggleOnInteractAbility` is the sending end: it keeps its own state, passes changes on
 * to its receivers and can time itself off.
 */
#include "game/items/abilities/world_switches.h"

#include "engine/render/renderer.h"

void SwitchableAbility::OnItemInteract() {
    // When not `standalone`, an interaction does nothing and the state is left to toggle messages.
    if (standalone) Set(!IsOn());
}

void ActivateObjectsOnInteractAbility::Describe(Fields& fields) {
    SwitchableAbility::Describe(fields);
    targets.Describe(fields);
}

void BlendShapeOnInteractAbility::BlendShapeEntry::Describe(Fields& fields) {
    fields.Add("renderer", renderer);
    fields.Add("blendShapeIndex", blendShapeIndex);
    fields.Add("targetValue", targetValue);
}

void BlendShapeOnInteractAbility::Describe(Fields& fields) {
    SwitchableAbility::Describe(fields);
    fields.Add("entries", entries);
    fields.Add("tweenDuration", tweenDuration);
    fields.Add("tweenEase", tweenEase);
}

void BlendShapeOnInteractAbility::OnCreate() {
    // Must come first: the loop below and `Set` use the renderer without a test.
    std::erase_if(entries, [](const BlendShapeEntry& entry) { return !entry.renderer; });
    for (BlendShapeEntry& entry : entries) {
        entry.originalValue = entry.renderer->BlendShapeWeight(entry.blendShapeIndex);
    }
}

void BlendShapeOnInteractAbility::Set(bool on) {
    // The state is stored even while disabled, so being disabled records off without starting a
    // tween. Repeating the current state leaves a running tween alone.
    if (std::exchange(_isOn, on) == on || !IsActiveAndEnabled()) return;
    for (BlendShapeEntry& entry : entries) {
        const float weight = on ? entry.targetValue : entry.originalValue;
        entry.tween.Kill();
        entry.tween =
            entry.renderer
                ->BlendShapeTo(WhileEnabled(), entry.blendShapeIndex, weight, tweenDuration)
                .WithEase(tweenEase);
    }
}

void ToggleOnInteractAbility::Describe(Fields& fields) {
    fields.Add("canAutoOff", canAutoOff);
    fields.Add("autoOffDuration", autoOffDuration);
    fields.Add("controlledObjects", controlledObjects);
}

void ToggleOnInteractAbility::SwitchOn() {
    _isOn = true;
    _controlled.Tell(&IToggleReceiver::OnToggleOn);
    if (canAutoOff) _offTimer = AfterReal(autoOffDuration, [this] { SwitchOff(); });
}

void ToggleOnInteractAbility::SwitchOff() {
    if (!std::exchange(_isOn, false)) return;
    // Otherwise, with on at 0 s, off at 3 s and on again at 4 s, the first 5 s timer could end the
    // second period after only 1 s.
    _offTimer.Kill();
    _controlled.Tell(&IToggleReceiver::OnToggleOff);
}

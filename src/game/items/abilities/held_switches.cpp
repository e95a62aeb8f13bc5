/*
 * Two switches for an item: one turns objects on and can turn them off again after a delay, the
 * other fades a material's glow in and out. Each keeps a handle to its pending timer or tween and
 * kills it before starting another, so the latest command wins.
 */
#include "game/items/abilities/held_switches.h"

#include "engine/render/renderer.h"

void ActivateObjectsOnUseAbility::Describe(Fields& fields) {
    targets.Describe(fields);
    fields.Add("autoDeactivate", autoDeactivate);
    fields.Add("autoDeactivateDelay", autoDeactivateDelay);
}

void ActivateObjectsOnUseAbility::Activate() {
    targets.Restart();
    // A second use during the delay starts the wait afresh, instead of being cut short by the
    // first timer.
    _deactivateTimer.Kill();
    if (autoDeactivate) _deactivateTimer = AfterReal(autoDeactivateDelay, [this] { SwitchOff(); });
}

void ActivateObjectsOnUseAbility::SwitchOff() {
    _deactivateTimer.Kill();
    targets.Set(false);
}

void EmissionToggleAbility::Describe(Fields& fields) {
    fields.Add("targetRenderer", targetRenderer);
    fields.Add("materialIndex", materialIndex);
    fields.Add("glowSphere", glowSphere);
    fields.Add("emissionColor", emissionColor);
    fields.Add("emissionIntensity", emissionIntensity);
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("fadeOutDuration", fadeOutDuration);
}

void EmissionToggleAbility::OnCreate() {
    // The cast turns a negative index into a huge one, so a single comparison catches both ends.
    // Clearing the renderer then makes ShowIntensity do nothing.
    if (targetRenderer &&
        static_cast<size_t>(materialIndex) >= targetRenderer->Materials().size()) {
        Log::Error("{} has no material {}", targetRenderer->GetObject().Path(), materialIndex);
        targetRenderer = nullptr;
    }
    ShowIntensity();
    if (glowSphere) glowSphere->SetActive(false);
}

void EmissionToggleAbility::Set(bool on) {
    if (std::exchange(_isOn, on) == on) return;
    if (glowSphere) glowSphere->SetActive(on);
    _tween.Kill();
    // Starts from the present intensity, so switching midway through a fade causes no jump.
    _tween = Tween::To(this, _currentIntensity, on ? emissionIntensity : 0,
                       on ? fadeInDuration : fadeOutDuration)
                 .OnUpdate([this] { ShowIntensity(); });
}

void EmissionToggleAbility::ShowIntensity() {
    if (!targetRenderer) return;
    // Unclamped, so an intensity of 2 gives twice the colour, not the colour itself.
    targetRenderer->EditMaterials()[materialIndex].emission =
        LerpUnclamped(kBlack, emissionColor, _currentIntensity);
}

/*
 * Answers a hit on the screen with a short pulse of the vignette and a bar that shrinks. A pulse
 * starts when PlayHitEffect is called and needs the vignette found at the first frame. The bar is
 * driven by the knockout manager's events and keeps its own count of hits, which a revival sets
 * back to 0.
 */
#include "game/player/hit_feedback.h"

#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/player/knockout_manager.h"

void HitVignetteEffect::Describe(Fields& fields) {
    fields.Add("postProcessVolume", postProcessVolume);
    fields.Add("maxIntensity", maxIntensity);
    fields.Add("duration", duration);
    fields.Add("easeType", easeType);
}

void HitVignetteEffect::OnFirstFrame() {
    vignette = postProcessVolume ? postProcessVolume.Get() : Scene::FindFirst<Vignette>();
    if (!vignette) return Log::Error("Không tìm thấy Vignette trong Volume Profile!");
    // Read before any pulse can start, as PlayHitEffect returns while `vignette` is unset; each
    // pulse falls back to this value.
    originalIntensity = vignette->intensity;
}

void HitVignetteEffect::PlayHitEffect() {
    constexpr float kRisingShare = 0.3f;

    if (!vignette) return;
    Rest();
    float& intensity = vignette->intensity;
    // With the defaults, 0.09 of the 0.3 goes to the rise and 0.21 to the fall.
    const float rise = duration * kRisingShare;
    currentTween = Tween::Sequence(vignette)
                       .Append(Tween::To(vignette, intensity, maxIntensity, rise))
                       .Append(Tween::To(vignette, intensity, originalIntensity, duration - rise)
                                   .WithEase(easeType));
}

void HitVignetteEffect::Rest() {
    currentTween.Kill();
    if (vignette) vignette->intensity = originalIntensity;
}

void PlayerHPBar::Describe(Fields& fields) {
    fields.Add("knockoutManager", knockoutManager);
    fields.Require("hpFill", hpFill);
    fields.Add("fillDuration", fillDuration);
}

void PlayerHPBar::OnCreate() {
    hpFill->SetFillAmount(1);
    if (!knockoutManager) knockoutManager = Scene::FindFirst<KnockoutManager>();
    if (!knockoutManager) return;
    knockoutManager->OnTakeHit.Subscribe(this, &PlayerHPBar::OnPlayerHit);
    knockoutManager->OnRevive.Subscribe(this, [this] { ShowHits(0); });
}

void PlayerHPBar::ShowHits(int hits) {
    currentHits = hits;
    // The cast avoids whole-number division: with a threshold of 4, one hit leaves 0.75 of the
    // bar.
    const float lost = static_cast<float>(hits) / knockoutManager->KnockoutThreshold();
    hpFill->FillTo(this, Clamp01(1 - lost), fillDuration);
}

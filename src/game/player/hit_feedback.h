#pragma once

#include "engine/scene/component.h"

class Image;
class KnockoutManager;
class Vignette;

/// Pulses the edges of the screen.
class HitVignetteEffect final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Starts over if it is running.
    void PlayHitEffect();

private:
    void OnFirstFrame() override;
    void OnDestroy() override { Rest(); }
    void Rest();

    Ref<Vignette> postProcessVolume;
    float maxIntensity = 0.5f;
    float duration = 0.3f;
    Ease easeType = Ease::OutQuad;

    Ref<Vignette> vignette;  ///< From the first frame.
    float originalIntensity = 0;
    Tween currentTween;
};

/// Shows how many more hits the hero can take.
class PlayerHPBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPlayerHit() { ShowHits(currentHits + 1); }

private:
    void OnCreate() override;
    void ShowHits(int hits);

    Ref<KnockoutManager> knockoutManager;
    Ref<Image> hpFill;
    float fillDuration = 0.25f;

    int currentHits = 0;
};

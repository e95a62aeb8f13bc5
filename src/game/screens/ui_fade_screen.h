#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_canvas.h"

/// Opened, it fades to black, runs the game fast for three real seconds and closes itself.
class UIFadeScreen final : public UICanvas {
public:
    void Describe(Fields& fields) override;

    void Open() override;
    /// Restores the pace of time at once, and closes when the black has faded.
    void CloseDirectly() override;

    // Each replaces a running fade, whose completion is then never called. So `FadeIn` right after
    // opening leaves the screen black, at the normal pace, until it is closed.
    void FadeIn(Tween::Callback onComplete);
    void FadeOut(Tween::Callback onComplete) { Fade(0, std::move(onComplete)); }
    void SetAlpha(float alpha);
    /// Words on the black, which fade with it, until the screen is next opened. Under a screen
    /// that covers the park, they show only while the black hides it.
    void ShowCaption(std::string_view term);

private:
    void OnCreate() override { _defaultFixedDeltaTime = Time::PhysicsStep(); }
    void OnUpdate() override;
    void Fade(float alpha, Tween::Callback onComplete);
    void FastForward();
    /// Shows or hides the wanted words, as `CaptionShows` says, at the black's alpha.
    void SyncCaption();
    bool CaptionShows() const;
    bool AScreenStandsOverTheBlack() const;
    void SetPace(float timeScale) const;

    Ref<Image> blackImage;
    Ref<Text> caption;
    float fadeDuration = 0.5f;
    Ease fadeEase = Ease::Linear;
    float fastTimeScale = 3;

    Tween fadeTween;
    Tween captionTween;
    Tween pendingClose;
    bool _wantsCaption = false;  ///< On the black, whether or not a screen hides it now.
    float _defaultFixedDeltaTime = 0;
};

#include "game/screens/ui_fade_screen.h"

void UIFadeScreen::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields.Require("blackImage", blackImage);
    fields.Add("fadeDuration", fadeDuration);
    fields.Add("fadeEase", fadeEase);
    fields.Add("fastTimeScale", fastTimeScale);
}

void UIFadeScreen::Open() {
    pendingClose.Kill();
    UICanvas::Open();
    FadeIn([this] { FastForward(); });
}

void UIFadeScreen::CloseDirectly() {
    pendingClose.Kill();
    SetPace(1);
    FadeOut([this] { UICanvas::CloseDirectly(); });
}

void UIFadeScreen::FadeIn(Tween::Callback onComplete) {
    SetAlpha(0);
    Fade(1, std::move(onComplete));
}

void UIFadeScreen::Fade(float alpha, Tween::Callback onComplete) {
    fadeTween.Kill();
    fadeTween = blackImage->FadeTo(this, alpha, fadeDuration)
                    .WithEase(fadeEase)
                    .OnRealTime()
                    .OnComplete(std::move(onComplete));
}

void UIFadeScreen::FastForward() {
    constexpr float kRealSeconds = 3;
    SetPace(fastTimeScale);
    pendingClose = AfterReal(kRealSeconds, [this] { CloseDirectly(); });
}

void UIFadeScreen::SetPace(float timeScale) const {
    Time::SetScale(timeScale);
    // Longer steps keep their number in a real second the same.
    Time::SetPhysicsStep(_defaultFixedDeltaTime * timeScale);
}

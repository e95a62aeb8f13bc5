#include "game/screens/ui_fade_screen.h"

#include "game/player/player_interaction.h"

void UIFadeScreen::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields.Require("blackImage", blackImage);
    fields.Add("caption", caption);
    fields.Add("fadeDuration", fadeDuration);
    fields.Add("fadeEase", fadeEase);
    fields.Add("fastTimeScale", fastTimeScale);
}

void UIFadeScreen::Open() {
    pendingClose.Kill();
    UICanvas::Open();
    _captionTerm.clear();
    if (caption) caption->GetObject().SetActive(false);
    FadeIn([this] { FastForward(); });
}

void UIFadeScreen::CloseDirectly() {
    pendingClose.Kill();
    _captionTerm.clear();
    SetPace(1);
    FadeOut([this] { UICanvas::CloseDirectly(); });
}

void UIFadeScreen::SetAlpha(float alpha) {
    blackImage->SetAlpha(alpha);
    if (caption) caption->SetAlpha(alpha);
}

void UIFadeScreen::OnUpdate() {
    if (!caption || _captionTerm.empty()) return;
    // The words wait under a screen that covers the park, and show if the black outlasts it: after
    // an ad that the blow came under, the black without them read as the game having stopped.
    const bool shown = !PlayerInteraction::IsWorldCovered();
    if (shown == caption->GetObject().IsActiveSelf()) return;
    caption->SetAlpha(blackImage->GetColor().a);
    caption->GetObject().SetActive(shown);
}

void UIFadeScreen::ShowCaption(std::string_view term) {
    // Not over a screen that covers the park, such as the Missions screen that the guard's last
    // blow came under: there the words lay across its cards, and stuck out from behind the reward
    // that came up next. Not in the frame of the blow either, which the update has passed.
    if (!caption) return;
    _captionTerm = term;
    caption->SetTerm(term);
    caption->SetAlpha(blackImage->GetColor().a);
    caption->GetObject().SetActive(!PlayerInteraction::IsWorldCovered());
}

void UIFadeScreen::FadeIn(Tween::Callback onComplete) {
    SetAlpha(0);
    Fade(1, std::move(onComplete));
}

void UIFadeScreen::Fade(float alpha, Tween::Callback onComplete) {
    fadeTween.Kill();
    captionTween.Kill();
    if (caption) {
        captionTween = caption->FadeTo(this, alpha, fadeDuration).WithEase(fadeEase).OnRealTime();
    }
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

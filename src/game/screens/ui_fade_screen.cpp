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
    _wantsCaption = false;
    if (caption) caption->GetObject().SetActive(false);
    FadeIn([this] { FastForward(); });
}

void UIFadeScreen::CloseDirectly() {
    pendingClose.Kill();
    SetPace(1);
    FadeOut([this] { UICanvas::CloseDirectly(); });
}

void UIFadeScreen::SetAlpha(float alpha) {
    blackImage->SetAlpha(alpha);
    if (caption) caption->SetAlpha(alpha);
}

void UIFadeScreen::OnUpdate() {
    if (_wantsCaption) SyncCaption();
}

void UIFadeScreen::ShowCaption(std::string_view term) {
    if (!caption) return;
    _wantsCaption = true;
    caption->SetTerm(term);
    // Now, and not from the next update: this frame's has passed.
    SyncCaption();
}

void UIFadeScreen::SyncCaption() {
    const bool shown = CaptionShows();
    if (shown == caption->GetObject().IsActiveSelf()) return;
    caption->SetAlpha(blackImage->GetColor().a);
    caption->GetObject().SetActive(shown);
}

bool UIFadeScreen::CaptionShows() const {
    // On the black, and over a screen that covers the park only while the black hides it: as the
    // black lifted off the Missions screen that the guard's last blow came under, the words lay
    // across its cards; and without them, after an ad, the black read as the game having stopped.
    // Never where a screen stands over the black: they stuck out from behind the reward that came
    // up over it.
    constexpr float kOpaque = 0.99f;
    if (AScreenStandsOverTheBlack()) return false;
    return !PlayerInteraction::IsWorldCovered() || blackImage->GetColor().a >= kOpaque;
}

bool UIFadeScreen::AScreenStandsOverTheBlack() const {
    // Screens are drawn in the order in which they were made, which is their order as children.
    const Object* parent = GetObject().Parent();
    if (!parent) return false;
    const std::span<Object* const> screens = parent->Children();
    const auto self = std::ranges::find(screens, &GetObject());
    return self != screens.end() && std::any_of(std::next(self), screens.end(), [](Object* screen) {
               return screen->IsActive() && screen->Find<UICanvas>();
           });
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

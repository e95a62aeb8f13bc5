/*
 * Builds the tweens that open and close popups. An animator puts the popup in its start state and
 * makes the tween, and Configured then adds the easing, delay and callbacks from the config.
 * PopupAnimationUtility picks an animator by type, offers ready-made shows and hides, and joins
 * several shows into sequences. Tweens are found again through their target, the popup or its
 * Group, which is how they are killed, paused and resumed.
 */
#include "game/core/popup_animation.h"

#include "engine/ui/group.h"

namespace {

constexpr float kSlideDistance = 1000;

Tween Configured(Tween tween, const PopupAnimConfig& config) {
    return tween.WithEase(config.EaseType)
        .WithDelay(config.Delay)
        .OnStart(config.OnStart)
        .OnComplete(config.OnComplete)
        .OnKill(config.OnKill);
}

Tween AsShow(Tween tween, Object& popup, const PopupAnimConfig& config) {
    if (config.SetActiveOnStart) popup.SetActive(true);
    return Configured(tween, config);
}

// The config is taken by value because its OnComplete is replaced here; the caller's callback
// stays as it was.
Tween AsHide(Tween tween, Object& popup, PopupAnimConfig config) {
    if (config.SetInactiveOnComplete) {
        config.OnComplete = [&popup, then = config.OnComplete] {
            // Deactivated before the caller's callback runs, so a callback that shows the popup
            // again is not undone.
            popup.SetActive(false);
            if (then) then();
        };
    }
    return Configured(tween, config);
}

// Serves shows and hides alike: SetInactiveOnComplete is read only by AsHide, so a show made with
// it stays active.
PopupAnimConfig Timed(float duration, Ease ease, Tween::Callback onComplete) {
    return {.Duration = duration,
            .EaseType = ease,
            .OnComplete = std::move(onComplete),
            .SetInactiveOnComplete = true};
}

/// What the popup's tweens may have as their target.
std::vector<Owner> TargetsOf(Object& popup) {
    if (const Group* group = popup.Find<Group>()) return {popup, group};
    return {popup};
}

}  // namespace

Tween ScaleAnimator::Show(Object& popup, const PopupAnimConfig& config) {
    // Set at once and not when the tween starts, so a delayed show waits at its start scale
    // instead of flashing at full size.
    popup.SetLocalScale(_startScale);
    return AsShow(Tween::Scale(popup, popup, _endScale, config.Duration), popup, config);
}

Tween ScaleAnimator::Hide(Object& popup, const PopupAnimConfig& config) {
    return AsHide(Tween::Scale(popup, popup, _startScale, config.Duration), popup, config);
}

Tween FadeAnimator::Show(Object& popup, const PopupAnimConfig& config) {
    Group& group = Group::On(popup);
    group.SetAlpha(0);
    return AsShow(group.FadeTo(popup, 1, config.Duration), popup, config);
}

Tween FadeAnimator::Hide(Object& popup, const PopupAnimConfig& config) {
    return AsHide(Group::On(popup).FadeTo(popup, 0, config.Duration), popup, config);
}

Tween SlideAnimator::Show(Object& popup, const PopupAnimConfig& config) {
    // A widget takes its place when it is enabled, so that comes before the place is read.
    if (config.SetActiveOnStart) popup.SetActive(true);
    // The place where the popup stands now becomes the end of the slide. From the top over 1000, a
    // popup at y 0 jumps to y 1000 and moves back to 0.
    const Vec3 originalPosition = popup.LocalPosition();
    popup.SetLocalPosition(originalPosition + _direction * _distance);
    // Configured and not AsShow, because the activation has already been done above.
    return Configured(Tween::MoveLocal(popup, popup, originalPosition, config.Duration), config);
}

Tween SlideAnimator::Hide(Object& popup, const PopupAnimConfig& config) {
    // Relative to the present place, so the popup ends displaced: from y 0, up over 1000, it is
    // deactivated at y 1000.
    const Vec3 away = popup.LocalPosition() + _direction * _distance;
    return AsHide(Tween::MoveLocal(popup, popup, away, config.Duration), popup, config);
}

std::unique_ptr<IPopupAnimator> PopupAnimatorFactory::Create(PopupAnimationType type) {
    using enum PopupAnimationType;
    switch (type) {
        case Fade:
            return std::make_unique<FadeAnimator>();
        case SlideFromTop:
            return std::make_unique<SlideAnimator>(kUp, kSlideDistance);
        case SlideFromBottom:
            return std::make_unique<SlideAnimator>(kDown, kSlideDistance);
        case SlideFromLeft:
            return std::make_unique<SlideAnimator>(-kRight, kSlideDistance);
        case SlideFromRight:
            return std::make_unique<SlideAnimator>(kRight, kSlideDistance);
        case ScaleFrom08:
            return std::make_unique<ScaleAnimator>(kOne * 0.7f);
        // Also reached by ScaleFade, Rotate, RotateScale, Punch and Shake, which therefore grow
        // from zero to full scale.
        default:
            return std::make_unique<ScaleAnimator>();
    }
}

namespace PopupAnimationUtility {

Tween Show(Object& popup, PopupAnimationType type, const PopupAnimConfig& config) {
    // The animator is destroyed when this statement ends; the tween keeps working because its
    // callbacks hold the popup and copies from the config, not the animator.
    return Show(popup, *PopupAnimatorFactory::Create(type), config);
}

Tween Show(Object& popup, IPopupAnimator& customAnimator, const PopupAnimConfig& config) {
    return customAnimator.Show(popup, config);
}

Tween Hide(Object& popup, PopupAnimationType type, PopupAnimConfig* config) {
    return Hide(popup, *PopupAnimatorFactory::Create(type), config);
}

Tween Hide(Object& popup, IPopupAnimator& customAnimator, PopupAnimConfig* config) {
    // Used when the caller passes null. It may die on return, since AsHide works on its own copy.
    PopupAnimConfig defaults;
    PopupAnimConfig& used = config ? *config : defaults;
    used.SetInactiveOnComplete = true;
    return customAnimator.Hide(popup, used);
}

Tween ShowPopupScale(Object& popup, float duration, Tween::Callback onComplete) {
    // OutBack overshoots full size a little before it settles; InBack, used for the hide, swells a
    // little before it shrinks.
    return ScaleAnimator().Show(popup, Timed(duration, Ease::OutBack, std::move(onComplete)));
}

Tween HidePopupScale(Object& popup, float duration, Tween::Callback onComplete) {
    return ScaleAnimator().Hide(popup, Timed(duration, Ease::InBack, std::move(onComplete)));
}

Tween ShowPopupFade(Object& popup, float duration, Tween::Callback onComplete) {
    return FadeAnimator().Show(popup, Timed(duration, Ease::OutQuad, std::move(onComplete)));
}

Tween HidePopupFade(Object& popup, float duration, Tween::Callback onComplete) {
    return FadeAnimator().Hide(popup, Timed(duration, Ease::InQuad, std::move(onComplete)));
}

Tween ShowPopupSlideFromTop(Object& popup, float distance, float duration,
                            Tween::Callback onComplete) {
    return SlideAnimator(kUp, distance)
        .Show(popup, Timed(duration, Ease::OutBack, std::move(onComplete)));
}

Tween HidePopupSlideToTop(Object& popup, float distance, float duration,
                          Tween::Callback onComplete) {
    return SlideAnimator(kUp, distance)
        .Hide(popup, Timed(duration, Ease::InBack, std::move(onComplete)));
}

Tween CreateSequence(Object& popup, const Animations& animations) {
    // The popup is made the target so that KillPopupAnimations, PausePopupAnimations and
    // ResumePopupAnimations reach the sequence too.
    const Tween sequence = Tween::Sequence(popup).WithTarget(popup);
    // Each Show runs now, while the sequence is being built, so all the start states are applied
    // before the first tween plays. Only the tweens wait their turn: two of 0.3 seconds without
    // delay take 0.6.
    for (const auto& [animator, config] : animations)
        sequence.Append(animator->Show(popup, config));
    return sequence;
}

Tween ShowWithMultipleEffects(Object& popup, Effects effects) {
    // Activated once before any effect is built, so a slide reads the place that enabling gives
    // the popup.
    popup.SetActive(true);
    const Tween sequence = Tween::Sequence(popup).WithTarget(popup);
    for (auto& [type, config] : effects) {
        // Changes only this function's own copy, as effects is taken by value.
        config.SetActiveOnStart = false;
        // Inserting at time 0 starts the effects together, so without delays 0.3 and 0.5 seconds
        // last 0.5 in all.
        sequence.Insert(0, Show(popup, type, config));
    }
    return sequence;
}

Tween PopIn(Object& popup) {
    // Both use the default 0.3 seconds, with the scale starting from 0.7.
    return ShowWithMultipleEffects(popup,
                                   {{PopupAnimationType::ScaleFrom08, PopupAnimConfig::Default()},
                                    {PopupAnimationType::Fade, PopupAnimConfig::Default()}});
}

void KillPopupAnimations(Object& popup, bool complete) {
    for (const Owner target : TargetsOf(popup)) Tween::KillAll(target, complete);
}

void ResetPopup(Object& popup) {
    // Comes first, or a running tween would overwrite the values set below. Position and active
    // state are left as they are.
    KillPopupAnimations(popup);
    popup.SetLocalScale(kOne);
    popup.SetLocalRotation(kNoRotation);
    if (Group* group = popup.Find<Group>()) group->SetAlpha(1);
}

void PausePopupAnimations(Object& popup) {
    for (const Owner target : TargetsOf(popup)) Tween::PauseAll(target);
}

void ResumePopupAnimations(Object& popup) {
    // The false turns the pause off for the same targets that PausePopupAnimations stopped.
    for (const Owner target : TargetsOf(popup)) Tween::PauseAll(target, false);
}

}  // namespace PopupAnimationUtility

#pragma once

#include "engine/scene/component.h"

/// Those with no animator of their own are shown as Scale is.
enum class PopupAnimationType {
    Scale,
    Fade,
    ScaleFade,
    SlideFromTop,
    SlideFromBottom,
    SlideFromLeft,
    SlideFromRight,
    Rotate,
    RotateScale,
    Punch,
    Shake,
    ScaleFrom08  ///< From 0.7.
};

struct PopupAnimConfig {
    static PopupAnimConfig Default() { return {}; }
    static PopupAnimConfig Quick() { return {0.2f, Ease::OutQuad}; }
    static PopupAnimConfig Slow() { return {0.5f, Ease::OutBack}; }
    static PopupAnimConfig Bounce() { return {0.4f, Ease::OutElastic}; }

    float Duration = 0.3f;
    Ease EaseType = Ease::OutBack;
    float Delay = 0;
    Tween::Callback OnStart;
    Tween::Callback OnComplete;
    Tween::Callback OnKill;
    bool SetActiveOnStart = true;        ///< For a show.
    bool SetInactiveOnComplete = false;  ///< For a hide.
};

/// Its tweens run on game time and end with the popup, so the animator itself need not last.
class IPopupAnimator {
public:
    virtual ~IPopupAnimator() = default;
    virtual Tween Show(Object& popup, const PopupAnimConfig& config) = 0;
    virtual Tween Hide(Object& popup, const PopupAnimConfig& config) = 0;
};

class ScaleAnimator final : public IPopupAnimator {
public:
    explicit ScaleAnimator(Vec3 startScale = kZero, Vec3 endScale = kOne)
        : _startScale(startScale), _endScale(endScale) {}

    Tween Show(Object& popup, const PopupAnimConfig& config) override;
    Tween Hide(Object& popup, const PopupAnimConfig& config) override;

private:
    Vec3 _startScale;
    Vec3 _endScale;
};

/// Gives the popup a Group if it has none.
class FadeAnimator final : public IPopupAnimator {
public:
    Tween Show(Object& popup, const PopupAnimConfig& config) override;
    Tween Hide(Object& popup, const PopupAnimConfig& config) override;
};

/// Comes from, and leaves towards, `direction`.
class SlideAnimator final : public IPopupAnimator {
public:
    SlideAnimator(Vec3 direction, float distance)
        : _direction(Normalized(direction)), _distance(distance) {}

    Tween Show(Object& popup, const PopupAnimConfig& config) override;
    Tween Hide(Object& popup, const PopupAnimConfig& config) override;

private:
    Vec3 _direction;
    float _distance;
};

namespace PopupAnimatorFactory {
std::unique_ptr<IPopupAnimator> Create(PopupAnimationType type);
}

namespace PopupAnimationUtility {

inline constexpr float DEFAULT_DURATION = 0.3f;
using Effects = std::vector<std::pair<PopupAnimationType, PopupAnimConfig>>;
using Animations = std::vector<std::pair<IPopupAnimator*, PopupAnimConfig>>;

Tween Show(Object& popup, PopupAnimationType type, const PopupAnimConfig& config = {});
Tween Show(Object& popup, IPopupAnimator& customAnimator, const PopupAnimConfig& config = {});
// A hide always ends by deactivating the popup, and sets that switch in the caller's `config`.
Tween Hide(Object& popup, PopupAnimationType type, PopupAnimConfig* config = nullptr);
Tween Hide(Object& popup, IPopupAnimator& customAnimator, PopupAnimConfig* config = nullptr);

Tween ShowPopupScale(Object& popup, float duration = DEFAULT_DURATION,
                     Tween::Callback onComplete = {});
Tween HidePopupScale(Object& popup, float duration = DEFAULT_DURATION,
                     Tween::Callback onComplete = {});
Tween ShowPopupFade(Object& popup, float duration = DEFAULT_DURATION,
                    Tween::Callback onComplete = {});
Tween HidePopupFade(Object& popup, float duration = DEFAULT_DURATION,
                    Tween::Callback onComplete = {});
Tween ShowPopupSlideFromTop(Object& popup, float distance, float duration = DEFAULT_DURATION,
                            Tween::Callback onComplete = {});
Tween HidePopupSlideToTop(Object& popup, float distance, float duration = DEFAULT_DURATION,
                          Tween::Callback onComplete = {});

/// One show after another.
Tween CreateSequence(Object& popup, const Animations& animations);
/// All together.
Tween ShowWithMultipleEffects(Object& popup, Effects effects);
/// How every popup of the game opens: it grows and fades in.
Tween PopIn(Object& popup);

void KillPopupAnimations(Object& popup, bool complete = false);
/// Leaves it still, upright, at full size and opaque.
void ResetPopup(Object& popup);
void PausePopupAnimations(Object& popup);
void ResumePopupAnimations(Object& popup);

}  // namespace PopupAnimationUtility

namespace PopupAnimationExtensions {

inline Tween ShowWithAnim(Object& popup, PopupAnimationType type,
                          const PopupAnimConfig& config = {}) {
    return PopupAnimationUtility::Show(popup, type, config);
}
inline Tween HideWithAnim(Object& popup, PopupAnimationType type,
                          PopupAnimConfig* config = nullptr) {
    return PopupAnimationUtility::Hide(popup, type, config);
}
inline void KillAnims(Object& popup) {
    PopupAnimationUtility::KillPopupAnimations(popup);
}

}  // namespace PopupAnimationExtensions

#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Text;

enum class ToiletType { Pee, Poop };

/// A HUD button with a few saved tries, which an ad refills. A try is spent only once its share of
/// the circle has drained.
class ToiletAction final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Cuts a running action short, without `OnCompleteAction`.
    void RestoreFreeTries();

    Event<> OnStartAction;
    Event<> OnCompleteAction;

private:
    void OnCreate() override;
    void OnClick();
    void RunAction();
    void SetTries(int tries);
    void RefreshLook();
    float ShareOf(int tries) const;

    ToiletType toiletType = ToiletType::Pee;
    float actionDuration = 0;
    int maxFreeTries = 3;
    Ref<Button> btnAction;
    Ref<Image> imgProgressCircle;
    Ref<Text> txtFreeCount;
    Ref<Object> goNormalState, goAdState;

    int _freeTries = 0;
    Tween _progressTween;
};

/// Counts its clicks down to zero on a label.
class ToiletButton final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void CountDown();

    Ref<Button> button;
    Ref<Text> countText;
    int currentCount = 0;
};

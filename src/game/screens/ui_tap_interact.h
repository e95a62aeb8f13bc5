#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

/// The icon that hovers over whatever the player could take or give to. A touch runs its action
/// and hides it.
class UITapInteract final : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    /// Changes the target and the action, without showing it.
    void Setup(Object* target, std::function<void()> onTap);
    void Show(Object* target, std::function<void()> onTap);
    /// Pops up only if it was hidden.
    void Show();
    void Hide();
    bool IsActive() const { return GetObject().IsActiveSelf(); }
    /// Keeps the old picture for none.
    void UpdateIcon(Asset<Sprite> newIcon);

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override { Follow(); }
    /// After the camera has moved.
    int Order() const override { return 100; }
    void OnPointerDown(const Pointer&) override;
    void Follow();
    void PopUp();
    void Breathe();

    Ref<Image> icon;
    Vec3 screenOffset{0, 100, 0};  ///< Pixels.
    float moveUpDistance = 30;
    float scaleMin = 0.5f;
    float scaleMax = 1.5f;
    float scaleDistance = 10;  ///< Where its scale is 1.
    float loopScaleMax = 0.9f;
    /// Not read: the breathing runs between the full scale and `loopScaleMax` of it.
    float loopScaleMin = 0.8f;
    float loopDuration = 0.6f;
    float showDuration = 0.3f;
    Ease showEase = Ease::OutBack;

    Ref<Object> targetTransform;
    std::function<void()> onTapCallback;
    float currentDistanceScale = 1;
    float belowItsPlace = 0;
};

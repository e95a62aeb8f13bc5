/*
 * Keeps an icon over a target in the world by projecting the target to the screen after each
 * frame. `Setup` stores the target and the action, `Show` places the icon and starts `PopUp`, and
 * `PopUp` leads into the endless `Breathe`. The tweens and `Follow` share `belowItsPlace` and
 * `currentDistanceScale`. `Hide` ends it all and forgets the target, so a new one must be given
 * before the next `Show`.
 */
#include "game/screens/ui_tap_interact.h"

#include "engine/render/camera.h"
#include "engine/ui/group.h"

void UITapInteract::Describe(Fields& fields) {
    fields.Add("icon", icon);
    fields.Add("screenOffset", screenOffset);
    fields.Add("moveUpDistance", moveUpDistance);
    fields.Add("scaleMin", scaleMin);
    fields.Add("scaleMax", scaleMax);
    fields.Add("scaleDistance", scaleDistance);
    fields.Add("loopScaleMax", loopScaleMax);
    fields.Add("loopScaleMin", loopScaleMin);
    fields.Add("loopDuration", loopDuration);
    fields.Add("showDuration", showDuration);
    fields.Add("showEase", showEase);
}

// Hidden before its first frame, it gets that hook only after a Show, which must stand.
void UITapInteract::OnFirstFrame() {
    if (!targetTransform) Hide();
}

void UITapInteract::Setup(Object* target, std::function<void()> onTap) {
    targetTransform = target;
    onTapCallback = std::move(onTap);
    if (IsActive()) Follow();
}

void UITapInteract::Show(Object* target, std::function<void()> onTap) {
    Setup(target, std::move(onTap));
    Show();
}

void UITapInteract::Show() {
    if (!targetTransform) return Log::Warning("UIHoldingInteract: Target transform is null!");
    const bool wasActive = IsActive();
    GetObject().SetActive(true);
    // Set before `Follow`, so that the icon is first placed at the bottom of its rise. One that is
    // already up just moves to its new target.
    if (!wasActive) belowItsPlace = moveUpDistance;
    Follow();
    if (!wasActive) PopUp();
}

void UITapInteract::Hide() {
    // The breathing loops forever and has to be stopped here.
    Tween::KillAll(GetObject());
    GetObject().SetActive(false);
    targetTransform = nullptr;
    onTapCallback = nullptr;
}

void UITapInteract::UpdateIcon(Asset<Sprite> newIcon) {
    if (icon && newIcon) icon->SetSprite(newIcon);
}

void UITapInteract::OnPointerDown(const Pointer&) {
    // The action is taken out before it runs, so it runs once at most and stays intact even if it
    // calls `Hide` itself.
    if (const auto onTap = std::exchange(onTapCallback, nullptr)) onTap();
    Hide();
}

void UITapInteract::Follow() {
    const Camera* camera = Camera::Main();
    if (!targetTransform || !camera) return;
    const Vec3 target = targetTransform->Position();
    const Vec3 seen = camera->WorldToScreenPoint(target);
    // Behind the camera its place on the screen comes out mirrored, over whatever stands there:
    // the icon for the elephant at his back hung over a visitor across the cage.
    Group::On(GetObject()).SetShown(seen.z > 0);
    const Vec2 place = Vec2(seen) + Vec2(screenOffset);
    Find<Widget>()->SetScreenPosition(place - Vec2(0, belowItsPlace));
    // The icon shrinks with distance, within limits. By the defaults it is 1 at 10 units, 1.5 at 5
    // (2 before the clamp) and 0.5 at 40 (0.25 before it).
    currentDistanceScale =
        std::clamp(scaleDistance / Distance(camera->Position(), target), scaleMin, scaleMax);
}

void UITapInteract::PopUp() {
    Object& object = GetObject();
    Tween::KillAll(object);
    object.SetLocalScale(kZero);
    // Only the number is animated; `Follow` turns it into a position. Its target is the object, so
    // that `KillAll` on the object stops it too.
    Tween::To(this, belowItsPlace, 0, showDuration).WithEase(showEase).WithTarget(object);
    Tween::Scale(this, object, kOne * currentDistanceScale, showDuration)
        .WithEase(showEase)
        .OnComplete([this] { Breathe(); });
}

void UITapInteract::Breathe() {
    // The distance scale is read once, as the loop starts. At a scale of 1 the icon swings between
    // 1 and 0.9, taking 0.3 seconds each way by default.
    Tween::Scale(this, GetObject(), kOne * currentDistanceScale * loopScaleMax, loopDuration / 2)
        .WithEase(Ease::InOutSine)
        .WithLoops(Tween::kForever, LoopType::Yoyo);
}

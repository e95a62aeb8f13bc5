/*
 * Scales a label in and out over an anchor and moves it along after each frame. `isVisible` turns
 * false as soon as `Hide` begins, while the object stays active until the shrinking ends.
 */
#include "game/screens/world_space_bubble.h"

#include "game/core/world_camera_follow_manager.h"

void WorldSpaceBubble::Describe(Fields& fields) {
    fields.Require("label", label);
    fields.Add("offset", offset);
    fields.Add("showDuration", showDuration);
    fields.Add("showEase", showEase);
}

void WorldSpaceBubble::OnEnable() {
    WorldCameraFollowManager::Ins().Register(&GetObject(), false, 50);
}

void WorldSpaceBubble::OnDisable() {
    // The manager may already be gone here, so it is asked for without being assumed.
    if (auto* manager = WorldCameraFollowManager::InsIfAny()) manager->Unregister(&GetObject());
}

void WorldSpaceBubble::OnAfterFrame() {
    if (anchor) GetObject().SetPosition(anchor->Position() + offset);
}

void WorldSpaceBubble::Show(Object* target, std::string_view text) {
    anchor = target;
    label->SetText(text);
    // A repeated call stops here, so the bubble does not pop up again with each new text.
    if (std::exchange(isVisible, true)) return;

    Object& object = GetObject();
    // Stops a shrink still under way, which would otherwise switch the object off at its end.
    Tween::KillAll(object);
    object.SetActive(true);
    object.SetLocalScale(kZero);
    Tween::Scale(this, object, kOne, showDuration).WithEase(showEase);
}

void WorldSpaceBubble::Hide() {
    if (!std::exchange(isVisible, false)) return;
    anchor = nullptr;
    Tween::KillAll(GetObject());
    Tween::Scale(this, GetObject(), kZero, showDuration / 2)
        .WithEase(Ease::InBack)
        .OnComplete([this] { GetObject().SetActive(false); });
}

/*
 * Reactions to an item being used where it stands: a press animation, a one-time lock, a reset and
 * radio buttons. A radio button does not press itself; it asks its group, which releases the old
 * button and then presses the new one through SetPressed. Rest scale and position are read in
 * OnCreate, before an animation can change them, and the way back leads to those values.
 */
#include "game/items/abilities/push_buttons.h"

#include "engine/scene/scene.h"
#include "game/items/item_base.h"

void ScaleOnInteractAbility::Describe(Fields& fields) {
    fields.Add("targetMesh", targetMesh);
    fields.Add("pressedScale", pressedScale);
    fields.Add("pressDuration", pressDuration);
    fields.Add("pressEase", pressEase);
    fields.Add("returnDuration", returnDuration);
    fields.Add("returnEase", returnEase);
}

void ScaleOnInteractAbility::OnCreate() {
    if (targetMesh) _originalScale = targetMesh->LocalScale();
}

void ScaleOnInteractAbility::OnItemInteract() {
    // A use during the animation is dropped, so squashes neither overlap nor pile up.
    if (!targetMesh || IsAnimating()) return;
    Object& mesh = *targetMesh;
    press =
        Tween::Sequence(this)
            .Append(Tween::Scale(this, mesh, pressedScale, pressDuration).WithEase(pressEase))
            .Append(Tween::Scale(this, mesh, _originalScale, returnDuration).WithEase(returnEase));
}

void OnlyInteractOnceAbility::Describe(Fields& fields) {
    fields.Add("_item", _item);
}

void OnlyInteractOnceAbility::OnItemInteract() {
    if (_item) _item->SetInteractable(false);
}

void ResetTargetAbility::OnCreate() {
    _resetable = dynamic_cast<IResetable*>(resetTarget.Get());
    // The cast also gives null for an empty resetTarget, which is allowed; only a component of the
    // wrong type earns the warning.
    if (resetTarget && !_resetable) {
        Log::Warning("[ResetTargetAbility] {} does not implement IResetable.",
                     resetTarget->GetObject().Name());
    }
}

void ResetTargetAbility::OnItemInteract() {
    if (_resetable) _resetable->Reset();
}

void RadioButtonAbility::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("group", group);
    fields.Add("visualRoot", visualRoot);
    fields.Add("pressedLocalPosition", pressedLocalPosition);
    fields.Add("pressDuration", pressDuration);
    fields.Add("pressEase", pressEase);
    fields.AddOrFind("_item", _item);
    // With the button's own object as fallback, the later methods can use visualRoot without a
    // null check.
    if (!visualRoot) visualRoot = GetObject();
}

void RadioButtonAbility::OnCreate() {
    if (!group) group = Scene::FindFirst<RadioSelectionGroup>();
    _defaultLocalPosition = visualRoot->LocalPosition();
}

void RadioButtonAbility::OnItemInteract() {
    if (!_isPressed && group) group->Select(this);
}

void RadioButtonAbility::SetPressed(bool state) {
    _isPressed = state;
    // A pressed button refuses further use until the group releases it. OnItemInteract tests
    // _isPressed as well, since leaving a zone calls it directly.
    _item->SetInteractable(!state);
    const Vec3 position = state ? pressedLocalPosition : _defaultLocalPosition;
    // The selection may change while the button is still moving, and two tweens must not pull at
    // one object.
    _pressTween.Kill();
    _pressTween =
        Tween::MoveLocal(WhileEnabled(), *visualRoot, position, pressDuration).WithEase(pressEase);
}

void RadioSelectionGroup::Describe(Fields& fields) {
    fields.Add("buttons", buttons);
    fields.Add("defaultIndex", defaultIndex);
}

void RadioSelectionGroup::OnFirstFrame() {
    if (buttons.empty()) return;
    // With 3 buttons, an index of 7 selects the last and -1 the first. The empty list has to be
    // ruled out beforehand, as it would give clamp an upper bound of -1.
    Select(buttons[std::clamp(defaultIndex, 0, static_cast<int>(buttons.size()) - 1)]);
}

void RadioSelectionGroup::Select(RadioButtonAbility* button) {
    if (!button || button == _current) return;
    // ShowCurrent works on _current, so the old button is released before the pointer moves on.
    // This order also keeps a target shared by both buttons visible.
    if (_current) ShowCurrent(false);
    _current = button;
    ShowCurrent(true);
}

void RadioSelectionGroup::ShowCurrent(bool selected) {
    if (Object* target = _current->Target()) target->SetActive(selected);
    _current->SetPressed(selected);
}

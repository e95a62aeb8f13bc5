/*
 * Turns touches and keys into what the HUD and its readers use. LookPad and FloatingOnScreenStick
 * gather pointer events and hold the result for others to poll, ButtonHandler passes presses on to
 * subscribed actions, and KeyHint and GiveCaption check the game's state in each update. Values
 * that are polled must be cleared when a touch ends, or the last one would go on acting.
 */
#include "game/screens/touch_controls.h"

#include "game/core/reference_handler.h"
#include "game/player/player_interaction.h"

void KeyHint::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("wheel", wheel);
    fields.Add("lookPad", lookPad);
    fields.Add("lastsFor", lastsFor);
}

void KeyHint::OnUpdate() {
    // Counts game time, so a hint does not run out while the game stands still.
    shownFor += Time::Delta();
    const bool done = (key && Input::WentDown(*key)) || (wheel && Input::Wheel() != 0) ||
                      (lookPad && lookPad->LookInput() != Vec2(0));
    const bool over = lastsFor > 0 && shownFor >= lastsFor;
    if (done || over) GetObject().SetActive(false);
}

void GiveCaption::Describe(Fields& fields) {
    fields.Require("caption", caption);
    fields.Add("giveTerm", giveTerm, NameKind::Term);
    fields.Add("dropTerm", dropTerm, NameKind::Term);
}

void GiveCaption::OnUpdate() {
    const PlayerInteraction* hub = ReferenceHandler::Ins().playerInteraction.Get();
    // With no PlayerInteraction to ask, the caption falls back to dropping.
    const std::string& term = hub && hub->WouldGive() ? giveTerm : dropTerm;
    // The term is set again just when it changes, not in each frame.
    if (shown == term) return;
    shown = term;
    caption->SetTerm(term);
}

void LookPad::OnPointerDown(const Pointer&) {
    isPressed = true;
    // Movement left unread from an earlier touch must not turn the view on a new one.
    currentDelta = {0, 0};
}

void LookPad::OnEndDrag(const Pointer&) {
    isPressed = false;
    // The drag's last step may have come in this frame, unread: it still counts.
    lookInput = {0, 0};
}

void LookPad::OnUpdate() {
    // While game time stands, what is dragged waits for it; what was read before it stood is not
    // read again in every frame of the stop, which turned the view on and on.
    if (Time::Delta() == 0) {
        lookInput = {0, 0};
        return;
    }
    // Taking and clearing the sum together makes each movement count once. At the default
    // sensitivity a drag of 40 pixels gives 5.
    lookInput = std::exchange(currentDelta, {0, 0}) * sensitivity;
}

void FloatingOnScreenStick::Describe(Fields& fields) {
    fields.Add("movementRange", movementRange);
    fields.Require("joystickTransform", joystickTransform);
    fields.Require("circleLimit", circleLimit);
    fields.Add("hideOnStart", hideOnStart);
}

void FloatingOnScreenStick::OnCreate() {
    if (hideOnStart) SetShown(false);
}

void FloatingOnScreenStick::OnPointerDown(const Pointer& pointer) {
    pointerDownPos = Find<Widget>()->ScreenToLocal(pointer.position);
    // Both parts are placed under the finger before they are shown, so they don't appear at their
    // old spot.
    joystickTransform->SetAnchoredPosition(*pointerDownPos);
    circleLimit->SetAnchoredPosition(*pointerDownPos);
    SetShown(true);
}

void FloatingOnScreenStick::OnDrag(const Pointer& pointer) {
    // Release clears the press, so a drag that goes on after the stick was disabled moves nothing.
    if (!pointerDownPos) return;
    const Vec2 finger = Find<Widget>()->ScreenToLocal(pointer.position);
    // Measured from where the finger landed. With a range of 120, a pull of 60 gives an input of
    // 0.5, and one of 300 is cut to 120 and gives 1.
    const Vec2 offset = ClampLength(finger - *pointerDownPos, movementRange);
    joystickTransform->SetAnchoredPosition(*pointerDownPos + offset);
    input = offset / movementRange;
}

// Runs on lifting the finger and on being disabled, so a stick that goes away mid-press does not
// leave its last input behind.
void FloatingOnScreenStick::Release() {
    pointerDownPos.reset();
    input = {0, 0};
    joystickTransform->SetAnchoredPosition(startPos);
    SetShown(false);
}

void FloatingOnScreenStick::SetShown(bool shown) {
    joystickTransform->GetObject().SetActive(shown);
    circleLimit->GetObject().SetActive(shown);
}

void ButtonHandler::Describe(Fields& fields) {
    fields.Add("canvasGroup", canvasGroup);
    fields.Require("buttonImage", buttonImage);
}

void ButtonHandler::SetPointerDownAction(Owner owner, std::function<void()> action) {
    // Clears actions added through AddPointerDownAction as well, so those must be added after this
    // call.
    onPointerDownAction.Clear();
    onPointerDownAction.Subscribe(owner, std::move(action));
}

void ButtonHandler::SetPointerUpAction(Owner owner, std::function<void()> action) {
    onPointerUpAction.Clear();
    onPointerUpAction.Subscribe(owner, std::move(action));
}

void ButtonHandler::SetInteractable(bool state) {
    // The state starts as true, so a first call with true leaves the button's look untouched.
    if (std::exchange(previousState, state) == state) return;
    CanvasGroup().SetShown(state);
    CanvasGroup().SetAlpha(state ? 1 : 0.5f);
    // A colour tween still running on the image would paint over the colour set next.
    Tween::KillAll(buttonImage);
    buttonImage->SetColor(state ? kWhite : kBlack);
}

/*
 * Gives a branch of objects an opacity and two input switches. Nothing is combined or stored ahead
 * of time: the opacity above an object and its permission to take input are worked out by walking
 * up the parents at each call. A change of opacity therefore only has to ask the canvases
 * concerned to paint again.
 */
#include "engine/ui/group.h"

#include "engine/ui/canvas.h"

void Group::Describe(Fields& fields) {
    fields.Add("alpha", alpha);
    fields.Add("interactable", interactable);
    fields.Add("blocksPointer", blocksPointer);
}

Group& Group::On(Object& object) {
    Group* group = object.Find<Group>();
    return group ? *group : object.Add<Group>();
}

void Group::OnEnable() {
    if (Canvas* canvas = FindInParents<Canvas>()) canvas->InvalidateLayout();
}

void Group::SetAlpha(float newAlpha) {
    // The exchange yields the old value, so an unchanged opacity costs no repaint: at 1, a call
    // with 1.5 clamps to 1 and returns here.
    if (std::exchange(alpha, Clamp01(newAlpha)) == Clamp01(newAlpha)) return;
    // A group may also sit above the canvas that it fades.
    if (Canvas* canvas = FindInParents<Canvas>()) return canvas->InvalidatePaint();
    for (Canvas* canvas : GetObject().FindAllInChildren<Canvas>()) canvas->InvalidatePaint();
}

Tween Group::FadeTo(Owner owner, float to, float seconds) {
    const auto get = [this] { return alpha; };
    const auto set = [this](float now) { SetAlpha(now); };
    return Tween::To(owner, get, set, to, seconds).WithTarget(this);
}

void Group::SetShown(bool shown) {
    SetAlpha(shown ? 1 : 0);
    SetInteractable(shown);
    SetBlocksPointer(shown);
}

// Starts at the parent, so the object's own group must be multiplied in by the caller. Groups of
// 0.5 and 0.4 above give 0.2.
float Group::AlphaAbove(const Object& object) {
    const Object* parent = object.Parent();
    if (!parent) return 1;
    const Group* group = parent->Find<Group>();
    return (group ? group->alpha : 1) * AlphaAbove(*parent);
}

bool Group::Permit(const Object& object) {
    const Group* group = object.Find<Group>();
    if (group && !group->interactable) return false;
    return !object.Parent() || Permit(*object.Parent());
}

/*
 * Joins the button's own switch with those of the groups above it: a click needs both, while the
 * tint follows its own switch alone.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/group.h"

void Button::Describe(Fields& fields) {
    fields.Add("interactable", interactable);
    fields.Add("onClick", onClick);
}

bool Button::IsInteractable() const {
    return interactable && Group::Permit(GetObject());
}

void Button::SetInteractable(bool on) {
    // Setting the value it already has costs no repaint.
    if (std::exchange(interactable, on) == on) return;
    if (Canvas* canvas = FindInParents<Canvas>()) canvas->InvalidatePaint();
}

Color Button::Tint() const {
    constexpr Color kDimmed{0.58f, 0.58f, 0.62f};
    return interactable ? kWhite : kDimmed;
}

void Button::OnClick(const Pointer&) {
    if (IsInteractable()) onClick();
}

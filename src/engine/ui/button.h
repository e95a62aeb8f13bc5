#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget_event.h"

/// Makes the widget on its object clickable. It is drawn dimmed while it is not interactable.
class Button : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    /// Its own switch is on, and so is that of every group above it.
    bool IsInteractable() const;
    void SetInteractable(bool on);
    /// What its branch is multiplied by.
    Color Tint() const;

    void OnClick(const Pointer&) override;

    Event<> onClick;

private:
    bool interactable = true;
};

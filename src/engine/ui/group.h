#pragma once

#include "engine/scene/component.h"

/// Fades a whole branch of widgets and, apart from that, decides whether it takes input.
class Group final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The object's own, added if it has none.
    static Group& On(Object& object);

    /// Multiplies with those of the groups above.
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha);
    /// The group is the target.
    Tween FadeTo(Owner owner, float to, float seconds);

    /// Buttons in a group that is not still stop a finger, but do nothing.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// Fingers and keys pass through a group that does not.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool on) { blocksPointer = on; }
    /// Opaque and taking input, or neither.
    void SetShown(bool shown);

    /// Whether every group at or above `object` is interactable.
    static bool Permit(const Object& object);
    /// The opacity that the groups above `object`, and not its own, give it.
    static float AlphaAbove(const Object& object);

private:
    void OnEnable() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

#pragma once

#include "engine/platform/input.h"
#include "engine/ui/widget.h"

/// Puts a finger on the middle of the widget on its object while `key` is held. A widget that is
/// hidden, takes no input or lies under one that `blocks` ignores its key.
class KeyFinger : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("key", key); }

    /// Asked while the finger is up, or `down`; then it is lifted first.
    virtual bool WantsToPress(bool /*down*/) const { return Input::WentDown(key); }
    virtual bool IsHeld() const { return Input::IsHeld(key); }
    /// In the widget's local space.
    virtual Vec2 PressPoint() const { return Find<Widget>()->LocalRect().Center(); }
    virtual Vec2 HeldPoint() const { return PressPoint(); }

private:
    void OnEnable() override;

    Key key = Key::Space;
};

/// A finger that WASD or the arrows put down on the widget `origin` and drag by `reach`.
class KeyStick final : public KeyFinger {
public:
    void Describe(Fields& fields) override;

    bool WantsToPress(bool down) const override { return !down && IsHeld(); }
    bool IsHeld() const override { return Direction() != Vec2(0); }
    Vec2 PressPoint() const override;
    Vec2 HeldPoint() const override { return PressPoint() + Direction() * reach; }

private:
    static Vec2 Direction();

    Ref<Widget> origin;
    float reach = 120;
};

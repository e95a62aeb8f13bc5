#pragma once

#include <optional>

#include "engine/platform/input.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

/// The area that turns the camera when it is dragged.
class LookPad final : public Component, public IPressHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override { fields.Add("sensitivity", sensitivity); }

    /// The drag since the pad last read it, in pixels, times the sensitivity. None while game time
    /// stands: what is dragged meanwhile comes once it runs again.
    Vec2 LookInput() const { return lookInput; }
    /// From a touch to the end of a drag; so a mere tap leaves it on.
    bool IsPressed() const { return isPressed; }

private:
    void OnPointerDown(const Pointer&) override;
    /// Drags that come before the pad reads them, as in a frame of no game time, all count.
    void OnDrag(const Pointer& pointer) override { currentDelta += pointer.delta; }
    void OnEndDrag(const Pointer&) override;
    void OnUpdate() override;

    float sensitivity = 0.125f;
    Vec2 lookInput{0};
    Vec2 currentDelta{0};
    bool isPressed = false;
};

/// A hint of how to do something with a keyboard and mouse, which goes for the rest of the run
/// once the player has done it: pressed its key, turned the wheel or dragged the look pad.
class KeyHint final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    std::optional<Key> key;
    bool wheel = false;
    Ref<LookPad> lookPad;
    /// Seconds of play after which it goes though it has not been done, none at 0: one for
    /// something seldom done stayed over the park, and hid what the mission sent him for.
    float lastsFor = 0;
    float shownFor = 0;
};

/// Says on the give button which of its two jobs it will do: hand what the hero holds to whoever
/// takes it, or put it down.
class GiveCaption final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<Text> caption;
    std::string giveTerm = "Give";
    std::string dropTerm = "Drop";
    std::string shown;
};

/// A joystick that appears wherever the thumb lands in its area.
class FloatingOnScreenStick final : public Component, public IPressHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    /// No longer than 1.
    Vec2 Input() const { return input; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { startPos = Find<Widget>()->AnchoredPosition(); }
    void OnDisable() override { Release(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Release(); }
    void Release();
    void SetShown(bool shown);

    float movementRange = 120;
    Ref<Widget> joystickTransform;
    Ref<Widget> circleLimit;
    bool hideOnStart = true;

    Vec2 input{0};
    Vec2 startPos{0};
    std::optional<Vec2> pointerDownPos;
};

/// An action button of the HUD. It fires on the press itself.
class ButtonHandler final : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    // Each replaces all the actions so far.
    void SetPointerDownAction(Owner owner, std::function<void()> action);
    void SetPointerUpAction(Owner owner, std::function<void()> action);
    // An action is a member function of `owner`, or a lambda if it need not be removed.
    void AddPointerDownAction(auto* owner, auto action) {
        onPointerDownAction.Subscribe(owner, action);
    }
    void AddPointerUpAction(auto* owner, auto action) {
        onPointerUpAction.Subscribe(owner, action);
    }
    void RemovePointerDownAction(Owner owner, auto action) {
        onPointerDownAction.Unsubscribe(owner, action);
    }
    void RemovePointerUpAction(Owner owner, auto action) {
        onPointerUpAction.Unsubscribe(owner, action);
    }

    /// Does nothing if `state` is what it was last given, even after a `SetVisible`.
    void SetInteractable(bool state);
    void SetVisible(bool state) { CanvasGroup().SetShown(state); }

private:
    void OnPointerDown(const Pointer&) override { onPointerDownAction(); }
    void OnPointerUp(const Pointer&) override { onPointerUpAction(); }
    Group& CanvasGroup() const { return canvasGroup ? *canvasGroup : Group::On(GetObject()); }

    Ref<Group> canvasGroup;
    Ref<Image> buttonImage;
    Event<> onPointerDownAction;
    Event<> onPointerUpAction;
    bool previousState = true;
};

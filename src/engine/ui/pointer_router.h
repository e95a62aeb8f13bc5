#pragma once

#include "engine/ui/key_finger.h"
#include "engine/ui/pointer.h"

/// Turns the frame's touches and keys into events on the widgets of the screen canvases.
class PointerRouter {
public:
    /// The topmost widget there that takes fingers or blocks them.
    Widget* WidgetAt(Vec2 screenPoint) const;
    void AddKey(KeyFinger& key);
    void Dispatch();

private:
    struct Touch {
        Pointer pointer;
        Vec2 latest{0};  ///< Where the finger is; `pointer` is where the widgets last heard of it.
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool dragging = false;
    };

    void DispatchFingers();
    void DispatchKeys();
    bool Reaches(const KeyFinger& key) const;
    bool IsHeld(const Object& object) const;

    Touch Press(const Widget* widget, Vec2 position);
    void Drag(Touch& touch);
    void Lift(Touch touch, bool mayClick);

    std::map<int, Touch> fingers;
    std::map<Ref<KeyFinger>, std::optional<Touch>> keys;
};

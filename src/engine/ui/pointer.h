#pragma once

#include "engine/base/math.h"

/// A finger, or a key that stands for one. In pixels from the bottom left of the screen.
struct Pointer {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};        ///< Since the last drag event.
    bool clicks = false;  ///< In an up: whether a click follows.
};

// A component with one of these makes the widget on its object take fingers. Each kind of event
// goes to the nearest object at or above the touched one that handles it. A widget is held by one
// finger at a time, and hears that finger go even if it was hidden in between.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const Pointer&) {}
    /// Also when a scroll view above takes the finger over.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, if the finger was lifted where it came down.
    virtual void OnClick(const Pointer&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const Pointer&) {}
    /// At most once a frame.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
};

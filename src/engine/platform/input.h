#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/per_run.h"

enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Left,
    Down,
    Right,
    Space,
    C,
    E,
    F,
    Q,
    Escape,  ///< Also the phone's back button.
    Enter,
    Backspace,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Count
};

struct PointerEvent {
    enum class Type {
        Down,
        Move,
        Up,
        Cancel  ///< Lifted without the player's doing: it ends a press, but clicks nothing.
    };

    Type type = Type::Down;
    int finger = 0;  ///< Any number from 0 that stays the same from down to up.
    Vec2 position{0};
};

/// What the player's hands did, in pixels from the bottom left of the screen. A window or a test
/// posts events at any time; they show, all at once, from the start of the next frame.
class Input : public System<Input> {
public:
    /// The mouse, while its left button is down.
    static constexpr int kMouseFinger = 1000;

    /// This frame's, in order. Every down is followed by exactly one up or cancel.
    static std::span<const PointerEvent> PointerEvents() { return Get().now.events; }

    // The primary pointer is a finger that came down while no other was the primary one.
    static bool IsPointerHeld() { return Get().now.primaryFinger.has_value(); }
    static bool PointerWentDown() { return Get().now.primaryWentDown; }
    static bool PointerWentUp() { return Get().now.primaryWentUp; }
    /// Where it is, or was last.
    static Vec2 PointerPosition() { return Get().now.primaryPosition; }

    /// A key that goes down and up between two frames counts as held for one.
    static bool IsHeld(Key key) { return Get().now.held[Bit(key)] || WentDown(key); }
    static bool WentDown(Key key) { return Get().now.wentDown[Bit(key)]; }
    static bool WentUp(Key key) { return Get().now.wentUp[Bit(key)]; }
    /// Notches turned in this frame; positive is away from the player.
    static float Wheel() { return Get().now.wheel; }
    /// False once the screen was touched, until a key or the mouse is used again.
    static bool UsesKeyboard() { return Get().now.usesKeyboard; }

    /// Drops a move or a lift of a finger that is not down.
    static void Post(PointerEvent event);
    /// Drops repeats.
    static void PostKey(Key key, bool down);
    static void PostWheel(float notches) { Get().next.wheel += notches; }
    /// Cancels every finger and lifts every key, as when the focus goes.
    static void ReleaseAll();

    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    struct State {
        std::vector<PointerEvent> events;
        std::optional<int> primaryFinger;
        Vec2 primaryPosition{0};
        bool primaryWentDown = false;
        bool primaryWentUp = false;
        Keys held;
        Keys wentDown;
        Keys wentUp;
        float wheel = 0;
        bool usesKeyboard = true;
    };

    static size_t Bit(Key key) { return static_cast<size_t>(key); }
    void TrackPrimary(const PointerEvent& event);

    std::map<int, Vec2> fingers;
    State now;
    State next;
};

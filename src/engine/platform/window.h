#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/per_run.h"

struct SDL_Window;
union SDL_Event;

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Only a drawing context, which needs no display.
    bool offScreen = false;
};

/// The finger that a held mouse button puts down, in window points. The mouse moves it by its own
/// motion, with no edge: the window puts the pointer back in the middle as it nears an edge.
class HeldMouse {
public:
    explicit HeldMouse(Vec2 pressedAt) : finger(pressedAt), seen(pressedAt) {}

    Vec2 Finger() const { return finger; }
    /// The pointer is seen there, having moved by `motion` as the system reckons it. False for
    /// the motion of putting it back, which is none of the hand's.
    bool Move(Vec2 pointer, Vec2 motion);
    /// The pointer is put there, and the motion of it is to come.
    void PutBack(Vec2 to) { putBackTo = echo = to; }
    bool IsPuttingBack() const { return putBackTo.has_value(); }
    /// Whether the pointer has been seen to go where the hand is, wherever it was put back to, so
    /// that putting it back is no use.
    bool FollowsTheHand() const { return followsTheHand; }

private:
    Vec2 finger;
    /// Where the pointer was last seen; while it is being put back, where it was taken from.
    Vec2 seen;
    std::optional<Vec2> putBackTo;
    /// Where it was put, until the motion of putting it there has come, before the hand's next
    /// motion or after it.
    std::optional<Vec2> echo;
    bool followsTheHand = false;
};

/// There is no display, or no driver to draw on it. The message is for the player.
class WindowError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The window and its OpenGL ES 3.0 context. It must outlive the Runtime that draws into it.
class Window : public System<Window> {
public:
    explicit Window(const WindowOptions& options);

    bool IsOffScreen() const { return offScreen; }

    /// Tells the Display its size and density.
    void UpdateDisplay();
    /// Passes on what has happened to Input, the Display and the events below. False once the
    /// window was closed, or the process was asked to end.
    bool PumpEvents();
    /// Shows what was drawn.
    void Present();
    /// Hands it to whatever the desktop has for it, without a shell. Nothing happens off screen.
    void OpenUrl(const std::string& url) const;

    Event<bool> focusChanged;
    /// Restored or minimised.
    Event<bool> foregroundChanged;

private:
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
    };

    void OnWindowEvent(const SDL_Event& event);
    void OnMouseEvent(const SDL_Event& event);
    /// Lets the mouse go of the finger that it holds down, and gives the pointer back where that
    /// finger ended, inside the window.
    void LetGoOfTheMouse();
    /// Puts the pointer of a drag back in the middle of the window once it nears an edge, where
    /// the screen's edge would stop its motion.
    void KeepTheDragOffTheEdge(Vec2 pointer, glm::ivec2 size);

    bool offScreen;
    bool knowsDpi = false;
    /// The pointer is never taken into a mode of relative motion for it: the switch drops the
    /// motion that is waiting, so that a quick drag turned the view by a fraction of a slow one.
    std::optional<HeldMouse> held;
    bool warped = false;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle;
    std::unique_ptr<void, void (*)(void*)> context;
};

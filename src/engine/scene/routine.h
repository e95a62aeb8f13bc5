#pragma once

#include <coroutine>
#include <memory>
#include <variant>

#include "engine/base/ref.h"
#include "engine/scene/clock.h"
#include "engine/scene/tween.h"

// What a routine can `co_await`, besides a Tween (until it ends) and another Routine.
struct NextFrame {};
struct NextPhysicsStep {};
/// At least until the next frame.
struct Seconds {
    float seconds;
    Clock clock = Clock::Game;
};
inline Seconds RealSeconds(float seconds) {
    return {seconds, Clock::Real};
}

struct RoutineState;

/// Names a started routine. Harmless when empty or finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    /// Unwinds it at once or, from inside itself, at its next wait.
    void Stop() const;

private:
    friend class Routine;
    explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : state(state) {}

    std::weak_ptr<RoutineState> state;
};

/// The result of a coroutine that runs over several frames; it does nothing until it is started or
/// awaited. Write it as a member function (a capturing lambda would dangle), take arguments by
/// value, and hold only Refs across a wait.
class [[nodiscard]] Routine {
public:
    using Wait = std::variant<NextFrame, NextPhysicsStep, Seconds, Tween, Routine*>;

    struct promise_type {
        promise_type() {}  // Or it would be initialised from the coroutine's arguments.
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always await_transform(Routine&& inner) {
            return await_transform(Wait(&inner));
        }

        Wait wait;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs the first segment at once, and the rest for as long as `owner` lives.
    static RoutineHandle Start(Owner owner, Routine routine);

    // Called by the engine.
    static void ResumeAfterUpdate();
    static void ResumeAfterPhysicsStep();
    static void UnwindOrphans();

private:
    friend struct RoutineState;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

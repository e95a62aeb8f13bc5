/*
 * Runs coroutines over many frames. `Start` wraps a routine in a shared state and runs it to its
 * first wait; the two resume functions then go through the list and continue those whose wait is
 * over. A routine that awaits another is stacked beneath it, and only the innermost runs. Handles
 * hold weak pointers, so they do not keep a finished routine in memory.
 */
#include "engine/scene/routine.h"

#include <optional>
#include <vector>

#include "engine/base/per_run.h"

struct RoutineState {
    RoutineState(Lifetime owner, Routine routine)
        : owner(owner), frames{routine.frame}, root(std::move(routine)) {}

    bool IsRunning() const { return !stopped && !frames.empty() && owner.IsAlive(); }
    // Needs a frame on the stack, so `ResumeThose` asks `IsRunning` before any due check.
    const Routine::Wait& Wait() const { return frames.back().promise().wait; }

    void Resume() {
        executing = true;
        while (IsRunning()) {
            const auto frame = frames.back();
            frame.resume();
            if (frame.done()) {
                // The loop goes on with the routine that awaited this one, so finishing an inner
                // routine costs no extra frame.
                frames.pop_back();
            } else if (Routine* const* inner = std::get_if<Routine*>(&Wait())) {
                // The pointer is to a Routine that lives in the awaiting frame, which stays
                // suspended until the inner one is done.
                frames.push_back((*inner)->frame);
            } else {
                waitFrame = Time::Frame();
                if (const auto* wait = std::get_if<Seconds>(&Wait()))
                    wakeTime = Time::Now(wait->clock) + wait->seconds;
                break;
            }
        }
        executing = false;
        UnwindIfOver();
    }

    bool IsDueAfterUpdate() const {
        // The frame check keeps a routine from running on twice in one frame, so even a wait of 0
        // seconds lasts until the next.
        if (std::holds_alternative<NextPhysicsStep>(Wait()) || Time::Frame() == waitFrame)
            return false;
        if (const auto* wait = std::get_if<Seconds>(&Wait()))
            return Time::Now(wait->clock) >= wakeTime - 1e-6;
        const Tween* tween = std::get_if<Tween>(&Wait());
        return !tween || !tween->IsActive();
    }

    bool IsDueAfterPhysicsStep() const { return std::holds_alternative<NextPhysicsStep>(Wait()); }

    void UnwindIfOver() {
        // A coroutine cannot be destroyed while it runs, so one that stops itself is left to
        // `Resume`, which calls this again once it has suspended.
        if (IsRunning() || executing || !root) return;
        frames.clear();
        // Its locals' destructors may come back here.
        const Routine unwinding = std::move(*root);
        // Emptied before `unwinding` is destroyed at the end of the scope, so a call from those
        // destructors finds no root and returns.
        root.reset();
    }

    Lifetime owner;
    /// The root's frame, then those of the routines that it awaits, which it owns.
    std::vector<std::coroutine_handle<Routine::promise_type>> frames;
    // Must be declared after `frames`: members are initialised in this order, and moving the
    // routine in here empties the handle that `frames` copies.
    std::optional<Routine> root;
    int64_t waitFrame = 0;
    double wakeTime = 0;
    bool executing = false;
    bool stopped = false;
};

namespace {

PerRun<std::vector<std::shared_ptr<RoutineState>>> routines;

void ResumeThose(bool (RoutineState::*isDue)() const) {
    // The count is fixed first, because a resumed routine may start others. Those have already run
    // their first segment and wait for a later call.
    for (size_t i = 0, count = routines->size(); i < count; ++i) {
        RoutineState& routine = *(*routines)[i];
        if (routine.IsRunning() && (routine.*isDue)()) routine.Resume();
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) {
        routine->stopped = true;
        routine->UnwindIfOver();
    }
}

RoutineHandle Routine::Start(Owner owner, Routine routine) {
    const auto state =
        routines->emplace_back(std::make_shared<RoutineState>(owner, std::move(routine)));
    // `state` is its own shared pointer, not a reference into the list, whose storage may move if
    // the routine starts another.
    state->Resume();
    return RoutineHandle(state);
}

void Routine::ResumeAfterUpdate() {
    ResumeThose(&RoutineState::IsDueAfterUpdate);
    // Routines whose owner has gone are never due, so they are unwound here. That also runs their
    // destructors before the list is being erased from.
    UnwindOrphans();
    std::erase_if(*routines, [](const auto& routine) { return !routine->root; });
}

void Routine::ResumeAfterPhysicsStep() {
    ResumeThose(&RoutineState::IsDueAfterPhysicsStep);
}

void Routine::UnwindOrphans() {
    // Reads the size each time, as a destructor may start a routine and lengthen the list.
    for (size_t i = 0; i < routines->size(); ++i) (*routines)[i]->UnwindIfOver();
}

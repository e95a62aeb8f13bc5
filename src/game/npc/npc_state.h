#pragma once

#include <memory>

#include "engine/scene/tween.h"

class StateSlot;

/// One state of a person or a creature. It may end itself, or start another, from any of its hooks
/// and delayed calls: it stays whole until that call returns.
class INPCState {
public:
    virtual ~INPCState() = default;

    /// False from the moment that its exit begins.
    bool IsEntered() const { return slot != nullptr; }

protected:
    virtual void OnEnter() {}
    /// Only while no higher layer is occupied.
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    /// The game time of this entry's updates, the present one included.
    float Timer() const { return timer; }
    void RestartTimer() { timer = 0; }
    /// An owner that ends just before OnExit.
    Owner WhileEntered() const { return entry; }
    /// A delayed call that the exit cancels. It runs also while a higher layer is occupied.
    Tween After(float seconds, Tween::Callback call);
    Tween AfterReal(float seconds, Tween::Callback call) {
        return After(seconds, std::move(call)).OnRealTime();
    }
    /// Empties its own slot, if it still has one.
    void Leave();

private:
    friend class StateSlot;

    StateSlot* slot = nullptr;
    float timer = 0;
    Scope entry;
};

/// A state that acts through a brain, which may be an interface. `NPCStatePools` links the two.
template <class Brain>
class NPCState : public INPCState {
public:
    using BrainType = Brain;
    void SetBrain(Brain& owner) { brain = &owner; }

protected:
    /// Owns the state, and so outlives it.
    Brain* brain = nullptr;
};

/// Holds at most one entered state.
class StateSlot {
public:
    StateSlot() = default;
    StateSlot(const StateSlot&) = delete;
    StateSlot& operator=(const StateSlot&) = delete;

    INPCState* Get() const { return state.get(); }
    /// The occupant, if it is a `T`.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(state.get());
    }
    /// Exits the occupant, even if it is `next` itself, and then enters `next` unless it is null.
    void Change(std::shared_ptr<INPCState> next);
    void Exit();
    void Update();

private:
    friend class INPCState;

    std::shared_ptr<INPCState> state;
};

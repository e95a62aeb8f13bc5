#pragma once

#include "engine/base/event.h"
#include "game/npc/npc_state.h"

/// The machine of a creature that has one state at a time.
class NPCStateMachine {
public:
    INPCState* CurrentState() const { return slot.Get(); }
    /// The current state, if it is a `T`.
    template <class T>
    T* CurrentState() const {
        return slot.As<T>();
    }

    /// A state of the type that is already current is ignored, with whatever it carries.
    void ChangeState(std::shared_ptr<INPCState> newState);
    /// Changes to a new `NPCState`, made from `arguments` and linked to `brain`.
    template <class T, class... Args>
    void ChangeState(typename T::BrainType& brain, Args&&... arguments) {
        auto state = std::make_shared<T>(std::forward<Args>(arguments)...);
        state->SetBrain(brain);
        ChangeState(std::move(state));
    }
    void Update() { slot.Update(); }

    Event<> OnStateChanged;

private:
    StateSlot slot;
};

#pragma once

#include <array>

#include "game/npc/npc_state.h"

/// In order of priority: routines sit low, reactions above them, knockouts on top.
enum class StateLayer { SubActivity, Activity, Reactive, Interrupt };

/// One state in each layer. Only the highest runs; those below stay entered until it has left.
class LayeredFSM {
public:
    INPCState* ActiveState() const;
    INPCState* GetState(StateLayer layer) const { return Slot(layer).Get(); }
    /// The state in that layer, if it is a `T`.
    template <class T>
    T* GetState(StateLayer layer) const {
        return Slot(layer).As<T>();
    }
    bool IsLayerActive(StateLayer layer) const { return GetState(layer) != nullptr; }

    /// Enters the state at once, whatever the other layers hold. Null empties the layer.
    void ChangeState(std::shared_ptr<INPCState> newState, StateLayer layer) {
        Slot(layer).Change(std::move(newState));
    }
    void ExitLayer(StateLayer layer) { Slot(layer).Exit(); }
    /// From the top down.
    void ExitAll();
    void Update();

private:
    StateSlot& Slot(StateLayer layer) { return _slots[static_cast<size_t>(layer)]; }
    const StateSlot& Slot(StateLayer layer) const { return _slots[static_cast<size_t>(layer)]; }
    /// The lowest layer when all are empty.
    StateLayer TopLayer() const;

    std::array<StateSlot, 4> _slots;
};

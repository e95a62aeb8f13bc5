/*
 * Takes states through enter, update and exit. A state's `slot` pointer marks it as entered: it is
 * set before OnEnter and cleared before OnExit.
 */
#include "game/npc/npc_state.h"

Tween INPCState::After(float seconds, Tween::Callback call) {
    if (!IsEntered()) return {};
    return Tween::Delay(entry, seconds, [this, call = std::move(call)] {
        // The call may empty the slot, which could otherwise destroy this state while its code
        // runs.
        const std::shared_ptr<INPCState> keptAlive = slot->state;
        call();
    });
}

void INPCState::Leave() {
    if (slot) slot->Exit();
}

void StateSlot::Change(std::shared_ptr<INPCState> next) {
    Exit();
    state = next;
    if (!next) return;
    next->slot = this;
    next->timer = 0;
    next->OnEnter();
}

void StateSlot::Exit() {
    // An OnExit may fill the slot again, and that state needs its exit too.
    while (const std::shared_ptr<INPCState> leaving = state) {
        // If OnExit calls Exit on the slot again, the pointer is already null, so OnExit is not
        // repeated.
        if (std::exchange(leaving->slot, nullptr)) {
            leaving->entry.End();
            leaving->OnExit();
        }
        if (state == leaving) state.reset();
    }
}

void StateSlot::Update() {
    const std::shared_ptr<INPCState> running = state;
    if (!running) return;
    running->timer += Time::Delta();
    running->OnUpdate();
}

/*
 * Compares states by their dynamic type; a match, including null on an empty slot, changes nothing
 * and raises no event.
 */
#include "game/npc/npc_state_machine.h"

#include <typeinfo>

namespace {

const std::type_info& TypeOf(const INPCState* state) {
    return state ? typeid(*state) : typeid(void);
}

}  // namespace

void NPCStateMachine::ChangeState(std::shared_ptr<INPCState> newState) {
    if (TypeOf(slot.Get()) == TypeOf(newState.get())) return;
    slot.Change(std::move(newState));
    OnStateChanged();
}

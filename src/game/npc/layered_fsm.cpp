/*
 * Searches the layers from Interrupt down at every update, so a lower state resumes by itself as
 * soon as those above it are empty.
 */
#include "game/npc/layered_fsm.h"

INPCState* LayeredFSM::ActiveState() const {
    return GetState(TopLayer());
}

void LayeredFSM::ExitAll() {
    for (auto slot = _slots.rbegin(); slot != _slots.rend(); ++slot) slot->Exit();
}

void LayeredFSM::Update() {
    Slot(TopLayer()).Update();
}

StateLayer LayeredFSM::TopLayer() const {
    using enum StateLayer;
    for (const StateLayer layer : {Interrupt, Reactive, Activity}) {
        if (IsLayerActive(layer)) return layer;
    }
    return SubActivity;
}

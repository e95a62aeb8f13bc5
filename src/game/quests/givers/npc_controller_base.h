#pragma once

#include "engine/scene/component.h"
#include "game/npc/npc_state_machine.h"

/// A creature with one state at a time. The first is entered once, whatever is enabled later.
class NPCControllerBase : public Component {
public:
    /// Null before the first frame.
    INPCState* GetCurrentState() const { return stateMachine.CurrentState(); }

protected:
    virtual void InitializeStateMachine() = 0;

    NPCStateMachine stateMachine;

private:
    void OnFirstFrame() override { InitializeStateMachine(); }
    void OnUpdate() override { stateMachine.Update(); }
};

#pragma once

#include "game/npc/npc_brain.h"

// What a hit does to those who work in the park, the guard among them.

/// A flinch on `Reactive`; the routine below it then goes on.
class FarmHitReactionState final : public NPCState<NPCBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// On `Interrupt`: reels, goes limp, and in time has the brain heal it. Being held starts the
/// count again.
class FarmKnockoutState final : public NPCState<NPCBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;

    bool _isDead = false;
};

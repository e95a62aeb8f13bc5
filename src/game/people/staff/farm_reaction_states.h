#pragma once

#include "game/npc/npc_brain.h"

class FarmNPCBrain;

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

/// On `Reactive`, while the ragdoll gets back on its feet.
class FarmStandupState final : public NPCState<NPCBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// After each knockout a member of the staff thinks it over, and then carries on or runs off.
class OwnerPostFightState final : public NPCState<FarmNPCBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;

    float _duration = 0;
};

/// A member of the staff runs out of the park, to come back later.
class OwnerDespawnRunState final : public NPCState<FarmNPCBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void Run();

    Ref<Object> _target;
};

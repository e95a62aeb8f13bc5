#pragma once

#include "game/npc/reaction_states.h"

class FarmNPCBrain;

// What a hit does to those who work in the park, the guard among them.

/// A flinch on `Reactive`; the routine below it then goes on.
class FarmHitReactionState final : public NPCState<NPCBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Lies for the configured time, and then has the brain heal it.
class FarmKnockoutState final : public KnockoutState<NPCState<NPCBrain>> {
private:
    float WakeDelay() const override;
    void Wake() override { brain->HealKnockout(); }
};

/// On `Reactive`, while the ragdoll gets back on its feet.
class FarmStandupState final : public StandupState<NPCState<NPCBrain>> {
private:
    void OnExit() override;

    float Seconds() const override;
    void Stood() override;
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

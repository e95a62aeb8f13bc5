#include "game/people/staff/farm_reaction_states.h"

#include "engine/physics/ragdoll.h"

using LawEnforcementAnimHash::UpperBodyLayerIndex;

void FarmHitReactionState::OnEnter() {
    constexpr float kFlinchFade = 0.05f;
    brain->Body().StopMovement();
    brain->Body().AnimatorController().SetLayerWeight(UpperBodyLayerIndex, 1);
    brain->Body().AnimatorController().PlayHitReactionRight(kFlinchFade);
}

void FarmHitReactionState::OnUpdate() {
    const INPCConfig* config = brain->BaseConfig();
    if (Timer() >= (config ? config->HitReactDuration() : 1)) Leave();
}

void FarmHitReactionState::OnExit() {
    brain->Body().AnimatorController().SetLayerWeight(UpperBodyLayerIndex, 0);
}

void FarmKnockoutState::OnEnter() {
    brain->Body().StopMovement();
    brain->Body().PuppetMaster().SetCanGetUp(false);
}

void FarmKnockoutState::OnUpdate() {
    constexpr float kReelSeconds = 1;
    const INPCConfig* config = brain->BaseConfig();
    if (brain->Body().IsInteractingByPlayer()) {
        RestartTimer();
    } else if (!_isDead && Timer() >= kReelSeconds) {
        RestartTimer();
        _isDead = true;
        brain->Body().PuppetMaster().SetAlive(false);
    } else if (_isDead && Timer() >= (config ? config->KnockoutDuration() : 5)) {
        brain->HealKnockout();
    }
}

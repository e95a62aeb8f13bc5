/*
 * Carries a member from a hit or a knockout back to work or out of the park. A flinch only lasts
 * its time and leaves; after a knockout the standup hands over to OwnerPostFightState, which waits
 * and then draws between the routine and OwnerDespawnRunState. The run ends in a despawn, whether
 * or not an exit was reached. Flinch, knockout and standup fall back on fixed times when the brain
 * has no configuration.
 */
#include "game/people/staff/farm_reaction_states.h"

#include "engine/base/random.h"
#include "engine/physics/ragdoll.h"
#include "game/people/staff/farm_npc_brain.h"

namespace {

using LawEnforcementAnimHash::UpperBodyLayerIndex;

constexpr float kSlowFade = 0.3f;

}  // namespace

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
    // Also reached when a knockout cuts the flinch short, so the upper body layer does not stay
    // switched on.
    brain->Body().AnimatorController().SetLayerWeight(UpperBodyLayerIndex, 0);
}

float FarmKnockoutState::WakeDelay() const {
    const INPCConfig* config = brain->BaseConfig();
    return config ? config->KnockoutDuration() : 5;
}

float FarmStandupState::Seconds() const {
    const INPCConfig* config = brain->BaseConfig();
    return config ? config->StandupDuration() : 2;
}

void FarmStandupState::Stood() {
    // Leaves first, because OnStandupComplete puts the next state on this same layer. The idle
    // from OnExit thus also starts before that state picks its own clip.
    Leave();
    brain->OnStandupComplete();
}

void FarmStandupState::OnExit() {
    brain->Body().AnimatorController().PlayIdle(kSlowFade);
}

void OwnerPostFightState::OnEnter() {
    constexpr float MinDuration = 3;
    constexpr float MaxDuration = 6;
    _duration = Random::Range(MinDuration, MaxDuration);
    brain->Body().StopMovement();
    VisitorAnimatorController& animator = brain->Body().AnimatorController();
    Random::Chance(0.5f) ? animator.PlayIdle(kSlowFade) : animator.PlayRegret(kSlowFade);
}

void OwnerPostFightState::OnUpdate() {
    if (Timer() < _duration) return;
    // Drawn once, when the wait is over: a despawnChance of 0.5 sends about half of them running.
    // Either call replaces or exits this state.
    const bool hasHadEnough = Random::Chance(brain->BrainConfig().despawnChance);
    hasHadEnough ? brain->GoDespawnRun() : brain->ResumeRoutine();
}

void OwnerDespawnRunState::OnEnter() {
    const std::span<const Ref<Object>> exits = brain->ExitPoints();
    // With no exit to run to, the member vanishes on the spot.
    if (exits.empty()) return brain->RequestDespawnAndRespawn();
    _target = Random::Pick(exits);
    brain->Body().ExitDock();
    Run();
}

void OwnerDespawnRunState::OnUpdate() {
    NPCBody& body = brain->Body();
    // A target that has gone away counts as reached, so the run cannot go on without an end.
    if (!_target || body.HasReachedDestination()) {
        brain->RequestDespawnAndRespawn();
    } else if (body.IsStranded()) {
        // Off the mesh there is no path to follow: either the warp succeeds and the run starts
        // again, or the member despawns where it is.
        body.TryWarpToNavMesh() ? Run() : brain->RequestDespawnAndRespawn();
    } else if (body.Follower().NeedsDestination()) {
        Run();
    }
}

void OwnerDespawnRunState::Run() {
    constexpr float kFade = 0.2f;
    brain->Body().AnimatorController().PlayRun(kFade);
    brain->Body().SetDestination(_target->Position(), brain->BrainConfig().runSpeed);
}

/*
 * Runs a SWAT officer from the moment he is enabled: a chase on Reactive, then the walk back on
 * Activity, then a request to the manager to despawn him. Starting either state clears the layer
 * of the other, so the two do not run together. Unlike the guard, he runs and fights within a
 * single state, and whether its Boxing exists is what tells the two modes apart. He fires pooled
 * projectiles, which get their velocity here.
 */
#include "game/people/police/swat_brain.h"

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "game/core/reference_handler.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/player/player_interaction.h"

void SWATBrain::Describe(Fields& fields) {
    fields.Require("config", config);
    fields.Add("projectilePrefab", projectilePrefab);
    fields.Add("muzzlePoint", muzzlePoint);
    fields.Add("gunShotAudio", gunShotAudio);
}

void SWATBrain::OnEnable() {
    // A pooled officer is enabled anew each time he is rented, and states from his last outing
    // must not linger on the layers.
    fsm.ExitAll();
    InitializeFSM();
}

void SWATBrain::InitializeFSM() {
    const PlayerInteraction* player = ReferenceHandler::Ins().playerInteraction;
    // Without a player the chase starts all the same; if its first update finds no one else to go
    // for, it turns into the return.
    playerTarget = player ? &player->GetObject() : nullptr;
    StartChase();
}

void SWATBrain::StartChase() {
    fsm.ExitLayer(StateLayer::Activity);
    Transition<SWATChaseState>(StateLayer::Reactive);
}

void SWATBrain::StartReturn() {
    fsm.ExitLayer(StateLayer::Reactive);
    Transition<SWATReturnState>(StateLayer::Activity);
}

void SWATBrain::RequestDespawn() {
    LawEnforcementManager::Ins().DespawnSWAT();
}

void SWATBrain::FireProjectile(const Object& target) {
    constexpr float kSpeed = 30;
    constexpr float kAimHeight = 0.5f;
    if (!projectilePrefab || !muzzlePoint) return;
    // Aims half a metre above the target's position. From a muzzle 1.5 up at a target 10 away on
    // the ground, that is 10 along and 1 down. Normalizing makes the speed the same at every
    // distance.
    const Vec3 direction =
        Normalized(target.Position() + kUp * kAimHeight - muzzlePoint->Position());
    const Object& shot =
        Pool::Rent(*projectilePrefab, muzzlePoint->Position(), muzzlePoint->Rotation());
    if (RigidBody* body = shot.Find<RigidBody>()) body->SetVelocity(direction * kSpeed);
}

void SWATBrain::PlayGunshot() {
    if (gunShotAudio) gunShotAudio->Play();
}

void SWATBrain::SetPistolPose(bool active) {
    SetUpperBodyPose(active ? LawEnforcementAnimHash::PistolPoseIdle
                            : LawEnforcementAnimHash::UpperBodyIdle);
}

void SWATChaseState::OnEnter() {
    _targetIsPlayer = brain->CanAttackPlayer();
    StartRunning();
    brain->Body().SetLookAtTarget(brain->Target(_targetIsPlayer));
}

void SWATChaseState::OnUpdate() {
    // Comes first, so that the target fetched next is already the right one.
    FollowWhoCanBeAttacked();
    const Object* target = brain->Target(_targetIsPlayer);
    if (!target || !brain->RepairPath(target)) return brain->StartReturn();

    const float distance = Distance(brain->Position(), target->Position());
    // The mode is settled before he moves, so that it fits this frame's distance. Between the two
    // ranges neither branch applies and he stays in the mode he is in.
    if (boxing && distance > brain->Config().combatDisengageRange) {
        StartRunning();
    } else if (!boxing && distance <= brain->Config().combatEngageRange &&
               Timer() >= PoliceBrain::MoveDelayDuration) {
        EnterCombatMode();
    }
    boxing ? Fight(*target, distance) : brain->RunTo(target->Position());
}

void SWATChaseState::FollowWhoCanBeAttacked() {
    if (_targetIsPlayer == brain->CanAttackPlayer()) return;
    _targetIsPlayer = !_targetIsPlayer;
    Object* target = brain->Target(_targetIsPlayer);
    brain->Body().SetLookAtTarget(target);
    // The current step was chosen by the distance to the former target, so a new one is drawn.
    if (boxing && target) boxing->ChooseMovement(*target);
}

void SWATChaseState::StartRunning() {
    constexpr float kFade = 0.1f;
    boxing.reset();
    // This timer measures one stay in range and starts over with each run. _engageTimer is left
    // alone, as it adds up all the stays of this chase.
    _inRangeTimer = 0;
    brain->SetPistolPose(false);
    brain->Body().PlayLocomotion(kFade);
    brain->Body().SetSpeed(PoliceBrain::RunSpeed);
}

void SWATChaseState::EnterCombatMode() {
    NavMeshAgent& agent = brain->Body().Agent();
    // The agent still has the speed and path of the run, which would carry him on toward the
    // target while Boxing is to set his steps.
    agent.SetVelocity(kZero);
    agent.ResetPath();
    brain->SetPistolPose(true);
    boxing.emplace(*brain);
}

void SWATChaseState::Fight(const Object& target, float distance) {
    const SecurityBrainConfig& config = brain->Config();
    _inRangeTimer += Time::Delta();
    _engageTimer += Time::Delta();
    // StartReturn clears this state's layer, and OnExit drops boxing, so nothing below may run
    // after it.
    if (_inRangeTimer >= config.combatTimeout || _engageTimer >= config.engageDuration)
        return brain->StartReturn();
    boxing->Update(target);
    if (!cooldown.TryAttack(config, distance)) return;
    boxing->NoteAttack();
    brain->FireProjectile(target);
    brain->PlayGunshot();
}

void SWATChaseState::OnExit() {
    boxing.reset();
    brain->Stand();
    brain->SetPistolPose(false);
}

void SWATReturnState::OnEnter() {
    _returnPoint = LawEnforcementManager::Ins().GetSWATReturnPoint();
    brain->Body().SetLookAtTarget(nullptr);
    _returnPoint ? brain->WalkTo(_returnPoint->Position()) : brain->RequestDespawn();
}

void SWATReturnState::OnUpdate() {
    // Covers a point that vanishes while he is on his way, and asks again if there was none to
    // begin with.
    if (!_returnPoint) return brain->RequestDespawn();
    if (Timer() < PoliceBrain::MoveDelayDuration) return;
    IsBack() ? brain->RequestDespawn() : brain->KeepWalkingTo(_returnPoint->Position());
}

// Needs a return point, which OnUpdate has checked. The half metre comes on top of the agent's
// stopping distance: if that is 0.3, being parked 0.7 away still counts as back.
bool SWATReturnState::IsBack() const {
    constexpr float kNearEnough = 0.5f;
    const NavMeshAgent& agent = brain->Body().Agent();
    // Standing still parks him as an obstacle, and an agent that is off never arrives.
    const bool parkedThere =
        !agent.IsEnabled() && Distance(brain->Position(), _returnPoint->Position()) <=
                                  agent.StoppingDistance() + kNearEnough;
    return parkedThere || brain->Body().HasReachedDestination();
}

/*
 * Drives the guard by putting states on the layers of one state machine: patrol and breaks on
 * Activity, chase, combat and getting up on Reactive, a knockout on Interrupt. The states call
 * back here when they are done, and the method they call picks the next state. The target and the
 * engage timer belong to the brain and not to a state, so a pursuit that swings between chase and
 * combat keeps one target and one time budget.
 */
#include "game/people/police/security_brain.h"

#include "engine/base/random.h"
#include "engine/physics/ragdoll.h"
#include "game/core/audio_manager.h"
#include "game/core/reference_handler.h"
#include "game/npc/npc_point_manager.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/people/police/security_states.h"
#include "game/people/staff/farm_reaction_states.h"
#include "game/people/visitors/npc_grab_point.h"
#include "game/player/knockout_manager.h"
#include "game/player/player_interaction.h"

void SecurityBrain::Describe(Fields& fields) {
    fields.Require("securityConfig", securityConfig);
}

void SecurityBrain::InitializeFSM() {
    InitEquipment();
    StartPatrol(false);
}

void SecurityBrain::InitEquipment() {
    // An item left out of the config leaves its hook empty. The random pick gets a list of one, so
    // it can only yield that item.
    const auto hang = [this](const Asset<Template>& item, EquipmentSlotType hook) {
        if (item) Body().SpawnAndEquipRandom({&item, 1}, Body().GetEquipmentSlot(hook));
    };
    hang(Config().batonPrefab, EquipmentSlotType::LeftHook);
    hang(Config().handcuffsPrefab, EquipmentSlotType::RightHook);
}

void SecurityBrain::StartPatrol(bool resume) {
    // Reactive is cleared first, or a chase or fight would go on over the patrol.
    fsm.ExitLayer(StateLayer::Reactive);
    Transition<SecurityPatrolState>(StateLayer::Activity, beat, resume);
}

void SecurityBrain::MakeDecision() {
    const SecurityBrainConfig& config = Config();
    const NPCPointManager& points = NPCPointManager::Ins();
    // The draw is scaled by the sum of the weights, so they need not add up to 1. With 0.5, 0.25
    // and 0.25, a draw of 0.6 is past 0.5 but below 0.75 and means a donut. If the shelf is
    // missing, that draw falls through to the radio, and without a radio point to a patrol.
    const float drawn =
        Random::Value() * (config.patrolWeight + config.donutWeight + config.radioWeight);
    if (drawn < config.patrolWeight) return StartPatrol(true);
    if (drawn < config.patrolWeight + config.donutWeight && points.Get(config.donutShelfKey))
        return GoEatDonut();
    points.Get(config.radioPositionKey) ? GoRadio() : StartPatrolFromNearest();
}

void SecurityBrain::GoEatDonut() {
    Transition<SecurityEatDonutState>(StateLayer::Activity, Config());
}

void SecurityBrain::GoRadio() {
    Transition<SecurityRadioState>(StateLayer::Activity, Config());
}

void SecurityBrain::TriggerChase(Object* target) {
    playerTarget = target;
    if (IsInterrupted()) return;
    // The time budget starts afresh only if nothing runs on Reactive, so a repeated trigger during
    // a chase or fight cannot stretch the pursuit.
    if (!fsm.IsLayerActive(StateLayer::Reactive)) _engageTimer = 0;
    RevertToChase();
}

void SecurityBrain::TriggerChaseFromExternal(Object* target) {
    const PlayerInteraction* player = ReferenceHandler::Ins().playerInteraction;
    TriggerChase(target || !player ? target : &player->GetObject());
}

void SecurityBrain::EnterCombat(bool targetIsPlayer) {
    // A second call during a fight would build a new state, and so restart its timer, cooldown and
    // footwork.
    if (fsm.GetState<SecurityCombatState>(StateLayer::Reactive)) return;
    Transition<SecurityCombatState>(StateLayer::Reactive, targetIsPlayer);
}

void SecurityBrain::RevertToChase() {
    Transition<SecurityChaseState>(StateLayer::Reactive);
}

void SecurityBrain::ReturnToPatrol() {
    playerTarget = nullptr;
    _engageTimer = 0;
    StartPatrolFromNearest();
}

// Ticked by the combat state only, so time spent running does not count: with 30 seconds allowed,
// fights of 20 and 10 seconds use them up, however long the chase between them.
bool SecurityBrain::TickEngageTimer(float dt) {
    _engageTimer += dt;
    return _engageTimer >= Config().engageDuration;
}

void SecurityBrain::TriggerPunchAnimation() {
    using namespace LawEnforcementAnimHash;
    constexpr float kFade = 0.1f;
    Body().PlayAnimation(Random::Value() > 0.5f ? PunchRight : PunchLeft, kFade,
                         UpperBodyLayerIndex);
}

void SecurityBrain::LandPunchLater(bool targetIsPlayer) {
    constexpr float kWindUpSeconds = 0.5f;
    AfterReal(kWindUpSeconds, [this, targetIsPlayer] { LandPunch(targetIsPlayer); });
}

// The target has had half a second to move since the swing, so it is looked up and measured again,
// and more strictly: with a hit range of 1.8, one that is 1.5 away by now is missed, and one at
// 1.2 is hit.
void SecurityBrain::LandPunch(bool targetIsPlayer) {
    constexpr float kRoomToDodge = 0.5f;
    const LawEnforcementManager& police = LawEnforcementManager::Ins();
    const Object* target = targetIsPlayer ? playerTarget.Get() : police.GetLittleQuiloTransform();
    if (!target ||
        Distance(Position(), target->Position()) > Config().attackHitRange - kRoomToDodge)
        return;
    if (!targetIsPlayer) {
        if (auto* victim = target->FindInParents<IFallbackTargetHittable>())
            victim->OnFallbackTargetHit();
    } else if (KnockoutManager* player = police.PlayerKnockout()) {
        player->TakeHit();
    }
    // A miss has returned by now, so only a punch within reach is heard.
    AudioManager::Ins().PlaySFX("Punch"_sound);
}

void SecurityBrain::OnTriggerKnockout() {
    if (IsInterrupted()) return;
    Transition<FarmKnockoutState>(StateLayer::Interrupt);
    LawEnforcementManager::Ins().OnSecurityKnockout();
}

void SecurityBrain::OnTriggerHitReaction() {
    // A flinch would take the place of a chase or fight, since they share Reactive, so a guard in
    // pursuit shows none.
    if (IsInterrupted() || fsm.IsLayerActive(StateLayer::Reactive)) return;
    Transition<FarmHitReactionState>(StateLayer::Reactive);
}

void SecurityBrain::HealKnockout() {
    NPCGrabPoint::ForceDetachFrom(*this);
    EndKnockout();
    Transition<SecurityStandupState>(StateLayer::Reactive);
}

void SecurityBrain::OnStandupComplete() {
    // Patrol is the fallback for when the manager does not send him after someone again.
    if (!LawEnforcementManager::Ins().TriggerSecurityChaseAfterStandup(*this))
        StartPatrolFromNearest();
}

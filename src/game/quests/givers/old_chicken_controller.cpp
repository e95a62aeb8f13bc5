/*
 * Runs the old chicken as a state machine fed by quest events, the player's proximity and melee
 * hits. In the pen, SyncIdleSleepState swaps sleep and idle; once UnlockOutside has let her out it
 * does nothing, and her states move on through Decide instead. The states call back into the
 * controller for animation, movement and the next state. The proximity detector at the end turns
 * trigger events into its enter and exit calls.
 */
#include "game/quests/givers/old_chicken_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/core/quest_events.h"
#include "game/core/tutorial_flags.h"
#include "game/npc/npc_point_manager.h"
#include "game/player/knockout_manager.h"
#include "game/player/player_interaction.h"
#include "game/quests/givers/giver_steps.h"
#include "game/quests/givers/npc_receiver_guide.h"
#include "game/quests/givers/old_chicken_decorator.h"
#include "game/quests/givers/old_chicken_quest_interact.h"
#include "game/quests/givers/old_chicken_states.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/quest_manager.h"

void OldChickenController::Describe(Fields& fields) {
    fields.Require("_animator", _animator);
    fields.AddOrFind("_agent", _agent);
    fields.Require("_questBubble", _questBubble);
    fields.Require("_sleepVFX", _sleepVFX);
    fields.AddOrFind("_receiverGuide", _receiverGuide);
    fields.Require("_knockoutManager", _knockoutManager);
    fields.Require("_playerInteraction", _playerInteraction);
    fields.AddOrFind("_questInteract", _questInteract);
    fields.Add("_decorator", _decorator);
    fields.Add("_wanderPointsKey", _wanderPointsKey, NameKind::PointKey);
    fields.Add("_unlockQuestIndex", _unlockQuestIndex);
    fields.Add("_moveSpeed", _moveSpeed);
    fields.Add("_idleDuration", _idleDuration);
    fields.Add("_wanderDuration", _wanderDuration);
    fields.Add("_sleepDuration", _sleepDuration);
    fields.Add("_idleWeight", _idleWeight);
    fields.Add("_wanderWeight", _wanderWeight);
    fields.Add("_sleepWeight", _sleepWeight);
    fields.Add("_attackRange", _attackRange);
    fields.Add("_attackSpeed", _attackSpeed);
    fields.Add("_attackDamageDelay", _attackDamageDelay);
    fields.Add("_hitsToTrigger", _hitsToTrigger);
}

void OldChickenController::OnCreate() {
    _agent->SetEnabled(false);
}

void OldChickenController::OnFirstFrame() {
    using Self = OldChickenController;
    // Comes first because SyncIdleSleepState only moves between sleep and idle, so it needs one of
    // them in force to have an effect.
    ChangeState<OldChickenSleepState>();
    QuestEvents::OnQuestCompleted.Subscribe(this, &Self::OnQuestCompleted);
    QuestEvents::OnStepChanged.Subscribe(this, &Self::SyncIdleSleepState);
    QuestEvents::OnClaimButtonShown.Subscribe(this, &Self::OnClaimButtonShown);
    QuestEvents::OnQuestProgressLoaded.Subscribe(this, &Self::CheckUnlockOnLoad);
    QuestEvents::OnQuestStarted.Subscribe(this, &Self::OnQuestFirstStarted);
    // Progress may have been loaded and a quest started before the subscriptions above, so both
    // handlers are run once by hand. Running them again later does no harm, as UnlockOutside acts
    // once.
    CheckUnlockOnLoad();
    OnQuestFirstStarted();
}

void OldChickenController::OnQuestFirstStarted() {
    // Hers is the bubble that speaks in every quest, after the one that brings the hero to her.
    if (TutorialFlags::IsQuest1Done()) _questBubble->SetVisible(true);
}

bool OldChickenController::CanReceiveItem() const {
    return _fsm.As<OldChickenIdleState>();
}

bool OldChickenController::WantsItem(const ItemBase& item) const {
    return GiverSteps::WantsQuestItem(QuestManager::Ins().CurrentStep(), item);
}

void OldChickenController::ReceiveItem(ItemBase& item) {
    if (!CanReceiveItem()) return;
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    // The target id is handed over now, so the state reports the step that was current when the
    // item was given, even if the quest moves on during the flight.
    ChangeState<OldChickenReceiveItemState>(item, step ? step->targetId : "");
}

void OldChickenController::HighlightReceiver(bool state) {
    _receiverGuide->ShowGuide(state);
}

void OldChickenController::OnHitByMelee() {
    // The order of the tests matters: during an attack the count isn't reached, so those hits are
    // lost. With _hitsToTrigger at 2, the first hit makes the count 1 and returns; the second
    // makes it 2, resets it and starts the attack.
    if (_fsm.As<OldChickenAttackState>() || ++_hitCount < _hitsToTrigger) return;
    _hitCount = 0;
    ChangeState<OldChickenAttackState>();
}

void OldChickenController::OnPlayerEnterProximity() {
    if (_isOutside) return;
    _playerNearby = true;
    _questInteract->OnPlayerEnterProximity();
    SyncIdleSleepState();
}

void OldChickenController::OnPlayerExitProximity() {
    if (_isOutside) return;
    _playerNearby = false;
    _questInteract->OnPlayerExitProximity();
    SyncIdleSleepState();
}

void OldChickenController::OnClaimButtonShown() {
    // An attack under way is left to finish; every other state gives way at once.
    if (!_fsm.As<OldChickenAttackState>()) ChangeState<OldChickenHappyState>();
}

void OldChickenController::OnQuestCompleted(QuestInstance& quest) {
    if (QuestManager::Ins().IndexOf(quest.questData) == _unlockQuestIndex) UnlockOutside();
}

void OldChickenController::CheckUnlockOnLoad() {
    const QuestManager& quests = QuestManager::Ins();
    const bool isCompleted = quests.CurrentQuest() && quests.CurrentQuest()->IsCompleted();
    // Counts the quests that are done, the current one included if it is completed. With
    // _unlockQuestIndex at 3, being in the middle of quest 3 gives 3, which isn't enough; once it
    // is completed the count is 4 and she is let out.
    const int questsBehind = quests.GetCurrentQuestIndex() + (isCompleted ? 1 : 0);
    if (questsBehind > _unlockQuestIndex) UnlockOutside();
}

void OldChickenController::UnlockOutside() {
    if (_isOutside || _unlockQuestIndex < 0) return;
    // The flag and the agent must both be set before Decide: the decision state falls back to idle
    // while IsOutside is false, and wandering needs the agent enabled.
    _isOutside = true;
    _agent->SetEnabled(true);
    Decide();
}

void OldChickenController::SyncIdleSleepState() {
    if (_isOutside) return;
    // Only sleep and idle are exchanged here, so an attack, a happy spell or a handover isn't cut
    // short by a quest event or by the player walking in or out.
    if (ShouldBeIdle()) {
        if (_fsm.As<OldChickenSleepState>()) ChangeState<OldChickenIdleState>();
    } else if (_fsm.As<OldChickenIdleState>()) {
        ChangeState<OldChickenSleepState>();
    }
}

bool OldChickenController::ShouldBeIdle() const {
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    // Text in the bubble counts only while there is a step; without one, the player's nearness or
    // NeedsAttention must keep her awake.
    return _playerNearby || GiverSteps::NeedsAttention(step) ||
           (step && _questBubble->IsDisplayingTexts());
}

void OldChickenController::Decide() {
    ChangeState<OldChickenDecisionState>();
}

void OldChickenController::PlayAnimation(NameHash hash, float t) {
    _animator->CrossFadeSeconds(hash, t);
}

void OldChickenController::MoveTo(Vec3 pos, float speed) {
    // Lifts the halt that StopMovement leaves on the agent, before giving it somewhere to go.
    _agent->SetStopped(false);
    _agent->SetSpeed(speed);
    _agent->SetDestination(pos);
}

void OldChickenController::StopMovement() {
    _agent->SetStopped(true);
    _agent->ResetPath();
}

bool OldChickenController::HasReachedDestination() const {
    return _agent->HasArrived();
}

Object* OldChickenController::GetRandomWanderPoint() const {
    const std::span<const Ref<Object>> points = NPCPointManager::Ins().GetList(_wanderPointsKey);
    return points.empty() ? nullptr : Random::Pick(points).Get();
}

Vec3 OldChickenController::PlayerPosition() const {
    return _playerInteraction->Position();
}

void OldChickenProximityDetector::Describe(Fields& fields) {
    fields.Require("_controller", _controller);
    fields.Require("_knockoutManager", _knockoutManager);
}

void OldChickenProximityDetector::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    // The safe room goes by the volume alone and still works after she has left the pen, when the
    // controller ignores the call that follows.
    _knockoutManager->SetSafeRoom(true);
    _controller->OnPlayerEnterProximity();
}

void OldChickenProximityDetector::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Player")) return;
    _knockoutManager->SetSafeRoom(false);
    _controller->OnPlayerExitProximity();
}

#include "game/people/visitors/visitor_brain.h"

#include "engine/base/random.h"
#include "engine/physics/ragdoll.h"
#include "game/npc/visitor_point_manager.h"
#include "game/people/visitors/npc_grab_point.h"
#include "game/people/visitors/visitor_activity_states.h"
#include "game/people/visitors/visitor_reaction_states.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/people/visitors/visitor_voice.h"

using enum StateLayer;

namespace {

PerRun<int> _spawnCounter;

}  // namespace

void VisitorPoints::Describe(Fields& fields) {
    fields.Add("observePoints", observePoints);
    fields.Add("interactPoints", interactPoints);
    fields.Add("despawnPoints", despawnPoints);
    fields.Add("cageEntryPoints", cageEntryPoints);
    fields.Add("cageExitPoints", cageExitPoints);
    fields.Add("toiletPoint", toiletPoint);
    fields.Add("ropePoint", ropePoint);
}

void VisitorBrain::Describe(Fields& fields) {
    fields.Add("behaviorConfig", behaviorConfig);
    points.Describe(fields);
}

const VisitorBehaviorConfig& VisitorBrain::Config() const {
    return behaviorConfig ? *behaviorConfig : VisitorBehaviorConfig::BuiltIn();
}

void VisitorBrain::OnCreate() {
    NPCBrain::OnCreate();
    voice = Find<VisitorVoiceController>();
}

void VisitorBrain::OnFirstFrame() {
    // Whoever spawned the visitor may have given an order since.
    if (!fsm.GetState(Activity) || fsm.GetState<VisitorIdleState>(Activity)) InitializeFSM();
}

void VisitorBrain::OnVisitorSpawned(VisitorSpawner& spawnerRef) {
    _spawner = spawnerRef;
    spawnId = ++*_spawnCounter;
    ReleaseReservedPoint();
    fsm.ExitAll();
    InitializeFSM();
    SpawnRandomEquipment();
}

void VisitorBrain::SpawnRandomEquipment() {
    if (!behaviorConfig) return;
    const auto roll = [this](EquipmentSlotType slot, float chance, const auto& templates) {
        if (!Random::Chance(chance)) return;
        Body().SpawnAndEquipRandom(templates, Body().GetEquipmentSlot(slot));
    };
    const VisitorBehaviorConfig& config = *behaviorConfig;
    roll(EquipmentSlotType::LeftHook, config.leftHookChance, config.leftHookItemPrefabs);
    roll(EquipmentSlotType::RightHook, config.rightHookChance, config.rightHookItemPrefabs);
    roll(EquipmentSlotType::Head, config.headSlotChance, config.headItemPrefabs);
    roll(EquipmentSlotType::Face, config.faceSlotChance, config.faceItemPrefabs);
    roll(EquipmentSlotType::Hand, config.handItemChance, config.handItemPrefabs);
}

void VisitorBrain::RequestDespawn() {
    if (_spawner) return _spawner->DespawnVisitor(this);
    OnBeforeDespawn();
    // The ragdoll is beside this object, not under it.
    FindInParents<NPCRoot>()->GetObject().Destroy();
}

void VisitorBrain::OnBeforeDespawn() {
    ReleaseReservedPoint();
    VisitorPointManager::Ins().ReleaseAllPoints(*this);
    if (voice) voice->ResetVoiceFlags();
    Body().ReturnAllEquipmentToPool();
}

Object* VisitorBrain::ReserveFrom(std::span<const Ref<Object>> candidates) {
    ReleaseReservedPoint();
    _reservedPoint = VisitorPointManager::Ins().GetAvailablePoint(candidates, *this);
    return _reservedPoint;
}

void VisitorBrain::ReleaseReservedPoint() {
    if (_reservedPoint) VisitorPointManager::Ins().ReleasePoint(_reservedPoint, *this);
    _reservedPoint = nullptr;
}

void VisitorBrain::GoIdle() {
    Transition<VisitorIdleState>(Activity);
}

void VisitorBrain::GoObserve() {
    Transition<VisitorGoToObserveState>(Activity);
}

void VisitorBrain::GoObserveAction(Object* point) {
    Transition<VisitorObserveActionState>(Activity, point);
}

void VisitorBrain::GoInteract() {
    Transition<VisitorGoToInteractState>(Activity);
}

void VisitorBrain::GoRequesting() {
    Transition<VisitorRequestingState>(Activity);
}

void VisitorBrain::GoAnnoy(Object* target) {
    Transition<VisitorAnnoyState>(Activity, target);
}

void VisitorBrain::GoPlayerGive() {
    Transition<VisitorPlayerGiveState>(Activity);
}

void VisitorBrain::GoEating(ItemBase& item) {
    Transition<VisitorEatingState>(Activity, item);
}

void VisitorBrain::GoPuke() {
    Transition<VisitorPukeState>(Activity);
}

void VisitorBrain::GoHappy() {
    Transition<VisitorHappyState>(Activity);
}

void VisitorBrain::GoDespawn(DespawnReason reason) {
    Transition<VisitorGoToDespawnState>(Activity, reason);
}

void VisitorBrain::GoStandup(bool skipPostFight) {
    EndKnockout();
    Transition<VisitorStandupState>(Reactive, skipPostFight);
}

void VisitorBrain::GoPostFight() {
    Transition<VisitorPostFightState>(Reactive);
}

void VisitorBrain::GoLiesCries() {
    Transition<VisitorLiesCriesState>(Reactive);
}

void VisitorBrain::GoRunDespawn() {
    Transition<VisitorRunToDespawnState>(Reactive);
}

void VisitorBrain::GoPanic() {
    if (!IsInterrupted()) Transition<VisitorPanicRunState>(Reactive);
}

void VisitorBrain::OnTriggerKnockout() {
    if (IsInterrupted()) return;
    if (VisitorSpawner* spawner = VisitorSpawner::InsIfAny()) spawner->OnVisitorHitted(this);
    Transition<VisitorKnockoutState>(Interrupt);
}

void VisitorBrain::OnTriggerHitReaction() {
    if (IsInterrupted() || fsm.IsLayerActive(Reactive)) return;
    Transition<VisitorHitReactionState>(Reactive);
}

void VisitorBrain::OnHitByAnimal() {
    if (CanBeHit()) Transition<VisitorKnockoutState>(Interrupt);
}

void VisitorBrain::HealKnockout() {
    NPCGrabPoint::ForceDetachFrom(*this);
    Body().Emotion().ResetToNeutral();
    GoStandup(/*skipPostFight=*/true);
}

void VisitorBrain::OnBurn() {
    Transition<VisitorOnFireState>(Interrupt);
}

bool VisitorBrain::IsKnockedOut() const {
    return fsm.GetState<VisitorKnockoutState>(Interrupt) != nullptr;
}

bool VisitorBrain::IsTakingItem() const {
    return fsm.GetState<VisitorPlayerGiveState>(Activity) != nullptr;
}

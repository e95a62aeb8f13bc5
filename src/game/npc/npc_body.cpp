/*
 * Passes outside events on to the brain and works the ragdoll, agent, gaze and equipment on its
 * behalf. With no brain set, the queries answer false and the forwarded calls do nothing. OnCreate
 * fills `slots` and hooks up the balance events, which the equipment and gaze methods build on.
 * The head's gaze joins two inputs, the wish in `wantsToLook` and the state of the ragdoll. An
 * item in the hand is known in three places, `_currentItem`, the hand slot and the guidance
 * system, which GiveItem and TakeItem update together.
 */
#include "game/npc/npc_body.h"

#include "engine/animation/look_at.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "game/core/quest_data.h"
#include "game/core/reference_handler.h"
#include "game/items/item_base.h"
#include "game/items/item_rollback_zone.h"
#include "game/npc/npc_brain.h"
#include "game/player/player_interaction.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_manager.h"

void NPCBody::Describe(Fields& fields) {
    fields.AddOrFind("follower", follower);
    fields.AddOrFind("puppetMaster", puppetMaster);
    fields.AddOrFind("animatorController", animatorController);
    fields.AddOrFind("lookAt", lookAt);
    fields.AddOrFind("emotionController", emotionController);
    fields.Require("pukeVFX", pukeVFX);
    fields.Require("fireVFX", fireVFX);
}

void NPCBody::OnCreate() {
    brain = Find<NPCBrain>();
    puppetMaster->lostBalance.Subscribe(this, &NPCBody::RefreshLookAt);
    puppetMaster->regainedBalance.Subscribe(this, &NPCBody::RefreshLookAt);
    // Indexes the child slots by type, so that Slot() is a plain array read. A type without a slot
    // object stays null, and of two slots with the same type the later one found wins.
    for (EquipmentSlot* slot : GetObject().FindAllInChildren<EquipmentSlot>()) {
        slots[static_cast<size_t>(slot->SlotType())] = slot;
    }
}

void NPCBody::OnEnable() {
    _isInteractingByPlayer = false;
    RefreshLookAt();
}

void NPCBody::OnFirstFrame() {
    const ReferenceHandler& references = ReferenceHandler::Ins();
    for (Collider* door : references.FakeDoorColliders) {
        if (!door) continue;
        // Ignoring works pair by pair, so 2 doors and 15 limb colliders take 30 calls.
        for (Collider* limb : GetRagdollColliders()) limb->Ignore(*door);
    }
    Object* target = references.NPCLookAtTarget;
    if (!target && references.playerInteraction)
        target = &references.playerInteraction->GetObject();
    SetLookAtTarget(target);
}

void NPCBody::SetBrain(NPCBrain* newBrain) {
    brain = newBrain;
}

std::span<const Ref<Collider>> NPCBody::GetRagdollColliders() {
    // Gathered on the first call and kept, so muscles or colliders added later are not picked up.
    // An empty result is not remembered, and the muscles are then walked again on the next call.
    if (_ragdollCache.empty()) {
        for (const Muscle* muscle : puppetMaster->Muscles()) {
            std::ranges::copy(muscle->Colliders(), std::back_inserter(_ragdollCache));
        }
    }
    return _ragdollCache;
}

bool NPCBody::CanBeHit() const {
    return brain && brain->CanBeHit();
}

void NPCBody::OnHit() {
    if (brain) brain->OnHit();
}

bool NPCBody::CanHeal() const {
    return brain && brain->CanHeal();
}

void NPCBody::HealKnockout() {
    if (brain) brain->HealKnockout();
}

bool NPCBody::CanBurn() const {
    return brain && brain->CanBurn();
}

void NPCBody::OnBurn() {
    if (brain) brain->OnBurn();
}

bool NPCBody::CanInteractByPlayer() const {
    return brain && brain->IsInterrupted();
}

void NPCBody::OnPlayerInteractionStart() {
    _isInteractingByPlayer = true;
    // A grab counts as a hit. The brain's OnHit asks CanBeHit first, which in the base brain
    // refuses anyone already interrupted, so grabbing a person who is down starts no second
    // knockout there.
    OnHit();
}

void NPCBody::OnPlayerInteractionEnd() {
    // Reading and clearing the flag in one step makes a second end, or an end without a start,
    // return before it touches the ragdoll.
    const bool wasHeld = std::exchange(_isInteractingByPlayer, false);
    // A knockout ends in a get-up of its own; anyone else would stay as limp as the grab left them.
    if (!wasHeld || (brain && brain->IsKnockedOut())) return;
    puppetMaster->SetCanGetUp(true);
    puppetMaster->SetAlive(true);
}

void NPCBody::StopMovement() {
    Agent().SetStopped(true);
    Agent().ResetPath();
}

bool NPCBody::HasReachedDestination() const {
    return Agent().HasArrived();
}

bool NPCBody::IsStranded() const {
    return Agent().IsEnabled() && !Agent().IsOnNavMesh();
}

bool NPCBody::TryWarpToNavMesh() {
    // Widens the search step by step, so that a near point is preferred: with the closest mesh 7 m
    // away, 2 and 5 find nothing and 10 succeeds. If 20 fails too, the follower is left as it was.
    for (const float radius : {2.0f, 5.0f, 10.0f, 20.0f}) {
        if (const std::optional<Vec3> ground = Navigation::SamplePosition(Position(), radius)) {
            follower->WarpAndEnable(*ground);
            return true;
        }
    }
    return false;
}

std::optional<Vec3> NPCBody::TrySampleNavMesh(Vec3 pos, float maxDistance) const {
    return Navigation::SamplePosition(pos, maxDistance, Agent().AreaMask());
}

void NPCBody::EnterDock(Vec3 returnPos) {
    dockReturnPos = returnPos;
    isDocked = true;
    follower->EnterManualHold();
}

void NPCBody::ExitDock() {
    // Does nothing without an EnterDock before it, or after ClearDock, so the follower is not sent
    // to an outdated return point.
    if (std::exchange(isDocked, false)) follower->ExitManualHoldAt(dockReturnPos);
}

void NPCBody::SetLookAt(bool value) {
    wantsToLook = value;
    RefreshLookAt();
}

void NPCBody::RefreshLookAt() {
    // Runs on enabling, on a new wish and on both balance events. A wish made during a fall is
    // therefore kept, and takes effect once balance is regained.
    lookAt->SetEnabled(wantsToLook && puppetMaster->IsNormal());
}

void NPCBody::SetLookAtTarget(Object* target) {
    lookAt->SetTarget(target);
}

void NPCBody::SetEmotion(::Emotion emotion, float intensity, bool forceOverride, bool resetOther) {
    emotionController->SetEmotion(emotion, intensity, EmotionController::kDefaultDuration,
                                  forceOverride, resetOther);
}

EquipmentSlot* NPCBody::GetEquipmentSlot(EquipmentSlotType slotType) const {
    // HasItemInSlot and GetEquippedItem come through here, so for the mouth they report nothing
    // even when it holds an item.
    return slotType == EquipmentSlotType::Mouth ? nullptr : Slot(slotType);
}

bool NPCBody::HasItemInSlot(EquipmentSlotType slotType) const {
    return GetEquippedItem(slotType) != nullptr;
}

ItemBase* NPCBody::GetEquippedItem(EquipmentSlotType slotType) const {
    const EquipmentSlot* slot = GetEquipmentSlot(slotType);
    return slot ? slot->EquippedItem() : nullptr;
}

void NPCBody::SetCurrentItem(ItemBase* item) {
    _currentItem = item;
}

void NPCBody::GiveItem(ItemBase* item) {
    _currentItem = item;
    // Null only clears the record: the hand slot is not emptied, and nothing is registered.
    if (!item) return;
    if (EquipmentSlot* hand = Slot(EquipmentSlotType::Hand)) hand->TryEquip(*item);
    ProximityGuidanceSystem::Ins().RegisterEquipped(item);
}

ItemBase* NPCBody::TakeItem() {
    ItemBase* item = std::exchange(_currentItem, nullptr);
    // The hand slot is cleared even if no item was on record.
    if (EquipmentSlot* hand = Slot(EquipmentSlotType::Hand)) hand->ForceUnregister();
    if (item) ProximityGuidanceSystem::Ins().UnregisterEquipped(item);
    return item;
}

void NPCBody::SpawnAndEquipRandom(std::span<const Asset<Template>> pool, EquipmentSlot* slot) {
    // Checked before renting, so that no object leaves the pool without a free slot to go to.
    if (pool.empty() || !slot || slot->IsOccupied()) return;
    Object& object = Pool::Rent(*Random::Pick(pool));
    // Kinematic and posed before it is activated, so that physics does not move it on its way into
    // the slot.
    if (RigidBody* body = object.Find<RigidBody>()) body->SetKinematic(true);
    object.SetPose(Position(), Rotation());
    object.SetActive(true);
    if (ItemBase* item = object.Find<ItemBase>()) slot->ForceEquip(*item);
}

void NPCBody::ReturnEquipmentToPool(EquipmentSlot* slot) {
    ItemBase* item = slot ? slot->TryUnequip() : nullptr;
    if (!item) return;
    // Put away before the count below, which asks whether others of its kind are still active.
    // With two of the quest's target out, returning the first leaves one and does nothing more;
    // returning the second leaves none and triggers the respawn.
    PutAway(*item);

    QuestManager* quests = QuestManager::InsIfAny();
    const QuestStepSO* step = quests ? quests->CurrentStep() : nullptr;
    if (step && step->targetId == item->ItemID && ItemBase::GetActiveCount(item->ItemID) == 0) {
        quests->RespawnQuestItem();
    }
}

void NPCBody::ReturnAllEquipmentToPool() {
    using enum EquipmentSlotType;
    for (const EquipmentSlotType type :
         {LeftHook, RightHook, Hand, Head, Face, Hip, LeftWrist, RightWrist, Mouth}) {
        // Uses Slot() because GetEquipmentSlot hides the mouth. Types without a slot pass null,
        // which is accepted.
        ReturnEquipmentToPool(Slot(type));
    }
}

bool NPCBody::IsFirstHitOfThrow(const ItemBase& item) {
    // Longer than a throw is in the air among one person's limbs, shorter than a second throw.
    constexpr double kOneThrow = 1;
    Object& thrown = item.GetObject();
    // Each contact restarts the window: touches by one item at 0, 0.8 and 1.6 seconds are all one
    // hit, since the last is measured from 0.8. A different item counts at once.
    const bool again = lastThrownHit.Get() == &thrown && Time::Now() < lastThrownHitAt + kOneThrow;
    lastThrownHit = &thrown;
    lastThrownHitAt = Time::Now();
    return !again;
}

#include "game/npc/npc_body.h"

#include "engine/animation/look_at.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/particle_system.h"
#include "game/core/reference_handler.h"
#include "game/npc/npc_brain.h"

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
    for (EquipmentSlot* slot : GetObject().FindAllInChildren<EquipmentSlot>()) {
        slots[static_cast<size_t>(slot->SlotType())] = slot;
    }
}

void NPCBody::OnFirstFrame() {
    const ReferenceHandler& references = ReferenceHandler::Ins();
    for (Collider* door : references.FakeDoorColliders) {
        if (!door) continue;
        for (Collider* limb : GetRagdollColliders()) limb->Ignore(*door);
    }
    SetLookAtTarget(references.NPCLookAtTarget);
}

void NPCBody::SetBrain(NPCBrain* newBrain) {
    brain = newBrain;
}

std::span<const Ref<Collider>> NPCBody::GetRagdollColliders() {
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
    OnHit();
}

void NPCBody::OnPlayerInteractionEnd() {
    _isInteractingByPlayer = false;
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
    if (std::exchange(isDocked, false)) follower->ExitManualHoldAt(dockReturnPos);
}

void NPCBody::SetLookAt(bool value) {
    lookAt->SetEnabled(value);
}

void NPCBody::SetLookAtTarget(Object* target) {
    lookAt->SetTarget(target);
}

void NPCBody::SetEmotion(::Emotion emotion, float intensity, bool forceOverride, bool resetOther) {
    emotionController->SetEmotion(emotion, intensity, EmotionController::kDefaultDuration,
                                  forceOverride, resetOther);
}

EquipmentSlot* NPCBody::GetEquipmentSlot(EquipmentSlotType slotType) const {
    return slotType == EquipmentSlotType::Mouth ? nullptr : Slot(slotType);
}

bool NPCBody::HasItemInSlot(EquipmentSlotType slotType) const {
    return GetEquippedItem(slotType) != nullptr;
}

ItemBase* NPCBody::GetEquippedItem(EquipmentSlotType slotType) const {
    const EquipmentSlot* slot = GetEquipmentSlot(slotType);
    return slot ? slot->EquippedItem() : nullptr;
}

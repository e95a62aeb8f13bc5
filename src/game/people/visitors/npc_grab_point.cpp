/*
 * Links a person to the harpoon that hits them, and reports items that bump into them.
 * OnTargetDisappeared doubles as the sign that a harpoon is attached, so each way of detaching
 * clears it.
 */
#include "game/people/visitors/npc_grab_point.h"

#include "engine/physics/collision.h"
#include "engine/physics/ragdoll.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"

void NPCGrabPoint::Describe(Fields& fields) {
    fields.Add("interactObject", interactObject);
    fields.Add("usePhysicsPull", usePhysicsPull);
    fields.Add("stickOnly", stickOnly);
}

void NPCGrabPoint::OnCreate() {
    _rb = FindInParents<RigidBody>();
    // The search for the person starts at interactObject if one is set, otherwise at this object.
    _npc = (interactObject ? *interactObject : GetObject()).FindInParents<INPCInteractable>();
}

void NPCGrabPoint::OnDisable() {
    // The exchange marks the point as free at once, while the callback goes through AfterReal and
    // is not called directly from here.
    if (IsHarpooned()) AfterReal(0, std::exchange(OnTargetDisappeared, nullptr));
}

void NPCGrabPoint::OnHarpoonAttach() {
    if (stickOnly || !_npc) return;
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::HarpoonAttachNPC, "");
    _npc->OnPlayerInteractionStart();
    _npc->GetPuppetMaster()->SetAlive(false);
}

void NPCGrabPoint::OnHarpoonDetach() {
    // Cleared first, so a later ForceDetach or OnDisable finds nothing to do.
    OnTargetDisappeared = nullptr;
    if (!stickOnly && _npc) _npc->OnPlayerInteractionEnd();
}

void NPCGrabPoint::ForceDetach() {
    if (!std::exchange(OnTargetDisappeared, nullptr)) return;
    if (_npc) _npc->OnPlayerInteractionEnd();
    // Emptied before the call, so the callback cannot run twice.
    if (const Tween::Callback detached = std::exchange(OnForceDetached, nullptr)) detached();
}

void NPCGrabPoint::ForceDetachFrom(Component& person) {
    if (NPCGrabPoint* grabPoint = person.FindInChildren<NPCGrabPoint>()) grabPoint->ForceDetach();
}

void NPCItemReceiver::OnCollisionEnter(const Collision& collision) {
    const ItemBase* item = collision.OtherObject().Find<ItemBase>();
    if (!item) return;
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::ThrowHitSomeone, item->ItemID);
    Log::Info("NPC hit {}", item->ItemID);
}

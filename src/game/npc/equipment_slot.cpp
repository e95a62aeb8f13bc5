/*
 * Puts items on a person and takes them off again. TryEquip checks the item and hands it to
 * ForceEquip, which attaches it to the equip point, records it and only then lets the gift be
 * reported. Both ways out pass through LetGo, which stops whatever `pending` still runs.
 * Subclasses narrow what is accepted and add effects through the virtual hooks, while the mouth
 * has a TryEquip of its own that also times the swallowing.
 */
#include "game/npc/equipment_slot.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "game/core/item_id.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/npc/npc_brain.h"
#include "game/quests/proximity_guidance_system.h"

namespace {

void Report(QuestConditionType prank, const ItemBase& item) {
    QuestEvents::OnStepByTypeCompleted(prank, item.ItemID);
}

void LockScale(const ItemBase& item) {
    if (auto* scaler = item.Find<IEquipLockable>()) scaler->LockForEquip();
}

NPCInteractionType ItemsMadeFor(EquipmentSlotType slot) {
    switch (slot) {
        case EquipmentSlotType::Head:
            return NPCInteractionType::Head;
        case EquipmentSlotType::Face:
            return NPCInteractionType::Face;
        case EquipmentSlotType::Mouth:
            return NPCInteractionType::Mouth;
        case EquipmentSlotType::Hip:
            return NPCInteractionType::Hip;
        case EquipmentSlotType::LeftWrist:
        case EquipmentSlotType::RightWrist:
            return NPCInteractionType::Wrist;
        default:
            return NPCInteractionType::Default;
    }
}

}  // namespace

bool IsPartOfAPerson(const ItemBase& item) {
    // A worn item can have an NPCRoot above it as well, so only one that is not equipped counts as
    // part of the body.
    return item.FindInParents<NPCRoot>() && !item.IsEquipped();
}

void EquipmentSlot::Describe(Fields& fields) {
    fields.Require("slotType", slotType);
    fields.AddOrFind("interactionZone", interactionZone);
    fields.Require("equipPoint", equipPoint);
    fields.Add("preferredGripType", preferredGripType);
    // The wearer is looked up among the parents; the field is demanded only when that search finds
    // nobody.
    ownerController = FindInParents<NPCBody>();
    if (!ownerController) fields.Require("ownerController", ownerController);
}

void EquipmentSlot::OnCreate() {
    interactionZone->SetTrigger(true);
}

bool EquipmentSlot::CanEquip(const ItemBase& item) const {
    return !IsOccupied() && !IsPartOfAPerson(item) && IsValidItemType(item);
}

bool EquipmentSlot::TryEquip(ItemBase& item) {
    if (!CanEquip(item)) return false;
    // Cannot be refused here, since CanEquip has just found the slot free.
    ForceEquip(item);
    Report(QuestConditionType::GiveVisitor, item);
    return true;
}

bool EquipmentSlot::ForceEquip(ItemBase& item) {
    if (IsOccupied()) return false;
    // An item that went back to the pool frees the slot without passing through LetGo, so its
    // tween or timer may still be here.
    pending.Kill();
    Attach(item);
    Store(item);
    return true;
}

ItemBase* EquipmentSlot::TryUnequip() {
    ItemBase* item = LetGo();
    if (!item) return nullptr;
    // By now the slot is empty and the item no longer marked as equipped, so whatever reacts to
    // the drop finds both settled.
    item->OnDrop();
    OnUnequipped(*item);
    ProximityGuidanceSystem::Ins().UnregisterEquipped(item);
    return item;
}

void EquipmentSlot::ForceUnregister() {
    // Runs neither OnDrop nor OnUnequipped; the equipped mark, the scale lock and the guidance
    // entry are still undone.
    if (ItemBase* item = LetGo()) ProximityGuidanceSystem::Ins().UnregisterEquipped(item);
}

void EquipmentSlot::Attach(ItemBase& item) {
    LockScale(item);
    Object& object = item.GetObject();
    float seconds = 0.3f;
    Ease ease = Ease::OutBack;
    if (ItemPickupHandler* carry = item.PickupHandler()) {
        const bool hasGrip =
            preferredGripType != GripType::None && carry->HasGrip(preferredGripType);
        carry->OnPickup(equipPoint, preferredGripType, hasGrip, /*silent=*/true);
        // With a matching grip the placing is left to OnPickup, and a tween on top would compete
        // with it.
        if (hasGrip) return;
        const GripPose pose = carry->GetGripPose(preferredGripType);
        seconds = pose.duration;
        ease = pose.ease;
    } else {
        // Physics would otherwise go on moving the body against the tween.
        if (RigidBody* body = item.Find<RigidBody>()) body->SetKinematic(true);
        object.SetParent(equipPoint);
    }
    const Owner rental = item.WhileRented();
    // Local zero is the equip point itself, so the item glides there from wherever it was, moving
    // and turning together.
    pending = Tween::Sequence(rental)
                  .Append(Tween::MoveLocal(rental, object, kZero, seconds).WithEase(ease))
                  .Join(Tween::RotateLocal(rental, object, kNoRotation, seconds).WithEase(ease));
}

void EquipmentSlot::Store(ItemBase& item) {
    equippedItem = item;
    item.SetEquipped(true);
    ProximityGuidanceSystem::Ins().RegisterEquipped(&item);
    OnEquipped(item);
}

ItemBase* EquipmentSlot::LetGo() {
    pending.Kill();
    // Emptied before anything else happens, so a second call gets null and changes nothing.
    ItemBase* item = std::exchange(equippedItem, nullptr);
    if (!item) return nullptr;
    item->SetEquipped(false);
    if (auto* scaler = item->Find<IEquipLockable>()) scaler->UnlockFromEquip();
    return item;
}

bool HookSlot::IsValidItemType(const ItemBase& item) const {
    return item.ItemID != ItemID::None;
}

bool HandSlot::IsValidForPlayerGive() const {
    const NPCBrain* brain = Wearer().Brain();
    // A wearer without a brain accepts no gift; ForceEquip does not ask.
    return brain && brain->IsTakingItem();
}

void HandSlot::OnEquipped(ItemBase& item) {
    Wearer().SetCurrentItem(&item);
}

void HandSlot::OnUnequipped(ItemBase&) {
    Wearer().SetCurrentItem(nullptr);
}

bool FittedSlot::IsValidItemType(const ItemBase& item) const {
    return item.InteractionType == ItemsMadeFor(SlotType());
}

void FittedSlot::OnEquipped(ItemBase& item) {
    if (auto* wearable = item.Find<IWearable>()) wearable->OnEquippedToNPC();
}

void FittedSlot::OnUnequipped(ItemBase& item) {
    if (auto* wearable = item.Find<IWearable>()) wearable->OnUnequippedFromNPC();
}

void WornSlot::OnEquipped(ItemBase& item) {
    FittedSlot::OnEquipped(item);
    // Reached through Store, so an item put on by ForceEquip counts as dressing up too, though not
    // as a gift.
    Report(QuestConditionType::EquipVisitor, item);
}

void FaceSlot::OnEquipped(ItemBase& item) {
    WornSlot::OnEquipped(item);
    QuestEvents::OnStepByType2Completed(QuestConditionType2::EquipMask, item.ItemID);
}

bool MouthSlot::CanEquip(const ItemBase& item) const {
    return item.CanInteract() && FittedSlot::CanEquip(item);
}

bool MouthSlot::TryEquip(ItemBase& item) {
    constexpr float kSwallowDelay = 0.4f;
    if (!CanEquip(item)) return false;

    pending.Kill();
    LockScale(item);
    // Stored first, because picking it up raises a signal whose listeners may come for the slot.
    Store(item);
    // Kept in `pending`, so taking the food out within 0.4 s kills the timer in LetGo and nothing
    // is swallowed.
    if (item.IsEatable) pending = AfterReal(kSwallowDelay, [this] { Swallow(); });
    if (item.IsPickable() && preferredGripType != GripType::None) {
        item.OnInteract(equipPoint, preferredGripType, true);
    } else {
        item.OnInteract(equipPoint, false);
    }
    Report(QuestConditionType::GiveVisitor, item);
    return true;
}

void MouthSlot::Swallow() {
    // Frees the slot and clears the equipped mark before the object goes to the pool.
    ItemBase* food = TryUnequip();
    if (!food) return;
    Report(QuestConditionType::FeedVisitor, *food);
    Pool::ReturnOrDeactivate(food->GetObject());
    if (NPCBrain* brain = Wearer().Brain()) brain->GoEating(*food);
}

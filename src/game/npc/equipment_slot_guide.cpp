/*
 * Links the player's aim to the slots on a person. A manager picks a slot by item, position or
 * collider and answers its guide; the guide then shows the highlight and passes a gift or theft on
 * to its EquipmentSlot, which has the last word on what it accepts. Lookups can answer null, so
 * callers must check before using a guide.
 */
#include "game/npc/equipment_slot_guide.h"

#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/npc/emotion_controller.h"

namespace {

IEquipmentGuide* GuideOf(const EquipmentSlot* slot) {
    return slot ? slot->Find<IEquipmentGuide>() : nullptr;
}

/// Of the slots that are there and pass `fits`; the earlier wins a tie.
template <class Fits>
IEquipmentGuide* NearestGuide(std::initializer_list<const EquipmentSlot*> slots, Vec3 position,
                              Fits fits) {
    const EquipmentSlot* nearest = nullptr;
    for (const EquipmentSlot* slot : slots) {
        // `fits` may be a lambda or a member function such as IsOccupied, and std::invoke calls
        // either.
        if (!slot || !std::invoke(fits, *slot)) continue;
        // With slots at distances 0.4, 0.3 and 0.3 the second is kept, because the third is not
        // strictly nearer.
        if (!nearest ||
            Distance(slot->Position(), position) < Distance(nearest->Position(), position)) {
            nearest = slot;
        }
    }
    // Only the winner is asked for its guide: if it has none the answer is null, even when a slot
    // farther off has one.
    return GuideOf(nearest);
}

}  // namespace

void EquipmentSlotGuide::Describe(Fields& fields) {
    outline = FindInChildren<Outline>(Inactive::Include);
    fields.Add("outline", outline);
    fields.Add("guideVisual", guideVisual);
    fields.AddOrFind("equipmentSlot", equipmentSlot);
}

bool EquipmentSlotGuide::EquipItem(ItemBase& item) {
    if (!equipmentSlot->TryEquip(item)) return false;
    // A virtual call, so a mouth also relaxes its expression here.
    ShowGuide(false, false, false);
    return true;
}

ItemBase* EquipmentSlotGuide::UnequipItem() {
    ItemBase* item = equipmentSlot->TryUnequip();
    if (item) QuestEvents::OnStepByTypeCompleted(QuestConditionType::StealItem, item->ItemID);
    return item;
}

void EquipmentSlotGuide::ShowGuide(bool show, bool forceVisual, bool forceVisualState) {
    // Stores the new state and compares it with the old. A call that leaves `show` unchanged ends
    // here, so a forced visual state passed with it has no effect.
    if (std::exchange(isGuideActive, show) == show) return;
    if (outline) outline->SetEnabled(show);
    // For example, (true, true, false) lights the outline but keeps the visual hidden.
    if (guideVisual) guideVisual->SetActive(forceVisual ? forceVisualState : show);
    if (ItemBase* item = equipmentSlot->EquippedItem()) item->Highlight(show, false);
}

void MouthSlotGuide::Describe(Fields& fields) {
    EquipmentSlotGuide::Describe(fields);
    fields.Require("emotionController", emotionController);
}

void MouthSlotGuide::ShowGuide(bool show, bool forceVisual, bool forceVisualState) {
    constexpr float kGapeSeconds = 1;
    EquipmentSlotGuide::ShowGuide(show, forceVisual, forceVisualState);
    // Forced, because closing soon after opening could otherwise be ignored as too close to the
    // last request, leaving the mouth open. This runs on repeated calls too, since the early
    // return is only in the base method.
    emotionController->SetEmotion(Emotion::Surprised, show ? 1 : 0, kGapeSeconds,
                                  /*forceOverride=*/true);
}

void VisitorHeadEquipmentSlotManager::Describe(Fields& fields) {
    headSlot = FindInChildren<HeadSlot>();
    faceSlot = FindInChildren<FaceSlot>();
    mouthSlot = FindInChildren<MouthSlot>();
    fields.Add("headSlot", headSlot);
    fields.Add("faceSlot", faceSlot);
    fields.Add("mouthSlot", mouthSlot);
}

IEquipmentGuide* VisitorHeadEquipmentSlotManager::GetSlotGuideForItem(const ItemBase& item) const {
    switch (item.InteractionType) {
        case NPCInteractionType::Mouth:
            return GuideOf(mouthSlot);
        case NPCInteractionType::Face:
            return GuideOf(faceSlot);
        case NPCInteractionType::Head:
            return GuideOf(headSlot);
        default:
            return nullptr;
    }
}

IEquipmentGuide* VisitorHeadEquipmentSlotManager::GetNearestEquipmentSlot(Vec3 position) const {
    // The mouth is left out, and the face wins a tie because it comes first.
    return NearestGuide({faceSlot, headSlot}, position, &EquipmentSlot::IsOccupied);
}

void VisitorHipEquipmentSlotManager::Describe(Fields& fields) {
    fields.Require("hipSlot", hipSlot);
    fields.Require("leftHookSlot", leftHookSlot);
    fields.Require("rightHookSlot", rightHookSlot);
}

IEquipmentGuide* VisitorHipEquipmentSlotManager::ResolveSlot(const ItemBase& item,
                                                             Vec3 position) const {
    // The hip goes first at any distance; `position` only decides between the hooks.
    if (hipSlot->CanEquip(item)) return GuideOf(hipSlot);
    return NearestGuide({leftHookSlot, rightHookSlot}, position,
                        [&](const EquipmentSlot& hook) { return hook.CanEquip(item); });
}

IEquipmentGuide* VisitorHipEquipmentSlotManager::ResolveSlotForPickup(Vec3 position) const {
    return NearestGuide({hipSlot, leftHookSlot, rightHookSlot}, position,
                        &EquipmentSlot::IsOccupied);
}

IEquipmentGuide* VisitorHipEquipmentSlotManager::GetNearestHookGuide(Vec3 position) const {
    // Occupied hooks count as well, so the guide found may still refuse an item.
    return NearestGuide({leftHookSlot, rightHookSlot}, position,
                        [](const EquipmentSlot&) { return true; });
}

IEquipmentGuide* VisitorHipEquipmentSlotManager::GetGuideForCollider(
    const Collider& collider) const {
    // Without the check on the hierarchy, the search upward from a foreign collider could answer
    // somebody else's guide.
    return collider.GetObject().IsUnder(GetObject()) ? collider.FindInParents<IEquipmentGuide>()
                                                     : nullptr;
}

#pragma once

#include "game/core/npc_contracts.h"
#include "game/npc/equipment_slot.h"

class Collider;
class EmotionController;
class Outline;

/// Beside a slot: shows that the player is aiming at it, and carries out the gift or the theft.
class EquipmentSlotGuide : public Component, public IEquipmentGuide {
public:
    void Describe(Fields& fields) override;

    bool CanEquipItem(const ItemBase& item) const override { return equipmentSlot->CanEquip(item); }
    bool HasEquippedItem() const override { return equipmentSlot->IsOccupied(); }
    bool EquipItem(ItemBase& item) override;
    ItemBase* UnequipItem() override;
    void ShowGuide(bool show, bool forceVisual, bool forceVisualState) override;

private:
    void OnDisable() override { EquipmentSlotGuide::ShowGuide(false, false, false); }

    Ref<Outline> outline;
    Ref<Object> guideVisual;
    Ref<EquipmentSlot> equipmentSlot;
    bool isGuideActive = false;
};

/// Also opens the mouth while food is aimed at it.
class MouthSlotGuide final : public EquipmentSlotGuide {
public:
    void Describe(Fields& fields) override;
    void ShowGuide(bool show, bool forceVisual, bool forceVisualState) override;

private:
    Ref<EmotionController> emotionController;
};

/// Above the head, face and mouth slots, which are too close together to aim at one by one.
class VisitorHeadEquipmentSlotManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null for an item that is worn elsewhere.
    IEquipmentGuide* GetSlotGuideForItem(const ItemBase& item) const;
    /// Of the face and the head, the nearer one that holds something; else null.
    IEquipmentGuide* GetNearestEquipmentSlot(Vec3 position) const;

private:
    Ref<HeadSlot> headSlot;
    Ref<FaceSlot> faceSlot;
    Ref<MouthSlot> mouthSlot;
};

/// Above the hip slot and the two hooks. Each lookup answers null when no slot fits.
class VisitorHipEquipmentSlotManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The hip if it takes the item, else the nearer hook that does.
    IEquipmentGuide* ResolveSlot(const ItemBase& item, Vec3 position) const;
    /// The nearest of the three that holds something.
    IEquipmentGuide* ResolveSlotForPickup(Vec3 position) const;
    IEquipmentGuide* GetNearestHookGuide(Vec3 position) const;
    IEquipmentGuide* GetGuideForCollider(const Collider& collider) const;

private:
    Ref<HipSlot> hipSlot;
    Ref<HookSlot> leftHookSlot;
    Ref<HookSlot> rightHookSlot;
};

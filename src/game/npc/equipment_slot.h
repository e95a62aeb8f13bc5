#pragma once

#include "engine/scene/component.h"

class ItemBase;
class NPCBody;
class SphereCollider;
enum class GripType;

enum class EquipmentSlotType {
    LeftHook,
    RightHook,
    Head,
    Face,
    Mouth,
    Hand,
    Hip,
    LeftWrist,
    RightWrist
};
inline constexpr size_t kEquipmentSlotCount = 9;

/// The handle by which the player drags somebody is an item too, but stays a part of that person:
/// nobody may be given it.
bool IsPartOfAPerson(const ItemBase& item);

/// A place on a person that holds one item. It is free again if that item goes back to the pool.
class EquipmentSlot : public Component {
public:
    void Describe(Fields& fields) override;

    EquipmentSlotType SlotType() const { return slotType; }
    ItemBase* EquippedItem() const { return equippedItem; }
    bool IsOccupied() const { return equippedItem != nullptr; }

    virtual bool CanEquip(const ItemBase& item) const;
    /// Takes an item that it accepts, and reports the gift.
    virtual bool TryEquip(ItemBase& item);
    /// Takes any item while it is free; that is no gift.
    bool ForceEquip(ItemBase& item);
    /// Lets the item fall, and answers it.
    ItemBase* TryUnequip();
    /// Forgets the item, which stays where it is.
    void ForceUnregister();

protected:
    virtual bool IsValidItemType(const ItemBase& item) const = 0;
    virtual void OnEquipped(ItemBase&) {}
    virtual void OnUnequipped(ItemBase&) {}

    /// Records an item that has been attached.
    void Store(ItemBase& item);

    NPCBody& Wearer() const { return *ownerController; }

    Ref<Object> equipPoint;
    GripType preferredGripType{};
    /// What is under way for the item, and must not outlast its stay.
    Tween pending;

private:
    void OnCreate() override;
    void Attach(ItemBase& item);
    ItemBase* LetGo();

    EquipmentSlotType slotType = EquipmentSlotType::LeftHook;
    Ref<SphereCollider> interactionZone;
    Ref<NPCBody> ownerController;
    Rental<ItemBase> equippedItem;
};

/// At the belt: takes an item of any kind.
class HookSlot final : public EquipmentSlot {
private:
    bool IsValidItemType(const ItemBase& item) const override;
};

/// Takes anything, but only while its owner holds it out.
class HandSlot final : public EquipmentSlot {
public:
    bool IsValidForPlayerGive() const;

private:
    bool IsValidItemType(const ItemBase&) const override { return IsValidForPlayerGive(); }
    void OnEquipped(ItemBase& item) override;
    void OnUnequipped(ItemBase& item) override;
};

/// Takes the items that are made for its part of the body, and fits them to it.
class FittedSlot : public EquipmentSlot {
protected:
    bool IsValidItemType(const ItemBase& item) const override;
    void OnEquipped(ItemBase& item) override;
    void OnUnequipped(ItemBase& item) override;
};

/// A fitted slot whose item counts as dressing somebody up.
class WornSlot : public FittedSlot {
protected:
    void OnEquipped(ItemBase& item) override;
};

class HeadSlot final : public WornSlot {};
class HipSlot final : public WornSlot {};
class WristSlot final : public WornSlot {};

class FaceSlot final : public WornSlot {
private:
    void OnEquipped(ItemBase& item) override;
};

/// Swallows what can be eaten, and holds on to the rest.
class MouthSlot final : public FittedSlot {
public:
    bool CanEquip(const ItemBase& item) const override;
    bool TryEquip(ItemBase& item) override;

private:
    void Swallow();
};

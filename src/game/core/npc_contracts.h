#pragma once

class EquipmentSlot;
class ItemBase;
class Object;
class PlayerInteraction;
class Ragdoll;
enum class EquipmentSlotType;

/// The equip hint on one of an NPC's slots.
class IEquipmentGuide {
public:
    virtual ~IEquipmentGuide() = default;
    virtual bool CanEquipItem(const ItemBase& item) const = 0;
    virtual bool HasEquippedItem() const = 0;
    /// True when the slot took it.
    virtual bool EquipItem(ItemBase& item) = 0;
    /// Null when the slot was empty.
    virtual ItemBase* UnequipItem() = 0;
    /// With `forceVisual`, the hint's look is forced to `forceVisualState`.
    virtual void ShowGuide(bool show, bool forceVisual, bool forceVisualState) = 0;
};

/// An NPC that the player can grab, equip or rob.
class INPCInteractable {
public:
    virtual ~INPCInteractable() = default;
    virtual EquipmentSlot* GetEquipmentSlot(EquipmentSlotType slotType) const = 0;
    virtual bool HasItemInSlot(EquipmentSlotType slotType) const = 0;
    virtual ItemBase* GetEquippedItem(EquipmentSlotType slotType) const = 0;
    /// Whether the player may grab it now.
    virtual bool CanInteractByPlayer() const = 0;
    virtual void OnPlayerInteractionStart() = 0;
    virtual void OnPlayerInteractionEnd() = 0;
    virtual Ragdoll* GetPuppetMaster() const = 0;
    virtual PlayerInteraction* GetPlayerReference() const = 0;
};

/// A creature that accepts items from the player.
class INPCReceiver {
public:
    virtual ~INPCReceiver() = default;
    virtual bool CanReceiveItem() const = 0;
    virtual bool WantsItem(const ItemBase& item) const = 0;
    virtual void ReceiveItem(ItemBase& item) = 0;
    virtual void HighlightReceiver(bool state) = 0;
};

/// The receive hint beside such a creature.
class INPCReceiverGuide {
public:
    virtual ~INPCReceiverGuide() = default;
    virtual bool CanReceiveItem() const = 0;
    virtual bool WantsItem(const ItemBase& item) const = 0;
    virtual Object* GetItemReceiveTransform() const = 0;
    virtual void ShowGuide(bool show) = 0;
};

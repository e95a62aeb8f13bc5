#pragma once

#include "engine/scene/component.h"

class ItemBase;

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

/// A place on a person that holds one item.
class EquipmentSlot : public Component {
public:
    EquipmentSlotType SlotType() const { return slotType; }
    ItemBase* EquippedItem() const { return equippedItem; }
    bool IsOccupied() const { return equippedItem != nullptr; }

private:
    EquipmentSlotType slotType = EquipmentSlotType::LeftHook;
    Rental<ItemBase> equippedItem;
};

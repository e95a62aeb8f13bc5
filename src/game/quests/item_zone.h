#pragma once

#include "engine/scene/component.h"
#include "game/core/quest_contracts.h"

class ItemBase;

/// Knows whether one particular item has been carried out of an enclosure. It begins inside.
class ItemZoneController final : public Component {
public:
    void Describe(Fields& fields) override;

    ItemBase* TrackedItem() const { return trackedItem; }
    bool IsOutside() const { return isOutside; }
    void SetOutside(bool value);

    /// With the new `IsOutside`.
    Event<bool> OnStateChanged;

private:
    Ref<ItemBase> trackedItem;
    bool isOutside = false;
};

/// A trigger on one side of the enclosure's doorway.
class ItemZoneDoorSide final : public Component {
public:
    enum class Side { Inside, Outside };

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ItemZoneController> controller;
    Side side = Side::Inside;
};

/// Tells its receivers of each change of a zone.
class ZoneStateActionRelay final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Relay(bool isOutside);

    Ref<ItemZoneController> zone;
    /// Those that are no IZoneStateReceiver are passed over.
    std::vector<Ref<Component>> receiverObjects;
};

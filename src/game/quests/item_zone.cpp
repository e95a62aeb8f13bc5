/*
 * Follows one item through a doorway: a door side's trigger sets the controller's state, and the
 * controller's event carries each change through the relay to the receivers.
 */
#include "game/quests/item_zone.h"

#include "engine/physics/collider.h"
#include "game/items/item_base.h"

void ItemZoneController::Describe(Fields& fields) {
    fields.Require("trackedItem", trackedItem);
}

void ItemZoneController::SetOutside(bool value) {
    // The new value is stored before the event, so a listener that asks IsOutside gets the same
    // answer. Touching the same side twice raises nothing.
    if (std::exchange(isOutside, value) != value) OnStateChanged(value);
}

void ItemZoneDoorSide::Describe(Fields& fields) {
    fields.Require("controller", controller);
    fields.Add("side", side);
}

void ItemZoneDoorSide::OnTriggerEnter(Collider& other) {
    const ItemBase* item = other.FindInParents<ItemBase>();
    if (item && item == controller->TrackedItem()) controller->SetOutside(side == Side::Outside);
}

void ZoneStateActionRelay::Describe(Fields& fields) {
    fields.Require("zone", zone);
    fields.Add("receiverObjects", receiverObjects);
}

// Only changes are passed on; the state already held when the relay is enabled is not sent.
void ZoneStateActionRelay::OnEnable() {
    Listen(zone->OnStateChanged, &ZoneStateActionRelay::Relay);
}

void ZoneStateActionRelay::Relay(bool isOutside) {
    for (Component* component : receiverObjects) {
        auto* receiver = dynamic_cast<IZoneStateReceiver*>(component);
        if (!receiver) continue;
        if (isOutside) {
            receiver->OnZoneOutside();
        } else {
            receiver->OnZoneInside();
        }
    }
}

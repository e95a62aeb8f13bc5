/*
 * Registers the component types of this folder with ComponentTypes: items, then rollback zones,
 * then effects.
 */
#include "game/items/register_items.h"

#include "game/items/effects.h"
#include "game/items/item_base.h"
#include "game/items/item_rollback_zone.h"

void RegisterItems() {
    ComponentTypes::Register<ItemBase, ItemDecorate, ItemPickupHandler>();
    ComponentTypes::Register<ItemRollbackZone, ItemSafeRollbackZone>();
    ComponentTypes::Register<AutoReturnVFX, BrokenPieces>();
}

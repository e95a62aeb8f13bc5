#include "game/core/reference_handler.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/items/item_rollback_zone.h"

void ReferenceHandler::Describe(Fields& fields) {
    fields.Add("MainCamera", MainCamera);
    fields.Add("NPCLookAtTarget", NPCLookAtTarget);
    fields.Add("ThrowIgnoreColliders", ThrowIgnoreColliders);
    fields.Add("FakeDoorColliders", FakeDoorColliders);
    fields.Add("ItemRollbackZone", itemRollbackZone);
    fields.Add("MiddleCage", MiddleCage);
}

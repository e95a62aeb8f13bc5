#include "game/core/reference_handler.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

void ReferenceHandler::Describe(Fields& fields) {
    fields.Add("MainCamera", MainCamera);
    fields.Add("NPCLookAtTarget", NPCLookAtTarget);
    fields.Add("ThrowIgnoreColliders", ThrowIgnoreColliders);
    fields.Add("FakeDoorColliders", FakeDoorColliders);
    fields.Add("MiddleCage", MiddleCage);
}

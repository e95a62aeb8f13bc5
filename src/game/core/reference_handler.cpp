/*
 * Ties the names that authored data uses for its links to the members that hold them. Some differ
 * in case from their member, so a member can be renamed while its string stays. A handler that
 * Ins() had to create has every link empty, so users test a link first.
 */
#include "game/core/reference_handler.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/items/item_rollback_zone.h"
#include "game/monetization/ad_display_scheduler.h"
#include "game/player/jxw_character_animation.h"
#include "game/player/jxw_character_camera.h"
#include "game/player/knockout_manager.h"
#include "game/player/player_interaction.h"

void ReferenceHandler::Describe(Fields& fields) {
    fields.Add("PlayerInteraction", playerInteraction);
    fields.Add("KnockoutManager", knockoutManager);
    fields.Add("CharacterCamera", CharacterCamera);
    fields.Add("CharacterAnimation", CharacterAnimation);
    fields.Add("MainCamera", MainCamera);
    fields.Add("NPCLookAtTarget", NPCLookAtTarget);
    fields.Add("ThrowIgnoreColliders", ThrowIgnoreColliders);
    fields.Add("FakeDoorColliders", FakeDoorColliders);
    fields.Add("ItemRollbackZone", itemRollbackZone);
    fields.Add("MiddleCage", MiddleCage);
    fields.Add("AdDisplayScheduler", adDisplayScheduler);
}

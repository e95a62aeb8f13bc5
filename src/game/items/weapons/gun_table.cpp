/*
 * Puts a gun back on its stand when the game is reset. A gun placed in the scene takes precedence
 * and is moved back; otherwise the rented one is returned and another rented. Either way the gun
 * is first taken from its holder.
 */
#include "game/items/weapons/gun_table.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "game/core/reference_handler.h"
#include "game/items/item_base.h"
#include "game/npc/npc_body.h"
#include "game/player/player_interaction.h"

namespace {

// Does nothing if nobody holds the gun. The hero is checked by his current item, others by the
// gun's place below their body.
void TakeFromHolder(const ItemBase& gun) {
    PlayerInteraction* hero = ReferenceHandler::Ins().playerInteraction;
    if (hero && hero->CurrentItem() == &gun) hero->OnDropButton();

    const NPCBody* person = gun.FindInParents<NPCBody>();
    if (!person) return;
    for (EquipmentSlot* slot : person->GetObject().FindAllInChildren<EquipmentSlot>()) {
        if (slot->EquippedItem() == &gun) slot->TryUnequip();
    }
}

}  // namespace

void GunTable::Describe(Fields& fields) {
    fields.Add("glockPrefab", glockPrefab);
    fields.Require("spawnPoint", spawnPoint);
    fields.Add("defaultInstance", defaultInstance);
}

void GunTable::Reset() {
    if (defaultInstance) {
        TakeFromHolder(*defaultInstance);
        defaultInstance->GetObject().SetActive(true);
        defaultInstance->GetObject().SetPose(spawnPoint->Position(), spawnPoint->Rotation());
        if (RigidBody* body = defaultInstance->Find<RigidBody>()) body->Stop();
        return;
    }
    if (rentedGun) {
        TakeFromHolder(*rentedGun);
        Pool::Return(rentedGun->GetObject());
    }
    if (!glockPrefab) return;
    rentedGun =
        Pool::Rent(*glockPrefab, spawnPoint->Position(), spawnPoint->Rotation()).Find<ItemBase>();
}

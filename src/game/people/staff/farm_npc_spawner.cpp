/*
 * Rents members from the pool, places them at their slots' spawn points and gives them back when
 * they leave. A spawn notes the class of the brain in its slot, and DespawnNPC later uses that to
 * find the slot and its respawn settings. Respawning goes through SpawnFromSlot again, after a
 * delay in real seconds.
 */
#include "game/people/staff/farm_npc_spawner.h"

#include "engine/physics/ragdoll.h"
#include "engine/scene/pool.h"
#include "game/core/jxw_caches.h"
#include "game/people/staff/farm_npc_brain.h"
#include "game/player/player_interaction.h"

void FarmNPCSlot::Describe(Fields& fields) {
    fields.Add("prefab", prefab);
    fields.Add("spawnPoint", spawnPoint);
    fields.Add("maxCount", maxCount);
    fields.Add("autoRespawn", autoRespawn);
    fields.Add("respawnDelay", respawnDelay);
}

void FarmNPCSpawner::Describe(Fields& fields) {
    fields.Add("slots", slots);
    fields.Add("npcParent", npcParent);
    fields.Add("playerInteraction", playerInteraction);
}

void FarmNPCSpawner::SpawnAll() {
    for (FarmNPCSlot& slot : slots) {
        for (int i = 0; i < slot.maxCount; ++i) SpawnFromSlot(slot);
    }
}

FarmNPCBrain* FarmNPCSpawner::SpawnFromSlot(FarmNPCSlot& slot) {
    if (!slot.prefab || !slot.spawnPoint) return nullptr;
    Object& root = Pool::Rent(*slot.prefab);
    root.SetPose(slot.spawnPoint->Position(), slot.spawnPoint->Rotation());
    if (npcParent) root.SetParent(npcParent);

    FarmNPCBrain* brain = JXWCaches::GetFarmBrain(root);
    if (brain) {
        slot.kind = &typeid(*brain);
        // The brain and the body are set up before the root is activated, since enabling a brain
        // that has been used before restarts its routine at once.
        brain->SetSpawner(*this);
    }
    NPCBody* body = JXWCaches::GetNPCBody(root);
    if (body) {
        body->SetPlayerReference(playerInteraction);
        // Its last shift walked this object away from the root.
        body->GetObject().SetLocalPose(kZero, kNoRotation);
    }
    root.SetActive(true);
    if (body) body->PuppetMaster().Teleport(root.Position(), root.Rotation());
    return brain;
}

void FarmNPCSpawner::DespawnNPC(FarmNPCBrain* brain) {
    // A second request for a member already switched off ends here, so it cannot set a second
    // respawn timer.
    if (!brain || !brain->GetObject().IsActive()) return;
    brain->OnBeforeDespawn();
    brain->Body().StopMovement();
    Pool::Return(brain->FindInParents<NPCRoot>()->GetObject());

    FarmNPCSlot* slot = FindSlotForBrain(*brain);
    // The timer keeps a pointer into slots, so that vector must not grow or shrink while one is
    // running.
    if (slot && slot->autoRespawn)
        AfterReal(slot->respawnDelay, [this, slot] { SpawnFromSlot(*slot); });
}

FarmNPCSlot* FarmNPCSpawner::FindSlotForBrain(const FarmNPCBrain& brain) {
    // Compares the exact class, and skips slots that have not spawned a brain yet. Two slots for
    // the same kind both resolve to the first, whose delay and autoRespawn then count for either.
    const auto slot = std::ranges::find_if(
        slots, [&](const FarmNPCSlot& each) { return each.kind && *each.kind == typeid(brain); });
    return slot == slots.end() ? nullptr : &*slot;
}

#pragma once

#include "engine/scene/template.h"
#include "game/core/singleton.h"

class FarmNPCBrain;
class PlayerInteraction;

/// One post on the farm.
struct FarmNPCSlot {
    void Describe(Fields& fields);

    Asset<Template> prefab;
    Ref<Object> spawnPoint;
    int maxCount = 1;
    bool autoRespawn = true;
    /// In real seconds. A member who runs off overwrites it with that of its configuration.
    float respawnDelay = 30;

    /// The class of its brain; null until it has spawned one.
    const std::type_info* kind = nullptr;
};

/// Puts the staff to work at the first frame, and brings back each one who leaves.
class FarmNPCSpawner final : public Singleton<FarmNPCSpawner> {
public:
    void Describe(Fields& fields) override;

    /// Null for a slot that is not filled in, or whose template has no staff brain.
    FarmNPCBrain* SpawnFromSlot(FarmNPCSlot& slot);
    void DespawnNPC(FarmNPCBrain* brain);
    /// The first one for that kind of member; may be null.
    FarmNPCSlot* FindSlotForBrain(const FarmNPCBrain& brain);

private:
    void OnFirstFrame() override { SpawnAll(); }
    void SpawnAll();

    std::vector<FarmNPCSlot> slots;
    Ref<Object> npcParent;
    Ref<PlayerInteraction> playerInteraction;
};

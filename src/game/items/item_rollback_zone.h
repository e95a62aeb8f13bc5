#pragma once

#include <map>

#include "engine/scene/component.h"

class ItemBase;

/// A trigger volume that puts an item back at a spawn point if it stays inside for a while.
class ItemRollbackZone final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Drops the item and puts it back now, wherever it is.
    void RollbackItemImmediate(ItemBase* item);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnDisable() override;
    void FinishWait(Ref<ItemBase> item);
    void Forget(Ref<ItemBase> item);

    std::vector<Ref<Object>> defaultSpawnPoint;
    float rollbackDelay = 3;

    std::map<Ref<ItemBase>, Tween> _activeRollbacks;
    /// How many of each item's colliders are inside.
    std::map<Ref<ItemBase>, int> _overlapCount;
};

/// A trigger volume that puts an item back the moment that it enters.
class ItemSafeRollbackZone final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Ref<Object>> defaultSpawnPoints;
};

/// Gives an item back to the pool or, if it is not from there, to the scene's rollback zone.
void PutAway(ItemBase& item);

/*
 * Brings items that stray into a trigger volume back to a spawn point, after a wait or at once.
 * The delayed zone counts each item's colliders and starts one timer per item. The end of that
 * timer, the item's leaving and the zone's disabling all finish in Forget, which pairs
 * BeginRollback with EndRollback. PutBack does the move for both zones and for PutAway's fallback.
 */
#include "game/items/item_rollback_zone.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "game/core/reference_handler.h"
#include "game/items/item_base.h"

namespace {

void PutBack(ItemBase& item, std::span<const Ref<Object>> spawnPoints) {
    // With no spawn points, or a null one picked, the item stays where it is.
    const Object* point = spawnPoints.empty() ? nullptr : Random::Pick(spawnPoints).Get();
    if (!point) return;
    item.GetObject().SetParent(nullptr);
    item.GetObject().SetPose(point->Position(), point->Rotation());
    if (RigidBody* body = item.Find<RigidBody>()) body->Stop();
}

}  // namespace

void ItemRollbackZone::Describe(Fields& fields) {
    fields.Add("defaultSpawnPoint", defaultSpawnPoint);
    fields.Add("rollbackDelay", rollbackDelay);
}

void ItemRollbackZone::RollbackItemImmediate(ItemBase* item) {
    if (!item || defaultSpawnPoint.empty()) return;
    item->OnDrop();
    PutBack(*item, defaultSpawnPoint);
}

void ItemRollbackZone::OnTriggerEnter(Collider& other) {
    const Ref<ItemBase> item = other.FindInParents<ItemBase>();
    if (!item || !item->CanRespawn()) return;
    // An item with three colliders counts 1, 2, 3, and only the first starts the wait.
    if (++_overlapCount[item] > 1 || item->IsRollingBack()) return;
    item->BeginRollback();
    _activeRollbacks[item].Kill();
    _activeRollbacks[item] = After(rollbackDelay, [this, item] { FinishWait(item); });
}

void ItemRollbackZone::OnTriggerExit(Collider& other) {
    const Ref<ItemBase> item = other.FindInParents<ItemBase>();
    const auto count = _overlapCount.find(item);
    // Three colliders need three exits, 3 to 2 to 1 to 0, before the wait is cancelled.
    if (count != _overlapCount.end() && --count->second < 1) Forget(item);
}

void ItemRollbackZone::OnDisable() {
    while (!_activeRollbacks.empty()) Forget(_activeRollbacks.begin()->first);
    _overlapCount.clear();
}

void ItemRollbackZone::FinishWait(Ref<ItemBase> item) {
    // Somebody may have picked it up in the meantime.
    if (item && item->GetObject().IsActive() && item->CanRespawn()) {
        PutBack(*item, defaultSpawnPoint);
    }
    Forget(item);
}

void ItemRollbackZone::Forget(Ref<ItemBase> item) {
    _overlapCount.erase(item);
    const auto pending = _activeRollbacks.extract(item);
    // No wait here means that this zone began no rollback, so it must not end one either.
    if (!pending) return;
    pending.mapped().Kill();
    if (item) item->EndRollback();
}

void ItemSafeRollbackZone::Describe(Fields& fields) {
    fields.Add("defaultSpawnPoints", defaultSpawnPoints);
}

void ItemSafeRollbackZone::OnTriggerEnter(Collider& other) {
    ItemBase* item = other.FindInParents<ItemBase>();
    if (!item || !item->CanRespawn() || item->IsRollingBack()) return;
    item->BeginRollback();
    PutBack(*item, defaultSpawnPoints);
    item->EndRollback();
}

void PutAway(ItemBase& item) {
    if (Pool::Return(item.GetObject())) return;
    if (ItemRollbackZone* zone = ReferenceHandler::Ins().itemRollbackZone)
        zone->RollbackItemImmediate(&item);
}

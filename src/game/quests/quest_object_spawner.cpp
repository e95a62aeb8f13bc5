/*
 * Spawns the prop of a quest from the pool as the quest starts. The start event picks a matching
 * entry, remembers it, and then goes through the same public respawn call that others use.
 */
#include "game/quests/quest_object_spawner.h"

#include "engine/scene/pool.h"
#include "game/core/quest_events.h"
#include "game/core/quest_instance.h"

void QuestSpawnEntry::Describe(Fields& fields) {
    fields.Require("quest", quest);
    fields.Add("propTemplate", propTemplate);
    fields.Add("spawnPoint", spawnPoint);
    fields.Add("sharedSpawnKey", sharedSpawnKey);
}

void QuestObjectSpawner::OnEnable() {
    Listen(QuestEvents::OnQuestStarted, &QuestObjectSpawner::SpawnPropOf);
}

QuestSpawnEntry* QuestObjectSpawner::EntryOf(const QuestSO* quest) {
    const auto found = std::ranges::find_if(questSpawns, [&](const QuestSpawnEntry& entry) {
        return entry.quest == quest && entry.propTemplate;
    });
    return found == questSpawns.end() ? nullptr : &*found;
}

void QuestObjectSpawner::SpawnPropOf(QuestInstance& quest) {
    QuestSpawnEntry* entry = EntryOf(quest.questData);
    if (!entry) return;
    const std::string& key = entry->sharedSpawnKey;
    // The insert both tests and records the key. With two entries keyed "x", the second returns
    // here, before the cached entry changes, so a respawn still copies the earlier prop.
    if (!key.empty() && !_spawnedKeysThisSession->insert(key).second) return;
    _cachedEntry = entry;
    RespawnQuestItem();
}

void QuestObjectSpawner::RespawnQuestItem() {
    if (!_cachedEntry) return;
    const Object& place = _cachedEntry->spawnPoint ? *_cachedEntry->spawnPoint : GetObject();
    _cachedEntry->instance =
        Pool::Rent(*_cachedEntry->propTemplate, place.Position(), place.Rotation());
}

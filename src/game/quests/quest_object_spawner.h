#pragma once

#include <set>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class QuestInstance;
class QuestSO;
class Template;

struct QuestSpawnEntry {
    void Describe(Fields& fields);

    Asset<QuestSO> quest;
    Asset<Template> propTemplate;
    /// Else the spawner itself.
    Ref<Object> spawnPoint;
    /// Of all the entries with one key, only the first to be reached spawns in a run.
    std::string sharedSpawnKey;
    Rental<Object> instance;
};

/// Puts out the prop that a quest needs, when that quest starts.
class QuestObjectSpawner final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("questSpawns", questSpawns); }

    /// Null for a quest without a prop here.
    QuestSpawnEntry* EntryOf(const QuestSO* quest);
    /// Another copy of the prop that it spawned last, whichever quest runs by now.
    void RespawnQuestItem();

private:
    void OnEnable() override;
    void SpawnPropOf(QuestInstance& quest);

    static inline PerRun<std::set<std::string>> _spawnedKeysThisSession;

    std::vector<QuestSpawnEntry> questSpawns;
    QuestSpawnEntry* _cachedEntry = nullptr;
};

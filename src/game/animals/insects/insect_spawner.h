#pragma once

#include "engine/scene/template.h"

class InsectZone;

/// Fills a zone with pooled insects, and replaces those that go back to the pool.
class InsectSpawner final : public Component {
public:
    struct InsectSpawnEntry {
        void Describe(Fields& fields);

        Asset<Template> insectTemplate;
        int count = 0;
        /// At 0 or less, never.
        float respawnDelay = 0;
    };

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void SpawnOne(const InsectSpawnEntry& entry);
    Vec3 GetSpawnPosition(const Object& insect) const;
    void ScheduleRespawn(const InsectSpawnEntry& entry);

    Ref<InsectZone> zone;
    int prewarmMultiplier = 2;
    std::vector<InsectSpawnEntry> entries;
};

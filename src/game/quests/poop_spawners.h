#pragma once

#include "game/core/singleton.h"

class Template;

/// Pops a few poops up at one place, soon after the scene begins.
class PoopManager final : public Singleton<PoopManager> {
public:
    void Describe(Fields& fields) override;
    void SpawnPoop();

private:
    void OnFirstFrame() override;

    std::vector<Asset<Template>> poopTemplates;
    int initialSpawnCount = 4;
    float minSpawnDelay = 0.05f;
    float maxSpawnDelay = 0.2f;
    float spawnHeight = 0.1f;
    Ref<Object> spawnTransform;
};

/// Keeps `count` poops in a ring round itself, replacing each one that splats.
class PoopSpawner final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void Spawn();

    std::vector<Asset<Template>> poopTemplates;
    int count = 3;
    Vec2 spawnRadiusRange{1, 5};
};

/*
 * Puts pooled poops into the scene, in two ways. PoopManager drops a short staggered burst at one
 * spot and grows each from nothing; PoopSpawner scatters its count at random round itself, and a
 * callback on each one that can splat calls Spawn again, so the number holds.
 */
#include "game/quests/poop_spawners.h"

#include "engine/base/random.h"
#include "engine/scene/pool.h"
#include "game/items/abilities/contact_reactions.h"

namespace {

Quat RandomYaw() {
    return AngleAxis(Random::Range(0.0f, 360.0f), kUp);
}

}  // namespace

void PoopManager::Describe(Fields& fields) {
    fields.Add("poopTemplates", poopTemplates);
    fields.Add("initialSpawnCount", initialSpawnCount);
    fields.Add("minSpawnDelay", minSpawnDelay);
    fields.Add("maxSpawnDelay", maxSpawnDelay);
    fields.Add("spawnHeight", spawnHeight);
    fields.Require("spawnTransform", spawnTransform);
}

void PoopManager::OnFirstFrame() {
    for (int i = 0; i < initialSpawnCount; ++i) {
        // Each delay draws its own random factor: with the defaults the first is 0 and the fourth
        // falls between 0.15 and 0.6, so they need not appear in order.
        AfterReal(i * Random::Range(minSpawnDelay, maxSpawnDelay), [this] { SpawnPoop(); });
    }
}

void PoopManager::SpawnPoop() {
    constexpr float kGrowSeconds = 0.3f;
    if (poopTemplates.empty()) return;
    const Template& kind = *Random::Pick(poopTemplates);
    Object& poop = Pool::Rent(kind, spawnTransform->Position() + kUp * spawnHeight, RandomYaw());
    poop.SetLocalScale(kZero);
    Tween::Scale(Rental(poop), poop, kOne, kGrowSeconds).WithEase(Ease::OutBack);
}

void PoopSpawner::Describe(Fields& fields) {
    fields.Add("poopTemplates", poopTemplates);
    fields.Add("count", count);
    fields.Add("spawnRadiusRange", spawnRadiusRange);
}

void PoopSpawner::OnFirstFrame() {
    if (poopTemplates.empty()) return;
    for (int i = 0; i < count; ++i) Spawn();
}

void PoopSpawner::Spawn() {
    const Template& kind = *Random::Pick(poopTemplates);
    const Vec3 direction = RandomYaw() * kForward;
    const Vec3 position = Position() + direction * Random::Range(spawnRadiusRange);
    const Object& poop = Pool::Rent(kind, position, RandomYaw());
    if (auto* splat = poop.Find<ReturnPoolOnCollisionAbility>()) {
        // Holds a Ref and checks it, since the poop can outlast the spawner.
        splat->OnReturnedToPool = [self = Ref(*this)] {
            if (self) self->Spawn();
        };
    }
}

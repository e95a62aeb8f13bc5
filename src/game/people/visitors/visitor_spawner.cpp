#include "game/people/visitors/visitor_spawner.h"

#include "engine/base/random.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/pool.h"
#include "game/core/jxw_caches.h"
#include "game/npc/visitor_point_manager.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/people/visitors/ai_random_skin.h"
#include "game/player/player_interaction.h"

void VisitorSpawner::Describe(Fields& fields) {
    fields.Add("visitorPrefab", visitorPrefab);
    fields.Add("spawnPoints", spawnPoints);
    fields.Add("openingPoints", openingPoints);
    fields.Add("visitorParent", visitorParent);
    fields.Add("playerInteraction", playerInteraction);
    points.Describe(fields);
    fields.Add("policeObserverPoints", policeObserverPoints);
    fields.Add("minSpawnInterval", minSpawnInterval);
    fields.Add("maxSpawnInterval", maxSpawnInterval);
    fields.Add("maxActiveVisitors", maxActiveVisitors);
    fields.Add("minActiveVisitors", minActiveVisitors);
    fields.Add("autoSpawn", autoSpawn);
    fields.Add("gameStartDelay", gameStartDelay);
}

void VisitorSpawner::OnFirstFrame() {
    if (spawnPoints.empty() || !visitorPrefab) {
        Log::Error("VisitorSpawner: {}", spawnPoints.empty() ? "No spawn points assigned!"
                                                             : "Visitor prefab not assigned!");
        autoSpawn = false;
        return;
    }
    if (points.despawnPoints.empty()) points.despawnPoints = spawnPoints;
    _nextSpawnTime = Time::Now() + gameStartDelay;
    // Making a visitor takes longer than a frame should.
    Pool::Prewarm(*visitorPrefab, maxActiveVisitors);
    for (const Object* point : openingPoints) SpawnAt(*point);
}

void VisitorSpawner::OnUpdate() {
    if (!autoSpawn || Time::Now() < _nextSpawnTime) return;
    ForgetInactive();
    SpawnImmediately(1);
    _nextSpawnTime = Time::Now() + NextSpawnDelay();
}

float VisitorSpawner::NextSpawnDelay() const {
    constexpr double kCrowdedShare = 0.8;
    const int count = GetActiveVisitorCount();
    if (count < minActiveVisitors) return minSpawnInterval * 0.5f;
    if (count >= maxActiveVisitors * kCrowdedShare) return maxSpawnInterval * 1.5f;
    return Random::Range(minSpawnInterval, maxSpawnInterval);
}

void VisitorSpawner::SetAutoSpawn(bool on) {
    autoSpawn = on;
    if (on) _nextSpawnTime = Time::Now() + Random::Range(minSpawnInterval, maxSpawnInterval);
}

void VisitorSpawner::SpawnImmediately(int count) {
    for (; count > 0 && GetActiveVisitorCount() < maxActiveVisitors; --count) SpawnVisitor();
}

VisitorBrain* VisitorSpawner::SpawnVisitor() {
    return spawnPoints.empty() || !visitorPrefab ? nullptr : SpawnAt(*Random::Pick(spawnPoints));
}

VisitorBrain* VisitorSpawner::SpawnAt(const Object& point) {
    Object& root = Pool::Rent(*visitorPrefab);
    root.SetPose(point.Position(), point.Rotation());
    if (visitorParent) root.SetParent(visitorParent);

    VisitorBrain* visitor = JXWCaches::GetVisitorBrain(root);
    // The last visit walked this object away from its root.
    if (visitor) visitor->GetObject().SetLocalPose(kZero, kNoRotation);
    root.SetActive(true);
    if (AIRandomSkin* skin = JXWCaches::GetAIRandomSkin(root)) skin->SetRandomSkin();
    if (!visitor) {
        Log::Error("VisitorBrain not found on spawned prefab!");
        return nullptr;
    }

    visitor->SetPoints(points);
    visitor->Body().SetPlayerReference(playerInteraction);
    visitor->Body().PuppetMaster().Teleport(point.Position(), point.Rotation());
    visitor->OnVisitorSpawned(*this);
    _activeVisitors.emplace_back(visitor);
    return visitor;
}

void VisitorSpawner::DespawnVisitor(VisitorBrain* visitor) {
    constexpr Vec2 kRefillDelay{2, 5};
    if (!visitor || std::erase(_activeVisitors, visitor) == 0) return;

    ForgetInactive();
    VisitorPointManager::Ins().ReleaseAllPoints(*visitor);
    OnVisitorDespawned(*visitor);
    visitor->OnBeforeDespawn();
    visitor->Body().Follower().ResetState();
    Pool::Return(*visitor->GetObject().Parent());
    if (GetActiveVisitorCount() < minActiveVisitors) {
        _nextSpawnTime = Time::Now() + Random::Range(kRefillDelay);
    }
}

void VisitorSpawner::DespawnAll() {
    const std::vector<Ref<VisitorBrain>> leaving = _activeVisitors;
    std::for_each(leaving.rbegin(), leaving.rend(),
                  [this](VisitorBrain* visitor) { DespawnVisitor(visitor); });
    _activeVisitors.clear();
}

void VisitorSpawner::ForgetInactive() {
    std::erase_if(_activeVisitors, [](const VisitorBrain* visitor) {
        return !visitor || !visitor->GetObject().IsActive();
    });
}

std::span<const Ref<Object>> VisitorSpawner::PoliceObserverPoints() const {
    return policeObserverPoints.empty() ? points.observePoints : policeObserverPoints;
}

bool VisitorSpawner::IsSpree(const VisitorBrain* visitor) const {
    constexpr double kSpreeSeconds = 15;
    return Time::Now() - _timeSinceLastHit < kSpreeSeconds && visitor != _lastHitVisitor;
}

void VisitorSpawner::OnVisitorHitted(VisitorBrain* visitor) {
    if (IsSpree(visitor)) LawEnforcementManager::Ins().SetPoliceCombatState();
    _lastHitVisitor = visitor;
    _timeSinceLastHit = Time::Now();
}

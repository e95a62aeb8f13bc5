/*
 * Keeps up the number of insects each entry asks for. The first frame fills the pool and spawns
 * them; later, an insect's return to the pool raises its event, which waits out the delay and
 * spawns one more by the same path. The callbacks hold references into the entry list, so its
 * elements must stay in place while any are pending.
 */
#include "game/animals/insects/insect_spawner.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "game/animals/insects/ground_insect_controller.h"

void InsectSpawner::InsectSpawnEntry::Describe(Fields& fields) {
    fields.Require("template", insectTemplate);
    fields.Add("count", count);
    fields.Add("respawnDelay", respawnDelay);
}

void InsectSpawner::Describe(Fields& fields) {
    fields.Add("zone", zone);
    fields.Add("prewarmMultiplier", prewarmMultiplier);
    fields.Add("entries", entries);
}

void InsectSpawner::OnCreate() {
    if (!zone) zone = Find<InsectZone>();
}

void InsectSpawner::OnFirstFrame() {
    for (const InsectSpawnEntry& entry : entries) {
        Pool::Prewarm(*entry.insectTemplate, entry.count * prewarmMultiplier);
        for (int i = 0; i < entry.count; ++i) SpawnOne(entry);
    }
}

void InsectSpawner::SpawnOne(const InsectSpawnEntry& entry) {
    Object& copy = Pool::Rent(*entry.insectTemplate);
    // Placed before it is activated, so that it is enabled where it belongs.
    copy.SetPose(GetSpawnPosition(copy), kNoRotation);
    copy.SetActive(true);
    Insect* insect = copy.Find<Insect>();
    if (!insect) return;
    insect->SetZone(zone);
    // The insect forgets its subscribers each time it is disabled, so every rental subscribes
    // afresh and no respawn is doubled.
    if (entry.respawnDelay > 0)
        insect->OnReturnedToPool.Subscribe(this, [this, &entry] { ScheduleRespawn(entry); });
}

Vec3 InsectSpawner::GetSpawnPosition(const Object& insect) const {
    constexpr Vec2 kFlyingHeights{1, 3};
    constexpr float kDropHeight = 2;
    constexpr float kLongestDrop = 10;
    constexpr float kClearance = 0.1f;
    if (!zone) return Position();
    const auto* crawler = insect.Find<GroundInsectController>();
    if (!crawler) return zone->GetRandomPointInBounds(kFlyingHeights.x, kFlyingHeights.y, 0);

    const Vec3 scatter{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
    const Vec3 above = zone->ClampToBounds(Position() + scatter) + kUp * kDropHeight;
    // The ray starts 2 above the clamped point and so reaches 8 below it. Level ground at height 0
    // puts the insect at 0.1.
    const std::optional<RayHit> ground =
        Physics::Raycast({above, kDown}, kLongestDrop, crawler->GroundLayer());
    return ground ? ground->point + ground->normal * kClearance : above;
}

void InsectSpawner::ScheduleRespawn(const InsectSpawnEntry& entry) {
    After(entry.respawnDelay, [this, &entry] {
        if (GetObject().IsActive()) SpawnOne(entry);
    });
}

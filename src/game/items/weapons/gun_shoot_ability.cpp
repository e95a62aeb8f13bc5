/*
 * Fires one pooled projectile per activation. Activate checks the cooldown, then spawns the shot
 * at once or after a delay. The spawn turns the middle of the screen into a point in the world and
 * sends the projectile there from the muzzle. The ignored colliders serve both the projectile and
 * the aiming ray, so they have to be listed before AimPoint runs.
 */
#include "game/items/weapons/gun_shoot_ability.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "game/core/combat_contracts.h"
#include "game/core/quest_events.h"
#include "game/core/reference_handler.h"
#include "game/player/player_interaction.h"

void GunShootAbility::Describe(Fields& fields) {
    fields.Add("muzzlePoint", muzzlePoint);
    fields.Add("muzzleFlash", muzzleFlash);
    fields.Add("projectilePrefab", projectilePrefab);
    fields.Add("projectileSpeed", projectileSpeed);
    fields.Add("maxRaycastDistance", maxRaycastDistance);
    fields.Add("aimLayerMask", aimLayerMask);
    fields.Add("fireRate", fireRate);
    fields.Add("spawnProjectileDelay", spawnProjectileDelay);
}

void GunShootAbility::Activate() {
    if (!CanActivate()) return;
    // Taken before any spawn delay, so the cooldown counts from the activation and not from the
    // projectile's appearance.
    lastShotTime = Time::Now();
    if (spawnProjectileDelay > 0) {
        Tween::Delay(WhileEnabled(), spawnProjectileDelay, [this] { SpawnProjectile(); });
    } else {
        SpawnProjectile();
    }
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::ShootVisitor, "");
}

void GunShootAbility::SpawnProjectile() {
    if (!projectilePrefab || !muzzlePoint) return;
    // Listed at the first shot and then kept for later ones.
    if (ignoredColliders.empty()) ListIgnoredColliders();

    const Vec3 muzzle = muzzlePoint->Position();
    const Vec3 direction = Normalized(AimPoint() - muzzle);
    const Object& shot = Pool::Rent(*projectilePrefab, muzzle, LookRotation(direction));
    if (auto* projectile = shot.Find<IProjectile>()) projectile->IgnoreColliders(ignoredColliders);
    if (auto* body = shot.Find<RigidBody>()) body->SetVelocity(direction * projectileSpeed);
    if (muzzleFlash) muzzleFlash->Play();
}

void GunShootAbility::ListIgnoredColliders() {
    const auto add = [this](const std::vector<Ref<Collider>>& colliders) {
        std::ranges::copy(colliders, std::back_inserter(ignoredColliders));
    };
    const ReferenceHandler& references = ReferenceHandler::Ins();
    // Inactive colliders are included, so those switched on later are ignored as well.
    add(GetObject().FindAllInChildren<Collider>(Inactive::Include));
    if (const PlayerInteraction* hero = references.playerInteraction) {
        add(hero->GetObject().FindAllInChildren<Collider>(Inactive::Include));
    }
    add(references.ThrowIgnoreColliders);
}

Vec3 GunShootAbility::AimPoint() const {
    constexpr Vec2 kScreenCenter{0.5f, 0.5f};
    constexpr size_t kMostHits = 8;

    const Camera* camera = Camera::Main();
    if (!camera) return muzzlePoint->Position() + muzzlePoint->Forward() * maxRaycastDistance;

    // The muzzle is well off the line of sight, so aiming at something that the shot cannot hit
    // would send it wide: through the cage's bars, or back at whoever walks behind the hero.
    const Ray sight = camera->ViewportPointToRay(kScreenCenter);
    // The muzzle's distance along the line of sight. If it is 4, a hit at 2.5 is skipped as lying
    // behind the muzzle, and one at 9 can be taken.
    const float muzzleDepth = Dot(muzzlePoint->Position() - sight.origin, sight.direction);
    std::array<RayHit, kMostHits> buffer;
    for (const RayHit& hit :
         Physics::RaycastAll(buffer, sight, maxRaycastDistance, aimLayerMask, Triggers::Ignore)) {
        const bool passesThrough =
            hit.collider->IsPassable() || std::ranges::count(ignoredColliders, hit.collider) > 0;
        if (hit.distance > muzzleDepth && !passesThrough) return hit.point;
    }
    // With no usable hit, the shot heads for the point at full range on the line of sight.
    return sight.At(maxRaycastDistance);
}

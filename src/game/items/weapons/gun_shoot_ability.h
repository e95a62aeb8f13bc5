/*
 * Declares a gun's firing ability, with its authored settings and the little state that it keeps
 * between shots.
 */
#pragma once

#include "engine/scene/template.h"
#include "game/core/item_contracts.h"

class ParticleSystem;

/// Fires a pooled projectile from the muzzle at whatever is in the middle of the screen.
class GunShootAbility final : public Component, public IAbility {
public:
    void Describe(Fields& fields) override;

    void Activate() override;
    // After a shot at 10.0 with a fireRate of 0.3, the next is allowed from 10.3.
    bool CanActivate() const override { return Time::Now() >= lastShotTime + fireRate; }
    float GetCooldown() const override { return fireRate; }

private:
    void SpawnProjectile();
    void ListIgnoredColliders();
    Vec3 AimPoint() const;

    Ref<Object> muzzlePoint;
    Ref<ParticleSystem> muzzleFlash;
    Asset<Template> projectilePrefab;
    float projectileSpeed = 30;
    float maxRaycastDistance = 100;
    LayerMask aimLayerMask = LayerMask::All();
    // The least time between two shots, not a number of shots per second.
    float fireRate = 0.3f;
    float spawnProjectileDelay = 0;

    double lastShotTime = 0;
    std::vector<Ref<Collider>> ignoredColliders;
};

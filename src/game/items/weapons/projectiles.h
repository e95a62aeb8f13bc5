#pragma once

#include "engine/scene/template.h"
#include "game/core/combat_contracts.h"

class AudioClip;
class AudioSource;
class Muscle;
class RigidBody;

/// What the hero's bullets, nails and rockets share.
class PlayerProjectile : public Component, public IProjectile {
public:
    void Describe(Fields& fields) override { fields.Add("sourceItemId", sourceItemId); }

    const std::string& SourceItemId() const override { return sourceItemId; }
    /// Only the first call counts, since what it asks for lasts through pooling.
    void IgnoreColliders(std::span<const Ref<Collider>> others) override;

protected:
    std::string sourceItemId;

private:
    bool ignoreRequested = false;
};

/// A bullet, pellet or bubble: it fells whoever it hits, and marks walls, trees and the ground.
class Projectile final : public PlayerProjectile {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ReturnAfter(destroyAfter); }
    void OnCollisionEnter(const Collision& collision) override;
    void HitLimb(Collider& limb, Vec3 point) const;
    void ReturnAfter(float seconds);

    float destroyAfter = 10;
    bool destroyOnImpact = false;
    float minDestroyTime = 0.5f;
    float maxDestroyTime = 2;
    std::vector<Asset<Template>> concreteImpactPrefabs;
    float puppetMasterForce = 5;
    float unpinOnHit = 10;
};

/// Sticks in whatever it hits. A person is thrown over by it, but not knocked out.
class NailGunProjectile final : public PlayerProjectile {
public:
    void Describe(Fields& fields) override;
    /// Pulls it out.
    void Reset();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void HitCapsule(const Collision& collision);
    /// `carrier` is null for something that never moves.
    void StickIn(Object* carrier, float seconds);
    void HitMuscle(Muscle& muscle, Vec3 direction, Vec3 point) const;
    void ReturnAfter(float seconds, Clock clock);

    Ref<Collider> projCollider;
    float unpinOnHit = 20;
    float puppetMasterForce = 3000;
    Asset<Template> hitVFX;
    float destroyAfter = 10;

    Ref<RigidBody> body;
    bool isStuck = false;
    Tween pendingReturn;
};

/// What SWAT fires at the hero or, when he is out of reach, at his stand-in.
class ProjectileEnemy final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;

    float destroyAfter = 10;
    bool destroyOnImpact = true;
    std::vector<Asset<Template>> bloodImpactPrefabs;
    std::vector<Asset<Template>> environmentImpactPrefabs;
};

/// Where a shot landed: plays one of its sounds, and goes back to the pool.
class ImpactScript final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    float despawnTimer = 10;
    std::vector<Asset<AudioClip>> impactSounds;
    Ref<AudioSource> audioSource;
};

#pragma once

#include "game/core/item_contracts.h"
#include "game/items/weapons/projectiles.h"

/// Knocks down everybody in reach. They are only loose ragdolls a physics step later, so it then
/// goes over everything in reach again.
class Blast {
public:
    using Push = std::function<void(Collider& collider, Vec3 center)>;

    explicit Blast(float muscleForce) : puppetMasterForce(muscleForce) {}
    void Describe(Fields& fields);

    /// `push` gets each collider that is not knocked down, and every one in the second pass.
    Routine Detonate(Vec3 center, Push push) const;
    /// False if the collider is no part of a ragdoll.
    bool PushMuscle(Collider& collider, Vec3 center) const;
    float Radius() const { return explosionRadius; }

private:
    std::vector<Ref<Collider>> InReach(Vec3 center) const;

    float explosionRadius = 5;
    LayerMask hitLayer;
    float puppetMasterForce;
    float unpinOnHit = 20;
};

/// The grenade's fuse, which a throw lights and a hand puts out.
class ExplodeAfterThrowAbility final : public Component, public IItemEventReceiver {
public:
    void Describe(Fields& fields) override;

    void OnItemPickedUp(Object*) override { fuse.Kill(); }
    void OnItemDropped() override { fuse.Kill(); }
    void OnItemThrown(Vec3 force) override;

    /// Before the grenade goes back to the pool.
    Event<> OnExplode;

private:
    void Explode();
    void ReturnToPool();

    float fuseTime = 3;
    Asset<Template> explosionVFXPrefab;
    std::string fuseSFX = "GrenadePin"_sound;
    std::string explosionSFX = "Explosion"_sound;
    Tween fuse;
};

/// The grenade's blast. It throws people, and moves neither things nor animals.
class ExplosionDamageAbility final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Explode();

    Ref<ExplodeAfterThrowAbility> explodeAbility;
    Blast blast{15};
    int damage = 10;
};

/// Flies straight, and explodes at the first thing that it touches or at the end of its flight.
class RocketBullet final : public PlayerProjectile {
public:
    RocketBullet() { sourceItemId = "Rocket"; }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    Routine Explode();
    void Push(Collider& collider, Vec3 center) const;

    Blast blast{20};
    float explosionForce = 15;
    float animalRagdollForce = 20;
    Asset<Template> explosionVFXPrefab;
    float lifetime = 3;

    Ref<RigidBody> body;
    bool hasExploded = false;
};

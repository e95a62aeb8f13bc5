#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"

class Collider;

/// A target that melee hits and blasts knock over. Callers ask `CanBeHit` first.
class IHittable {
public:
    virtual ~IHittable() = default;
    virtual void OnHit() = 0;
    virtual bool CanBeHit() const = 0;
};

/// A creature that a punch or a blast throws into its ragdoll, from which it recovers by itself.
class IMeleeRagdollReactable {
public:
    virtual ~IMeleeRagdollReactable() = default;
    virtual bool CanReactToMelee() const = 0;
    virtual void OnMeleeRagdollHit(Vec3 force, Vec3 hitPoint) = 0;
};

/// Someone who can be brought round from a knockout.
class IHealable {
public:
    virtual ~IHealable() = default;
    virtual bool CanHeal() const = 0;
    virtual void HealKnockout() = 0;
};

/// Something that catches fire. Callers ask `CanBurn` first.
class IBurnable {
public:
    virtual ~IBurnable() = default;
    virtual bool CanBurn() const = 0;
    virtual void OnBurn() = 0;
};

/// Takes the damage of a blast.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(int damage) = 0;
    virtual bool IsDead() const = 0;
};

/// A shot.
class IProjectile {
public:
    virtual ~IProjectile() = default;
    /// The `ItemID` of the weapon that fired it.
    virtual const std::string& SourceItemId() const = 0;
    /// Lets it pass through these.
    virtual void IgnoreColliders(std::span<const Ref<Collider>> others) = 0;
};

/// A target for thrown items.
class IProjectileHitReceiver {
public:
    virtual ~IProjectileHitReceiver() = default;
    virtual void OnProjectileHit(Vec3 contactPoint, Vec3 contactNormal,
                                 const std::string& projectileTag) = 0;
};

/// What the police go for when they cannot get at the player.
class IFallbackTargetHittable {
public:
    virtual ~IFallbackTargetHittable() = default;
    virtual void OnFallbackTargetHit() = 0;
};

#pragma once

#include "engine/scene/template.h"
#include "game/core/item_contracts.h"

class IHittable;
class JXWCharacterAnimation;
class Muscle;
class NPCBody;
class PlayerInteraction;

/// A punch: sweeps a sphere ahead, and lets each thing that it touches react in its own way. The
/// hero has one, and so may a weapon, as its ability.
class MeleeAttack final : public Component, public IAbility {
public:
    void Describe(Fields& fields) override;

    /// The whole stroke happens within the call; nothing happens during the cooldown.
    void Activate() override;
    bool CanActivate() const override { return Time::Now() >= _lastAttackTime + attackCooldown; }
    float GetCooldown() const override { return attackCooldown; }
    /// Where the stroke starts, and which way it goes.
    const Object* AttackOrigin() const { return attackOrigin.Get(); }
    /// Metres from its origin that the stroke sweeps.
    float AttackRange() const { return attackRange; }

private:
    void Sweep();
    /// A weapon in the hero's paw strikes from his fists, the way that they would: at one close
    /// beside him too, where a player swung a katana past a man at his side.
    const Object& StrokeOrigin() const;
    /// For whatever has no reaction of its own.
    void ApplyHit(const RayHit& hit, const Ray& stroke);
    /// Answers the person whose limb it is, if it is a person's.
    NPCBody* HitMuscle(Muscle& muscle, const RayHit& hit, const Ray& stroke);
    void ReportHit(const NPCBody* victim) const;
    void SpawnHitEffect(const RayHit& hit) const;

    Ref<JXWCharacterAnimation> animator;
    /// Where the stroke starts, and which way it goes.
    Ref<Object> attackOrigin;
    float attackRange = 2;
    float attackCooldown = 0.5f;
    LayerMask hitLayer;
    int damage = 5;  ///< Nothing that it hits has health.
    Asset<Template> hitEffectPrefab;
    /// The scene's, if it is left out.
    Ref<PlayerInteraction> playerInteraction;
    /// The force on a limb, and the impulse on a loose body.
    float puppetMasterForce = 5;
    float unpinOnHit = 10;
    float animalRagdollForce = 12;

    double _lastAttackTime = 0;
    /// The stroke has yet to touch its first body, which alone counts for the quests.
    bool _isHitted = false;
    std::vector<Ref<IHittable>> _hitThisStroke;
};

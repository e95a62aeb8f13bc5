/*
 * Sets off grenades and rockets. Both leave the search for colliders and the order of the passes
 * to Blast::Detonate, and hand it a callback that decides what a push does. For a grenade, a throw
 * starts the fuse, and its end raises OnExplode, to which ExplosionDamageAbility answers with the
 * blast. A rocket explodes on contact or when its lifetime ends, and hasExploded lets only the
 * first of these through.
 */
#include "game/items/weapons/explosives.h"

#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/pool.h"
#include "game/core/audio_manager.h"
#include "game/core/jxw_caches.h"
#include "game/items/item_base.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_manager.h"

void Blast::Describe(Fields& fields) {
    fields.Add("explosionRadius", explosionRadius);
    fields.Require("hitLayer", hitLayer);
    fields.Add("puppetMasterForce", puppetMasterForce);
    fields.Add("unpinOnHit", unpinOnHit);
}

Routine Blast::Detonate(Vec3 center, Push push) const {
    bool knockedSomebody = false;
    for (Collider* collider : InReach(center)) {
        // A target that cannot be hit at the moment is treated like a thing and pushed at once.
        if (auto* target = collider->FindInParents<IHittable>(); target && target->CanBeHit()) {
            target->OnHit();
            knockedSomebody = true;
        } else {
            push(*collider, center);
        }
    }
    if (!knockedSomebody) co_return;
    co_await NextPhysicsStep{};
    // Searches again instead of reusing the first list, since the step may have changed what is in
    // reach.
    for (Collider* collider : InReach(center)) push(*collider, center);
}

bool Blast::PushMuscle(Collider& collider, Vec3 center) const {
    Muscle* muscle = collider.Body() ? JXWCaches::GetBroadcaster(*collider.Body()) : nullptr;
    if (!muscle) return false;
    // The push points away from the centre. For a limb at (3, 0, 4) from it, the direction is
    // (0.6, 0, 0.8), which a force of 15 turns into (9, 0, 12).
    muscle->Hit(unpinOnHit, Normalized(collider.Position() - center) * puppetMasterForce,
                collider.ClosestPoint(center));
    return true;
}

std::vector<Ref<Collider>> Blast::InReach(Vec3 center) const {
    // A person is a dozen colliders.
    constexpr size_t kMostColliders = 512;
    // The buffer bounds one search. At twelve colliders each, 512 has room for 42 people.
    std::array<Collider*, kMostColliders> buffer;
    const std::span<Collider*> found = Physics::Overlap(
        buffer, Solid::Sphere(center, explosionRadius), hitLayer, Triggers::Ignore);
    return {found.begin(), found.end()};
}

void ExplodeAfterThrowAbility::Describe(Fields& fields) {
    fields.Add("fuseTime", fuseTime);
    fields.Add("explosionVFXPrefab", explosionVFXPrefab);
    fields.Add("fuseSFX", fuseSFX, NameKind::Sound);
    fields.Add("explosionSFX", explosionSFX, NameKind::Sound);
}

void ExplodeAfterThrowAbility::OnItemThrown(Vec3) {
    // A second throw starts the full fuse time again instead of leaving two timers running.
    fuse.Kill();
    if (!fuseSFX.empty()) AudioManager::Ins().PlaySFX(fuseSFX);
    fuse = Tween::Delay(WhileEnabled(), fuseTime, [this] { Explode(); });
}

void ExplodeAfterThrowAbility::Explode() {
    if (explosionVFXPrefab) Pool::Rent(*explosionVFXPrefab, Position(), kNoRotation);
    if (!explosionSFX.empty()) AudioManager::Ins().PlaySFX(explosionSFX);
    // Has to come before the return to the pool, because the listener reads the position for the
    // blast's centre here.
    OnExplode();
    ReturnToPool();
}

void ExplodeAfterThrowAbility::ReturnToPool() {
    ProximityGuidanceSystem* guidance = ProximityGuidanceSystem::InsIfAny();
    const ItemBase* item = Find<ItemBase>();
    // Worked out while the grenade is still out, since its return may change what the guidance is
    // locked on.
    const bool isNeeded = guidance && item && guidance->LockedHighlightItem() == item;
    // First, or the arrow would settle on this one again.
    Pool::ReturnOrDeactivate(GetObject());
    if (!isNeeded) return;
    // The new quest item has to exist before the refresh, so that the guidance can choose it.
    QuestManager::Ins().RespawnQuestItem();
    guidance->ForceRefreshTarget();
}

void ExplosionDamageAbility::Describe(Fields& fields) {
    fields.AddOrFind("explodeAbility", explodeAbility);
    blast.Describe(fields);
    fields.Add("damage", damage);
}

void ExplosionDamageAbility::OnCreate() {
    explodeAbility->OnExplode.Subscribe(this, &ExplosionDamageAbility::Explode);
}

void ExplosionDamageAbility::Explode() {
    // A task, since the grenade is back in the pool before the second pass.
    StartTask(blast.Detonate(Position(), [this](Collider& collider, Vec3 center) {
        if (auto* target = collider.Find<IDamageable>()) target->TakeDamage(damage);
        blast.PushMuscle(collider, center);
    }));
}

void RocketBullet::Describe(Fields& fields) {
    fields.AddOrFind("body", body);
    blast.Describe(fields);
    fields.Add("explosionForce", explosionForce);
    fields.Add("animalRagdollForce", animalRagdollForce);
    fields.Add("explosionVFXPrefab", explosionVFXPrefab);
    fields.Add("lifetime", lifetime);
}

void RocketBullet::OnEnable() {
    // Pooled rockets are used again, so the flag from the last explosion has to be cleared at each
    // start.
    hasExploded = false;
    body->EditSettings().useGravity = false;
    body->SetRotationFrozen(true);
    Tween::Delay(WhileEnabled(), lifetime, [this] { StartRoutine(Explode()); });
}

void RocketBullet::OnCollisionEnter(const Collision& collision) {
    // Rockets that touch each other fly on.
    if (!collision.OtherObject().Find<RocketBullet>()) StartRoutine(Explode());
}

Routine RocketBullet::Explode() {
    // Sets the flag and reads its old value in one go, so a second contact, or the lifetime ending
    // during the wait below, leaves here.
    if (std::exchange(hasExploded, true)) co_return;
    if (explosionVFXPrefab) Pool::Rent(*explosionVFXPrefab, Position(), kNoRotation);
    AudioManager::Ins().PlaySFX("Explosion"_sound);
    // Awaited, so that the rocket is pooled only after the second pass, which still calls its
    // Push.
    co_await blast.Detonate(Position(),
                            [this](Collider& collider, Vec3 center) { Push(collider, center); });
    Pool::ReturnOrDeactivate(GetObject());
}

// Tries the most specific reaction first: an animal that can react, then a ragdoll's muscle, then
// a plain body that is not kinematic. Each collider gets at most one of them, and one without a
// body gets none.
void RocketBullet::Push(Collider& collider, Vec3 center) const {
    constexpr float kLift = 0.5f;
    RigidBody* struck = collider.Body();
    if (!struck) return;

    auto* animal = struck->FindInParents<IMeleeRagdollReactable>();
    if (animal && animal->CanReactToMelee()) {
        animal->OnMeleeRagdollHit(Normalized(collider.Position() - center) * animalRagdollForce,
                                  collider.ClosestPoint(center));
    } else if (!blast.PushMuscle(collider, center) && !struck->IsKinematic()) {
        struck->AddExplosionImpulse(explosionForce, center, blast.Radius(), kLift);
    }
}

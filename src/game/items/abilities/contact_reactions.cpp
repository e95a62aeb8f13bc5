/*
 * Reactions of an item to a collision, each a separate receiver of the same contact. They filter
 * by throw, impact force or layer, and three of them set a flag that blocks further contacts until
 * the next enabling. The projectile ability keeps no such flag and reports each thrown hit. The
 * one that removes the item waits until the other receivers have had their turn.
 */
#include "game/items/abilities/contact_reactions.h"

#include "engine/physics/collision.h"
#include "engine/scene/pool.h"
#include "game/core/audio_manager.h"
#include "game/core/combat_contracts.h"

void DestructOnCollisionAbility::Describe(Fields& fields) {
    fields.Add("breakForceThreshold", breakForceThreshold);
    fields.Add("destructiblePrefab", destructiblePrefab);
    fields.Add("disableOnBreak", disableOnBreak);
    fields.Add("explosionVFX", explosionVFX);
    fields.Add("requireThrown", requireThrown);
}

void DestructOnCollisionAbility::OnItemCollision(const Collision& collision, bool isThrown, bool) {
    constexpr float kEffectLift = 0.15f;
    if (isBroken || (requireThrown && !isThrown)) return;
    // The flag is still unset here, so a weak hit uses nothing up and a later, harder one can
    // still break the item. A force equal to the threshold is enough.
    if (collision.ImpactForce() < breakForceThreshold) return;
    if (explosionVFX) Pool::Rent(*explosionVFX, Position() + kUp * kEffectLift, kNoRotation);
    if (destructiblePrefab) Pool::Rent(*destructiblePrefab, Position(), Rotation());
    SetBroken(true);
}

void DestructOnCollisionAbility::SetBroken(bool broken) {
    // Breaking and enabling both go through here, so the flag and the visibility of the intact
    // part change together.
    isBroken = broken;
    if (disableOnBreak) disableOnBreak->SetActive(!broken);
}

void ReturnPoolOnCollisionAbility::Describe(Fields& fields) {
    fields.Add("forceThreshold", forceThreshold);
    fields.Add("requireThrown", requireThrown);
    fields.Add("splashVFX", splashVFX);
    fields.Add("sfxName", sfxName, NameKind::Sound);
}

void ReturnPoolOnCollisionAbility::OnEnable() {
    isTriggered = false;
    // Drops the callback of the previous user, which would otherwise be called for an item that
    // has since been rented anew.
    OnReturnedToPool = nullptr;
}

void ReturnPoolOnCollisionAbility::OnItemCollision(const Collision& collision, bool isThrown,
                                                   bool) {
    if (isTriggered || (requireThrown && !isThrown)) return;
    if (collision.ImpactForce() < forceThreshold) return;
    // Set before the delayed leave, so further contacts in the meantime neither splash again nor
    // schedule a second return.
    isTriggered = true;
    if (splashVFX) Pool::Rent(*splashVFX, collision.point, LookRotation(collision.normal));
    if (!sfxName.empty()) AudioManager::Ins().PlaySFX(sfxName);
    // Not at once: the other receivers of this contact still need the item.
    Tween::Delay(WhileRented(), 0, [this] { Leave(); }).OnRealTime();
}

void ReturnPoolOnCollisionAbility::Leave() {
    // Emptied before the call, so it runs at most once for each time it is set.
    if (const auto callback = std::exchange(OnReturnedToPool, nullptr)) callback();
    Pool::ReturnOrDeactivate(GetObject());
}

void GroundDampOnCollisionAbility::Describe(Fields& fields) {
    fields.Add("velocityDamp", velocityDamp);
    fields.Add("groundDrag", groundDrag);
    fields.Add("groundAngularDrag", groundAngularDrag);
    fields.Add("groundLayer", groundLayer);
}

void GroundDampOnCollisionAbility::OnItemCollision(const Collision& collision, bool, bool) {
    if (isDamped || !groundLayer.Has(collision.OtherObject().GetLayer())) return;
    RigidBody* body = Find<RigidBody>();
    // Leaves before the flag is set, so a body that is kinematic now can still be damped at a
    // later contact.
    if (!body || body->IsKinematic()) return;
    isDamped = true;
    // Keeps only a fraction of the motion: with velocityDamp 0.15, a speed of 10 falls to 1.5 at
    // once, and the raised damping then slows the rest.
    body->SetVelocity(body->Velocity() * velocityDamp);
    body->SetAngularVelocity(body->AngularVelocity() * velocityDamp);
    body->EditSettings().linearDamping = groundDrag;
    body->EditSettings().angularDamping = groundAngularDrag;
}

void ProjectileHitTargetAbility::OnItemCollision(const Collision& collision, bool isThrown, bool) {
    if (!isThrown) return;
    if (auto* target = collision.collider.FindInParents<IProjectileHitReceiver>()) {
        target->OnProjectileHit(collision.point, collision.normal, projectileTag);
    }
}

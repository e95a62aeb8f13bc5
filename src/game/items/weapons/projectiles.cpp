/*
 * Decides what the hero's bullets and nails and the enemies' shots do on contact, and when they go
 * back to the pool. Hits on people are reported as quest steps. A hit on a person's walking
 * capsule is passed on to the nearest ragdoll limb, so that the force lands on a muscle. Bullets
 * and enemy shots run timers that end with being disabled, while a nail keeps a single timer that
 * lasts as long as its rental, because it may be switched off along with its carrier.
 */
#include "game/items/weapons/projectiles.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/pool.h"
#include "game/core/audio_manager.h"
#include "game/core/item_id.h"
#include "game/core/jxw_caches.h"
#include "game/core/quest_events.h"
#include "game/core/reference_handler.h"
#include "game/npc/npc_body_part.h"
#include "game/people/police/law_enforcement_body_part.h"
#include "game/people/police/security_brain.h"
#include "game/player/knockout_manager.h"

namespace {

constexpr float kSecondsInALimb = 2;

// Null for a collider without a body as well as for a body that has no muscle.
Muscle* MuscleOf(const Collider& collider) {
    return collider.Body() ? JXWCaches::GetBroadcaster(*collider.Body()) : nullptr;
}

void ShowImpact(const std::vector<Asset<Template>>& effects, const Collision& collision) {
    if (effects.empty()) return;
    Pool::Rent(*Random::Pick(effects), collision.point, LookRotation(collision.normal));
}

void ReportLimbHit(const Object& struck, std::string_view itemId) {
    if (struck.Find<NPCBodyPart>()) {
        QuestEvents::OnStepByTypeCompleted(QuestConditionType::ShootVisitor, itemId);
    } else if (struck.Find<LawEnforcementBodyPart>()) {
        QuestEvents::OnStepByTypeCompleted(QuestConditionType::ShootSecurity, itemId);
    }
}

/// Reports a hit on the capsule that a person walks in, and answers the limb that takes it.
Collider* ReportCapsuleHit(const Collision& collision, std::string_view itemId) {
    NPCBody* person = collision.OtherObject().FindInParents<NPCBody>();
    if (!person) return nullptr;
    // The brain tells guards from visitors. A person without one counts as a visitor, since
    // casting null gives null.
    const bool isGuard = dynamic_cast<SecurityBrain*>(person->Brain()) != nullptr;
    QuestEvents::OnStepByTypeCompleted(
        isGuard ? QuestConditionType::ShootSecurity : QuestConditionType::ShootVisitor, itemId);

    const std::span<const Ref<Collider>> limbs = person->GetRagdollColliders();
    // Squared lengths give the same order without a root: limbs at 0.3 and 0.5 compare as 0.09 and
    // 0.25.
    const auto nearest = std::ranges::min_element(limbs, {}, [&](const Collider* limb) {
        return LengthSquared(limb->Position() - collision.point);
    });
    // A person without ragdoll colliders is still reported, but there is no limb to push.
    return nearest == limbs.end() ? nullptr : nearest->Get();
}

}  // namespace

void PlayerProjectile::IgnoreColliders(std::span<const Ref<Collider>> others) {
    if (std::exchange(ignoreRequested, true)) return;
    // Inactive colliders are included because later calls do nothing, so there is no second chance
    // to add them.
    for (Collider* own : GetObject().FindAllInChildren<Collider>(Inactive::Include)) {
        for (Collider* other : others) {
            if (other) own->Ignore(*other);
        }
    }
}

void Projectile::Describe(Fields& fields) {
    PlayerProjectile::Describe(fields);
    fields.Add("destroyAfter", destroyAfter);
    fields.Add("destroyOnImpact", destroyOnImpact);
    fields.Add("minDestroyTime", minDestroyTime);
    fields.Add("maxDestroyTime", maxDestroyTime);
    fields.Add("concreteImpactPrefabs", concreteImpactPrefabs);
    fields.Add("puppetMasterForce", puppetMasterForce);
    fields.Add("unpinOnHit", unpinOnHit);
}

void Projectile::OnCollisionEnter(const Collision& collision) {
    const Object& struck = collision.OtherObject();
    // Drops contacts that arrive after the return to the pool, and lets pellets of one shot touch
    // each other.
    if (!IsActiveAndEnabled() || struck.Find<Projectile>()) return;
    ReportLimbHit(struck, ItemID::Gun);

    // A limb is recognised by its muscle and takes the hit itself. Only then is the capsule tried,
    // for which a limb has to be found first.
    if (MuscleOf(collision.collider)) {
        HitLimb(collision.collider, collision.point);
    } else if (struck.HasTag("NPC")) {
        if (Collider* limb = ReportCapsuleHit(collision, sourceItemId)) {
            HitLimb(*limb, collision.point);
        }
    } else if (struck.HasTag("Wall") || struck.HasTag("Ground") || struck.HasTag("Tree")) {
        ShowImpact(concreteImpactPrefabs, collision);
    } else if (!destroyOnImpact) {
        // Leaves without pooling, so the bullet stays for another 0.5 to 2 seconds by default. The
        // timer from OnEnable still runs, and whichever ends first returns it.
        return ReturnAfter(Random::Range(minDestroyTime, maxDestroyTime));
    }
    Pool::ReturnOrDeactivate(GetObject());
}

void Projectile::HitLimb(Collider& limb, Vec3 point) const {
    Muscle* muscle = MuscleOf(limb);
    if (!muscle) return;
    muscle->Hit(unpinOnHit, Normalized(point - Position()) * puppetMasterForce, point);
    if (NPCBrain* brain = JXWCaches::GetNPCBrain(limb)) brain->OnHit();
}

void Projectile::ReturnAfter(float seconds) {
    Tween::Delay(WhileEnabled(), seconds, [this] { Pool::ReturnOrDeactivate(GetObject()); });
}

void NailGunProjectile::Describe(Fields& fields) {
    PlayerProjectile::Describe(fields);
    fields.AddOrFind("projCollider", projCollider);
    fields.AddOrFind("body", body);
    fields.Add("unpinOnHit", unpinOnHit);
    fields.Add("puppetMasterForce", puppetMasterForce);
    fields.Add("hitVFX", hitVFX);
    fields.Add("destroyAfter", destroyAfter);
}

void NailGunProjectile::OnCreate() {
    for (Collider* door : ReferenceHandler::Ins().FakeDoorColliders) {
        if (door) projCollider->Ignore(*door);
    }
}

void NailGunProjectile::OnEnable() {
    // A stuck nail is switched off and on with whatever carries it.
    if (isStuck) return;
    // Continuous detection keeps a fast nail from passing through thin things between two physics
    // steps.
    body->SetContinuous(true);
    ReturnAfter(destroyAfter, Clock::Game);
}

// Undoes StickIn. It has to run before the nail is pooled, or OnEnable would take the next rental
// for a stuck nail and start no timer.
void NailGunProjectile::Reset() {
    GetObject().SetParent(nullptr);
    isStuck = false;
    body->SetKinematic(false);
    body->SetContinuous(false);
}

void NailGunProjectile::OnCollisionEnter(const Collision& collision) {
    if (isStuck) return;
    Object& struck = collision.OtherObject();
    if (struck.HasTag("NPC")) return HitCapsule(collision);
    ReportLimbHit(struck, sourceItemId);

    const bool isLimb = struck.GetLayer() == Layer::Named("Ragdoll");
    // Something without a body gets no carrier, and the nail just stays in place. In a limb it
    // lasts 2 seconds, elsewhere destroyAfter.
    StickIn(collision.body ? &struck : nullptr, isLimb ? kSecondsInALimb : destroyAfter);
    AudioManager::Ins().PlaySFX(struck.HasTag("Metal") ? "MetalHit"_sound : "NormalHit"_sound);
    if (Muscle* muscle = MuscleOf(collision.collider)) {
        HitMuscle(*muscle, struck.Position() - Position(), collision.point);
    }
}

void NailGunProjectile::HitCapsule(const Collision& collision) {
    const Collider* limb = ReportCapsuleHit(collision, sourceItemId);
    if (!limb) return;
    // Moved to the contact point before it is attached, since it follows the limb from wherever it
    // is then.
    GetObject().SetPosition(collision.point);
    StickIn(limb->Body() ? &limb->GetObject() : nullptr, kSecondsInALimb);
    if (Muscle* muscle = MuscleOf(*limb)) {
        HitMuscle(*muscle, limb->Position() - collision.point, collision.point);
    }
    AudioManager::Ins().PlaySFX("NormalHit"_sound);
}

void NailGunProjectile::StickIn(Object* carrier, float seconds) {
    isStuck = true;
    // A kinematic body is no longer moved by forces, so the nail stays where it stuck or follows
    // its carrier.
    body->SetKinematic(true);
    body->SetContinuous(false);
    if (carrier) GetObject().SetParent(carrier);
    ReturnAfter(seconds, Clock::Real);
}

void NailGunProjectile::HitMuscle(Muscle& muscle, Vec3 direction, Vec3 point) const {
    muscle.Hit(unpinOnHit, Normalized(direction) * puppetMasterForce, point);
    if (hitVFX) Pool::Rent(*hitVFX, point, kNoRotation);
}

void NailGunProjectile::ReturnAfter(float seconds, Clock clock) {
    // Replaces the running timer. A nail that hits a limb after 4 of its 10 seconds loses the
    // other 6 and gets 2 new ones.
    pendingReturn.Kill();
    pendingReturn = Tween::Delay(WhileRented(), seconds, [this] {
                        // Detaches the nail first, so that it does not go back to the pool as a
                        // child of its carrier.
                        Reset();
                        Pool::ReturnOrDeactivate(GetObject());
                    }).WithClock(clock);
}

void ProjectileEnemy::Describe(Fields& fields) {
    fields.Add("destroyAfter", destroyAfter);
    fields.Add("destroyOnImpact", destroyOnImpact);
    fields.Add("bloodImpactPrefabs", bloodImpactPrefabs);
    fields.Add("environmentImpactPrefabs", environmentImpactPrefabs);
}

void ProjectileEnemy::OnEnable() {
    Tween::Delay(WhileEnabled(), destroyAfter, [this] { Pool::ReturnOrDeactivate(GetObject()); });
}

void ProjectileEnemy::OnCollisionEnter(const Collision& collision) {
    const Object& struck = collision.OtherObject();
    if (!IsActiveAndEnabled() || struck.HasTag("Projectile")) return;

    if (struck.HasTag("Player")) {
        // A hero who cannot be attacked takes no hit and shows no blood, but the shot is still
        // used up.
        if (auto* hero = struck.Find<KnockoutManager>(); hero && hero->CanAttack()) {
            hero->TakeHit();
            ShowImpact(bloodImpactPrefabs, collision);
        }
    } else if (auto* standIn = struck.FindInParents<IFallbackTargetHittable>()) {
        standIn->OnFallbackTargetHit();
        ShowImpact(bloodImpactPrefabs, collision);
    } else {
        ShowImpact(environmentImpactPrefabs, collision);
        // Only here can a shot survive its contact. It then flies on until the timer from OnEnable
        // returns it.
        if (!destroyOnImpact) return;
    }
    Pool::ReturnOrDeactivate(GetObject());
}

void ImpactScript::Describe(Fields& fields) {
    fields.Add("despawnTimer", despawnTimer);
    fields.Add("impactSounds", impactSounds);
    fields.AddOrFind("audioSource", audioSource);
}

void ImpactScript::OnEnable() {
    // Without sounds of its own, it plays whatever clip the source already has.
    if (!impactSounds.empty()) audioSource->clip = Random::Pick(impactSounds);
    audioSource->Play();
    Tween::Delay(WhileEnabled(), despawnTimer, [this] { Pool::ReturnOrDeactivate(GetObject()); });
}

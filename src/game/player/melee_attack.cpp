/*
 * Carries out a melee stroke within one call: a sphere is swept ahead, and what it meets goes to
 * the first reaction that fits, with a plain push on the physics body as the last resort. Two
 * pieces of state belong to a single stroke and are set afresh by Activate: _isHitted lets just
 * one body report to the quests, and _hitThisStroke keeps a person from being hit once for each
 * limb. Sweep relies on Activate having checked attackOrigin.
 */
#include "game/player/melee_attack.h"

#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/pool.h"
#include "game/core/audio_manager.h"
#include "game/core/haptic_feedback_manager.h"
#include "game/core/jxw_caches.h"
#include "game/core/quest_events.h"
#include "game/core/reference_handler.h"
#include "game/items/item_base.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_body_part.h"
#include "game/people/police/law_enforcement_body_part.h"
#include "game/people/police/security_brain.h"
#include "game/player/jxw_character_animation.h"
#include "game/player/jxw_character_controller.h"
#include "game/player/player_interaction.h"
#include "game/quests/givers/old_chicken_controller.h"

void MeleeAttack::Describe(Fields& fields) {
    fields.Add("animator", animator);
    fields.Add("attackOrigin", attackOrigin);
    fields.Add("attackRange", attackRange);
    fields.Add("attackCooldown", attackCooldown);
    fields.Require("hitLayer", hitLayer);
    fields.Add("damage", damage);
    fields.Add("hitEffectPrefab", hitEffectPrefab);
    fields.Add("playerInteraction", playerInteraction);
    fields.Add("puppetMasterForce", puppetMasterForce);
    fields.Add("unpinOnHit", unpinOnHit);
    fields.Add("animalRagdollForce", animalRagdollForce);
}

void MeleeAttack::Activate() {
    if (!CanActivate()) return;
    _isHitted = true;
    // Stamped before the sweep, so a miss costs the cooldown too: at 0.5, a stroke at 10.0 holds
    // off the next until 10.5.
    _lastAttackTime = Time::Now();
    _hitThisStroke.clear();
    if (animator) animator->CharacterHit();
    if (attackOrigin) Sweep();
}

void MeleeAttack::Sweep() {
    constexpr float kRadius = 0.5f;
    constexpr size_t kMostHits = 64;

    std::array<RayHit, kMostHits> buffer;
    const Object& origin = StrokeOrigin();
    const Ray stroke{origin.Position(), origin.Forward()};
    bool counted = false;
    for (const RayHit& hit :
         Physics::SphereCastAll(buffer, stroke, kRadius, attackRange, hitLayer, Triggers::Ignore)) {
        // The order of these tests matters: the first that fits takes the collider, and ApplyHit,
        // with its push and its quest report, sees only what none of them claimed.
        if (IHittable* target = JXWCaches::GetIHittable(*hit.collider)) {
            if (!target->CanBeHit()) return;
            target->OnHit();
            SpawnHitEffect(hit);
            counted = true;
        } else if (auto* chicken = hit.collider->FindInParents<OldChickenController>()) {
            chicken->OnHitByMelee();
            SpawnHitEffect(hit);
        } else if (auto* animal = hit.collider->FindInParents<IMeleeRagdollReactable>()) {
            // An animal that cannot react now is passed over without a push, and the sweep goes on
            // to what else it met.
            if (!animal->CanReactToMelee()) continue;
            AudioManager::Ins().PlaySFX("Punch"_sound);
            animal->OnMeleeRagdollHit(stroke.direction * animalRagdollForce, hit.point);
            SpawnHitEffect(hit);
            counted = true;
        } else {
            ApplyHit(hit, stroke);
        }
    }
    if (!counted) AudioManager::Ins().PlaySFX("SwingMelee"_sound);
}

const Object& MeleeAttack::StrokeOrigin() const {
    const ReferenceHandler* references = ReferenceHandler::InsIfAny();
    const PlayerInteraction* hub = references ? references->playerInteraction.Get() : nullptr;
    const ItemBase* held = hub ? hub->CurrentItem() : nullptr;
    const MeleeAttack* fists = hub ? hub->Find<MeleeAttack>() : nullptr;
    // Only a weapon that is part of the held item borrows the origin of the fists; the fists
    // themselves fall through to their own. The range and force stay those of this weapon.
    if (held && fists && fists != this && fists->AttackOrigin() &&
        GetObject().IsUnder(held->GetObject())) {
        return *fists->AttackOrigin();
    }
    return *attackOrigin;
}

void MeleeAttack::ApplyHit(const RayHit& hit, const Ray& stroke) {
    RigidBody* body = hit.Body();
    // Scenery without a body leaves _isHitted set, so a body met later in the same stroke can
    // still count.
    if (!body) return;

    const NPCBody* victim = nullptr;
    if (Muscle* muscle = JXWCaches::GetBroadcaster(*body)) {
        victim = HitMuscle(*muscle, hit, stroke);
    } else if (!body->IsKinematic()) {
        // Pushed away from the origin towards the point of contact, so a body off to one side
        // flies outwards, whereas a limb is pushed along the stroke.
        body->AddImpulse(Normalized(hit.point - stroke.origin) * puppetMasterForce);
    }

    // Reads the flag and clears it in one go: of three loose bodies in a stroke, all are pushed,
    // but one report, one punch sound and one effect follow.
    if (!std::exchange(_isHitted, false)) return;
    ReportHit(victim);
    AudioManager::Ins().PlaySFX("Punch"_sound);
    SpawnHitEffect(hit);
}

NPCBody* MeleeAttack::HitMuscle(Muscle& muscle, const RayHit& hit, const Ray& stroke) {
    muscle.Hit(unpinOnHit, stroke.direction * puppetMasterForce, hit.point);
    HapticFeedbackManager::MediumFeedback();

    NPCBody* victim = nullptr;
    if (const NPCBodyPart* part = JXWCaches::GetNPCBodyPart(*hit.collider)) {
        victim = &part->GetNPCBody();
    } else if (const auto* policePart = hit.collider->Find<LawEnforcementBodyPart>()) {
        victim = &policePart->GetNPCBody();
    }
    // A stroke through an arm, the chest and a leg pushes all three, but OnHit runs once for the
    // person they belong to.
    if (victim && victim->CanBeHit() && std::ranges::count(_hitThisStroke, victim) == 0) {
        _hitThisStroke.emplace_back(victim);
        victim->OnHit();
    }
    // Answered even when OnHit was skipped, as the caller still needs to know whose limb it was.
    return victim;
}

void MeleeAttack::ReportHit(const NPCBody* victim) const {
    const PlayerInteraction* scenePlayer = ReferenceHandler::Ins().playerInteraction;
    const PlayerInteraction* holder = playerInteraction ? playerInteraction.Get() : scenePlayer;
    const ItemBase* item = holder ? holder->CurrentItem() : nullptr;
    const auto report = [id = item ? item->ItemID : ""](QuestConditionType condition) {
        QuestEvents::OnStepByTypeCompleted(condition, id);
    };

    report(QuestConditionType::HitSomeone);
    const bool isGuard = victim && dynamic_cast<const SecurityBrain*>(victim->Brain());
    // Reports add up: a guard struck in mid-air gives HitSomeone, HitSecurity and
    // AttackSecurityWhileJumping.
    if (isGuard) report(QuestConditionType::HitSecurity);
    const auto* legs = scenePlayer ? scenePlayer->Find<JXWCharacterController>() : nullptr;
    if (legs && legs->IsAirborne()) {
        report(isGuard ? QuestConditionType::AttackSecurityWhileJumping
                       : QuestConditionType::AttackVisitorWhileJumping);
    }
}

void MeleeAttack::SpawnHitEffect(const RayHit& hit) const {
    constexpr float kEffectSeconds = 2;
    if (!hitEffectPrefab) return;
    const Rental<Object> effect = Pool::Rent(*hitEffectPrefab, hit.point, LookRotation(hit.normal));
    // The effect is rented, so it has to go back to the pool; on real time, it does so after two
    // seconds however fast the game runs.
    Tween::Delay(effect, kEffectSeconds, [effect] { Pool::Return(*effect); }).OnRealTime();
}

/*
 * Turns a thrown item's collision into an effect on the person struck. Each handler drops contacts
 * that do not come from a throw, looks for the muscle, body part or brain behind the collider, and
 * returns if there is none. Two of them also ask for a minimum impact and act on the ragdoll or
 * the voice. The other two start a state on the brain's Reactive layer, unless ReasonToIgnore
 * objects.
 */
#include "game/items/abilities/person_reactions.h"

#include "engine/physics/collision.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/pool.h"
#include "game/core/haptic_feedback_manager.h"
#include "game/core/jxw_caches.h"
#include "game/npc/npc_body_part.h"
#include "game/npc/reaction_states.h"
#include "game/people/visitors/visitor_voice.h"

namespace {

/// Null for a contact that is not with a limb, or is too soft.
Muscle* MuscleStruck(const Collision& collision, float threshold) {
    // The limit is inclusive: at a threshold of 250, an impact of 250 counts and 249 gives null.
    // Testing the force first spares soft contacts the component lookup.
    return collision.ImpactForce() >= threshold ? collision.collider.Find<Muscle>() : nullptr;
}

/// Why this person takes no notice of what is thrown at them; empty if they do.
std::string_view ReasonToIgnore(const NPCBrain& brain) {
    // One reason is enough to refuse; the order only decides which is reported.
    if (brain.IsLawEnforcement()) return "law enforcement";
    if (brain.Fsm().IsLayerActive(StateLayer::Interrupt)) return "Interrupt active";
    if (brain.Fsm().IsLayerActive(StateLayer::Reactive)) return "Reactive active";
    return {};
}

}  // namespace

void AttackPuppetMasterOnCollisionAbility::Describe(Fields& fields) {
    fields.Add("activeForceThreshold", activeForceThreshold);
    fields.Add("puppetMasterForce", puppetMasterForce);
    fields.Add("unpinForce", unpinForce);
    fields.Add("knockOutVFX", knockOutVFX);
}

void AttackPuppetMasterOnCollisionAbility::OnItemCollision(const Collision& collision,
                                                           bool isThrown, bool) {
    Muscle* muscle = isThrown ? MuscleStruck(collision, activeForceThreshold) : nullptr;
    if (!muscle) return;
    // The push runs from the item's position towards the limb, not along the contact normal.
    // Normalizing it makes its strength puppetMasterForce at whatever distance the two centres
    // are.
    const Vec3 limb = collision.collider.Position();
    muscle->Hit(unpinForce, Normalized(limb - Position()) * puppetMasterForce, collision.point);
    // The muscle has been hit by now, so a limb without a known brain still takes the blow.
    if (NPCBrain* brain = JXWCaches::GetNPCBrain(collision.collider)) brain->OnHit();
    if (knockOutVFX) Pool::Rent(*knockOutVFX, limb, kNoRotation);
}

void PlayVisitorVoiceOnCollisionAbility::Describe(Fields& fields) {
    fields.Add("activeForceThreshold", activeForceThreshold);
    fields.Add("clipIndex", clipIndex);
    fields.Add("cooldown", cooldown);
}

void PlayVisitorVoiceOnCollisionAbility::OnItemCollision(const Collision& collision, bool isThrown,
                                                         bool) {
    // The cooldown belongs to the item, not to the visitor: at 1 second, hitting a second visitor
    // 0.4 seconds after the first stays silent.
    if (!isThrown || Time::Now() - lastPlayTime < cooldown) return;
    const Muscle* muscle = MuscleStruck(collision, activeForceThreshold);
    const Ragdoll* ragdoll = muscle ? muscle->GetRagdoll() : nullptr;
    // The search starts at the ragdoll's parent so that it also reaches a voice that sits beside
    // the ragdoll and not under it.
    const Object* person = ragdoll ? ragdoll->GetObject().Parent() : nullptr;
    auto* voice = person ? person->FindInChildren<VisitorVoiceController>() : nullptr;
    if (!voice) return;
    // Set only once a voice is found, so hitting someone without one does not use up the cooldown.
    lastPlayTime = Time::Now();
    voice->PlayVoice(clipIndex);
    HapticFeedbackManager::LightFeedback();
}

// No force is asked for here, so even a light touch from a thrown item hurts.
void NPCPainReactionAbility::OnItemCollision(const Collision& collision, bool isThrown, bool) {
    const NPCBodyPart* part = isThrown ? JXWCaches::GetNPCBodyPart(collision.collider) : nullptr;
    NPCBrain* brain = part ? part->GetNPCBody().Brain() : nullptr;
    if (!brain || !ReasonToIgnore(*brain).empty()) return;

    if (part->PartType() == BodyPartType::Upper) {
        brain->Transition<NPCUpperBodyPainState>(StateLayer::Reactive);
    } else {
        // Height is taken out so that only the side counts. For an NPC facing (0, 0, 1), an offset
        // of (0.1, 1.2, -0.2) flattens to (0.1, 0, -0.2), whose dot product is negative: from
        // behind. Exactly side-on gives 0 and counts as the front.
        const Vec3 toHit = Normalized(Flat(collision.point - brain->Position()));
        const bool hitFromBehind = Dot(toHit, brain->Forward()) < 0;
        brain->Transition<NPCLowerBodyPainState>(StateLayer::Reactive, hitFromBehind);
    }
}

void PoopDirtyAbility::OnItemCollision(const Collision& collision, bool isThrown, bool) {
    if (!isThrown) return;
    const Collider& struck = collision.collider;
    const NPCBodyPart* part = struck.FindInParents<NPCBodyPart>();
    NPCBrain* brain = part ? part->GetNPCBody().Brain() : nullptr;
    // A collider outside the body parts can still belong to a person, so the brain is looked for
    // directly as well.
    if (!brain) brain = struck.FindInParents<NPCBrain>();
    Log::Info("[Poop] collider={} bodyPart={} brain={}", struck.GetObject().Name(),
              part ? "True" : "False", brain ? TypeNameOf(*brain) : "null");
    if (!brain) return;

    if (const std::string_view reason = ReasonToIgnore(*brain); !reason.empty()) {
        Log::Info("[Poop] Skipped: {}", reason);
        return;
    }
    Log::Info("[Poop] Entering PoopDirtyState on {}", brain->GetObject().Name());
    brain->Transition<PoopDirtyState>(StateLayer::Reactive);
}

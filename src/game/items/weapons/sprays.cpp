/*
 * Turns the strikes of three particle sprays into game effects: a quest step for cream on a
 * person, burning targets and fire patches for flames, and a moved object for the pee stream. The
 * handlers filter what was struck by its layer or by the components found on it. The cream and
 * flame handlers remember what they found for a struck object until they are disabled.
 */
#include "game/items/weapons/sprays.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "game/core/quest_events.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_body_part.h"

void CreamParticleCollision::Describe(Fields& fields) {
    fields.Require("ragdollLayerMask", ragdollLayerMask);
    fields.Require("itemID", itemID);
    fields.Add("headOnly", headOnly);
}

void CreamParticleCollision::OnParticleCollision(const ParticleCollision& collision) {
    if (!ragdollLayerMask.Has(collision.other.GetLayer())) return;
    Ref<NPCBodyPart>& part = bodyParts[collision.other];
    // Only a successful search is remembered; an object without a body part is searched again at
    // its next strike.
    if (!part) part = collision.other.FindInParents<NPCBodyPart>();
    if (!part || (headOnly && part->GetObject().Name() != "Head")) return;
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::SprayCreams, itemID);
}

void FlameParticleCollision::Describe(Fields& fields) {
    fields.Add("layerGround", layerGround);
    fields.Add("layerBurn", layerBurn);
    fields.Add("fireFieldPrefab", fireFieldPrefab);
    fields.Add("sphereRadius", sphereRadius);
}

void FlameParticleCollision::OnParticleCollision(const ParticleCollision& collision) {
    // Only the first contact point is used, so one strike leaves at most one patch.
    if (layerGround.Has(collision.other.GetLayer())) Scorch(collision.points.front());
    IBurnable* target = BurnableOf(collision.other);
    if (target && target->CanBurn()) target->OnBurn();
}

void FlameParticleCollision::Scorch(Vec3 ground) const {
    // The ground burns only if something on layerBurn lies within sphereRadius of the point.
    if (fireFieldPrefab && Physics::AnyOverlap(Solid::Sphere(ground, sphereRadius), layerBurn)) {
        Pool::Rent(*fireFieldPrefab, ground, AngleAxis(-90, kRight));
    }
}

IBurnable* FlameParticleCollision::BurnableOf(Object& struck) {
    // The entry is made even when the search finds nothing, so a struck object that cannot burn is
    // not searched again.
    const auto [entry, isNew] = burnables.try_emplace(struck);
    if (isNew) {
        IBurnable* own = struck.Find<IBurnable>();
        const NPCRoot* person = struck.Find<NPCRoot>();
        // The object's own IBurnable comes first, and the body of an NPCRoot stands in only
        // without one. With neither, the entry stays null.
        entry->second = own || !person ? own : &person->Body();
    }
    return entry->second;
}

void PeeParticleCollision::Describe(Fields& fields) {
    fields.Require("layerGround", layerGround);
    fields.Require("fieldTransform", fieldTransform);
}

void PeeParticleCollision::OnParticleCollision(const ParticleCollision& collision) {
    if (!layerGround.Has(collision.other.GetLayer())) return;
    fieldTransform->SetPosition(collision.points.back());
}

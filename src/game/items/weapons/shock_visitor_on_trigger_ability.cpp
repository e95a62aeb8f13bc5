/*
 * Shocks people who enter a trigger while it is switched on. Entry finds the person above the
 * collider, keeps one record per body and counts that body's colliders inside; the first one makes
 * the body limp and starts a routine of random impulses. When the count returns to zero, or the
 * item is switched off, the impulses stop and a delayed release drops the record and ends the
 * shock. Disabling the component skips that delay.
 */
#include "game/items/weapons/shock_visitor_on_trigger_ability.h"

#include "engine/base/random.h"
#include "engine/physics/ragdoll.h"
#include "game/core/quest_events.h"
#include "game/core/reference_handler.h"
#include "game/items/item_base.h"
#include "game/npc/electric_effect.h"
#include "game/npc/npc_body.h"
#include "game/player/player_interaction.h"

namespace {

NPCBody* PersonOf(const Component& part) {
    const NPCRoot* root = part.FindInParents<NPCRoot>();
    return root ? &root->Body() : nullptr;
}

/// The handle by which the hero drags somebody is the one held item that stays on them.
bool IsDragged(const NPCBody& body) {
    const ReferenceHandler* references = ReferenceHandler::InsIfAny();
    const PlayerInteraction* hero = references ? references->playerInteraction.Get() : nullptr;
    // An item that belongs to nobody gives null here, which matches no body.
    return hero && hero->CurrentItem() && PersonOf(*hero->CurrentItem()) == &body;
}

void BeginShock(NPCBody& body) {
    body.OnPlayerInteractionStart();
    body.PuppetMaster().SetAlive(false);
    if (auto* sparks = body.FindInChildren<ElectricEffect>()) sparks->StartEffect();
    QuestEvents::OnStepByType2Completed(QuestConditionType2::ElectricShockVisitor, "");
}

// Somebody still being dragged skips the end of the interaction, and so stays down; the sparks
// stop either way.
void EndShock(NPCBody& body) {
    // This also revives the ragdoll of somebody who was not knocked out.
    if (!IsDragged(body)) body.OnPlayerInteractionEnd();
    if (auto* sparks = body.FindInChildren<ElectricEffect>()) sparks->StopEffect();
}

}  // namespace

void ShockVisitorOnTriggerAbility::Describe(Fields& fields) {
    fields.Add("stunEndDelay", stunEndDelay);
    fields.Add("shockForceMin", shockForceMin);
    fields.Add("shockForceMax", shockForceMax);
    fields.Add("shockInterval", shockInterval);
}

void ShockVisitorOnTriggerAbility::OnToggleOff() {
    isOn = false;
    for (Victim& victim : victims) {
        // A victim with a count of 0 already has a release pending, and letting them slip again
        // would start their delay anew.
        if (victim.collidersInside > 0) LetSlip(victim);
    }
}

void ShockVisitorOnTriggerAbility::OnDisable() {
    isOn = false;
    // The list is emptied before the first shock ends, so whatever EndShock sets off cannot change
    // the list being walked.
    for (const Victim& victim : std::exchange(victims, {})) {
        victim.jolts.Stop();
        victim.release.Kill();
        if (victim.body) EndShock(*victim.body);
    }
}

void ShockVisitorOnTriggerAbility::OnTriggerEnter(Collider& other) {
    NPCBody* body = isOn ? PersonOf(other) : nullptr;
    if (!body) return;
    // Records whose body has gone are swept out here, because the delayed callback in LetSlip does
    // nothing for them.
    std::erase_if(victims, [](const Victim& victim) { return !victim.body; });
    if (!VictimOf(body)) victims.push_back({body});

    // Looked up after the push, since growing the vector can move its records.
    Victim& victim = *VictimOf(body);
    victim.release.Kill();
    // Only the step from 0 to 1 begins a shock: an arm and then a leg make the count 2, but the
    // shock begins once. Somebody who returns during the release delay is at 0 again, so their
    // shock begins afresh.
    if (victim.collidersInside++ > 0) return;
    BeginShock(*body);
    // The signal may have ended the quest that the taser belongs to.
    if (Victim* still = VictimOf(body)) still->jolts = StartRoutine(Jolt(body));
}

void ShockVisitorOnTriggerAbility::OnTriggerExit(Collider& other) {
    Victim* victim = VictimOf(PersonOf(other));
    // Switching off sets the count to 0 while colliders may still be inside. The test for a
    // positive count keeps their later exits from taking it below zero or restarting the release.
    if (victim && victim->collidersInside > 0 && --victim->collidersInside == 0) LetSlip(*victim);
}

ShockVisitorOnTriggerAbility::Victim* ShockVisitorOnTriggerAbility::VictimOf(const NPCBody* body) {
    const auto found =
        std::ranges::find_if(victims, [&](const Victim& victim) { return victim.body == body; });
    // A null body could match a record whose own body has gone, so it is refused.
    return body && found != victims.end() ? &*found : nullptr;
}

Routine ShockVisitorOnTriggerAbility::Jolt(Rental<NPCBody> body) {
    // Tested again after each wait, so the routine ends by itself once the body is gone.
    while (body) {
        for (const Collider* limb : body->GetRagdollColliders()) {
            if (limb->Body()->IsKinematic()) continue;
            const Vec3 direction = Random::InsideUnitSphere();
            // The direction is not normalised: its length is anywhere up to 1. With the default
            // range of 3 to 8, a point halfway out gives an impulse of 1.5 to 4.
            limb->Body()->AddImpulse(direction * Random::Range(shockForceMin, shockForceMax));
        }
        co_await Seconds{shockInterval};
    }
}

void ShockVisitorOnTriggerAbility::LetSlip(Victim& victim) {
    victim.collidersInside = 0;
    victim.jolts.Stop();
    // The callback holds its own copy of the rental, not a reference to the record, which may have
    // moved within the vector by the time the delay ends.
    victim.release = After(stunEndDelay, [this, body = victim.body] {
        if (body) Release(*body);
    });
}

void ShockVisitorOnTriggerAbility::Release(NPCBody& body) {
    std::erase_if(victims, [&](const Victim& victim) { return victim.body == &body; });
    EndShock(body);
}

/*
 * Reports a quest step when a thrown item strikes this collider's object, and gives other code a
 * way from the collider to the body.
 */
#include "game/people/police/law_enforcement_body_part.h"

#include "engine/physics/collision.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/npc/npc_body.h"

void LawEnforcementBodyPart::Describe(Fields& fields) {
    fields.Require("npcBody", npcBody);
}

void LawEnforcementBodyPart::OnCollisionEnter(const Collision& collision) {
    // Looks at the first contact of a frame only, so one throw that touches in several places
    // counts once. The initial -1 matches no frame number.
    if (std::exchange(lastContactFrame, Time::Frame()) == Time::Frame()) return;
    const ItemBase* item = collision.OtherObject().Find<ItemBase>();
    if (item && item->IsThrown())
        QuestEvents::OnStepByTypeCompleted(QuestConditionType::ThrowHitSecurity, item->ItemID);
}

/*
 * Turns a thrown item's collision with one ragdoll part into quest progress. The body, shared by
 * the parts, filters out repeats, and a hit that passes is reported under two condition types.
 */
#include "game/npc/npc_body_part.h"

#include "engine/physics/collision.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/npc/npc_body.h"

void NPCBodyPart::Describe(Fields& fields) {
    fields.Require("npcBody", npcBody);
    fields.Add("bodyPartType", bodyPartType);
}

void NPCBodyPart::OnCollisionEnter(const Collision& collision) {
    // Looks at one contact a frame; the initial -1 lets the first through.
    if (std::exchange(lastContactFrame, Time::Frame()) == Time::Frame()) return;
    const ItemBase* item = collision.OtherObject().Find<ItemBase>();
    if (!item || !item->IsThrown() || !npcBody->IsFirstHitOfThrow(*item)) return;
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::ThrowHitSomeone, item->ItemID);
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::ThrowHitVisitor, item->ItemID);
}

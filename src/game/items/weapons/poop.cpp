/*
 * Sends the object back to the pool after a delay, or sooner when it touches a person's body part.
 */
#include "game/items/weapons/poop.h"

#include "engine/physics/collision.h"
#include "engine/scene/pool.h"
#include "game/core/quest_events.h"
#include "game/npc/npc_body_part.h"

void Poop::OnEnable() {
    Tween::Delay(WhileEnabled(), returnToPoolDelay,
                 [this] { Pool::ReturnOrDeactivate(GetObject()); });
}

void Poop::OnCollisionEnter(const Collision& collision) {
    // Contacts that arrive after the return are not reported again.
    if (!IsActiveAndEnabled() || !collision.OtherObject().Find<NPCBodyPart>()) return;
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::PoopHitNPC, "");
    Pool::ReturnOrDeactivate(GetObject());
}

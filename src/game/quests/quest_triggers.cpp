#include "game/quests/quest_triggers.h"

#include "engine/physics/collider.h"
#include "game/core/item_id.h"
#include "game/core/quest_events.h"
#include "game/player/player_interaction.h"

void DestinationTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) {
        QuestEvents::OnStepByType2Completed(QuestConditionType2::PlayerReach, destinationName);
    }
}

void OnTriggerWater::OnTriggerEnter(Collider& other) {
    if (other.Find<PlayerInteraction>()) {
        QuestEvents::OnStepByTypeCompleted(QuestConditionType::WashHands, ItemID::ButtonWater);
    }
}

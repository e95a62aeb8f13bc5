/*
 * Turns the player's contact with trigger volumes into quest events. The destination keeps a count
 * of player colliders inside it, which lets it report again when a quest or step begins.
 */
#include "game/quests/quest_triggers.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/item_id.h"
#include "game/core/quest_events.h"
#include "game/player/player_interaction.h"

void DestinationTrigger::OnEnable() {
    Listen(QuestEvents::OnStepChanged, &DestinationTrigger::HandleStepBegun);
    Listen(QuestEvents::OnQuestStarted, &DestinationTrigger::HandleStepBegun);
}

void DestinationTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    // Counts colliders, not players: with two inside, one exit leaves 1, which is still present.
    ++playerColliders;
    Report();
}

void DestinationTrigger::OnTriggerExit(Collider& other) {
    // Disabling resets the count, so an exit that comes later must not take it to -1.
    if (other.HasTag("Player")) playerColliders = std::max(playerColliders - 1, 0);
}

void DestinationTrigger::HandleStepBegun(QuestInstance& /*quest*/) {
    // Once the quest flow has finished moving to the step, which may want this place.
    if (playerColliders > 0)
        After(0, [this] {
            // Tested again, as the player may have left since the call was queued.
            if (playerColliders > 0) Report();
        });
}

void DestinationTrigger::Report() const {
    QuestEvents::OnStepByType2Completed(QuestConditionType2::PlayerReach, destinationName);
}

void OnTriggerWater::OnTriggerEnter(Collider& other) {
    if (other.Find<PlayerInteraction>()) {
        QuestEvents::OnStepByTypeCompleted(QuestConditionType::WashHands, ItemID::ButtonWater);
    }
}

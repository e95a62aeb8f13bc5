/*
 * Follows the player in and out of the cage and guides him to the elephant. The door triggers
 * record his side and raise an event, on which the swapper exchanges the two elephants. The guide
 * keeps its own flag from its own trigger volume. Quest events set its errand, and each update
 * turns errand, distance and held item into arrow and outline.
 */
#include "game/quests/givers/elephant_cage.h"

#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "game/core/player_zone.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/player/knockout_manager.h"
#include "game/player/player_interaction.h"
#include "game/quests/arrow.h"
#include "game/quests/givers/giver_steps.h"
#include "game/quests/quest_manager.h"

void CageDoorTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    // The state is set before the event is raised, so a listener that reads it finds the new side.
    const bool isInside = side == DoorSide::Inside;
    PlayerZoneState::SetInsideCage(isInside);
    (isInside ? PlayerZoneEvents::OnPlayerEnterCage : PlayerZoneEvents::OnPlayerExitCage)();
}

void ElephantSwapper::Describe(Fields& fields) {
    fields.Require("insideCageElephant", insideCageElephant);
    fields.Require("outsideCageElephant", outsideCageElephant);
}

// Neither elephant is touched until the first door event, so the scene must start with the right
// one showing.
void ElephantSwapper::OnEnable() {
    Listen(PlayerZoneEvents::OnPlayerEnterCage, &ElephantSwapper::ShowInside);
    Listen(PlayerZoneEvents::OnPlayerExitCage, &ElephantSwapper::ShowOutside);
}

void ElephantSwapper::ShowInside() {
    insideCageElephant->SetActive(true);
    outsideCageElephant->SetActive(false);
}

void ElephantSwapper::ShowOutside() {
    insideCageElephant->SetActive(false);
    outsideCageElephant->SetActive(true);
}

void ElephantGuide::Describe(Fields& fields) {
    fields.Require("outline", outline);
    fields.Require("arrow", arrow);
    fields.Require("playerInteraction", playerInteraction);
    fields.Require("knockout", knockout);
    fields.Require("player", player);
    fields.Add("hideArrowDistance", hideArrowDistance);
    fields.Add("wayOut", wayOut);
}

void ElephantGuide::OnEnable() {
    Listen(QuestEvents::OnQuestStarted, &ElephantGuide::GuideToElephant);
    Listen(QuestEvents::OnStepChanged, &ElephantGuide::GuideToElephant);
    // A quest that started before this was enabled has already raised its event, so it is read
    // directly.
    if (QuestInstance* quest = QuestManager::Ins().CurrentQuest()) GuideToElephant(*quest);
}

// Talking is tested first, so a step with both conditions counts as a talk. Bringing turns nothing
// on here, because that also depends on what the player holds, which OnUpdate checks.
void ElephantGuide::GuideToElephant(QuestInstance& quest) {
    if (quest.currentStep->conditionType.Has(QuestConditionType::TalkToNPC)) {
        errand = Errand::Talk;
        outline->SetEnabled(!isInCage && !GuidesToTheDoor());
    } else if (GiverSteps::IsDelivery(quest.currentStep)) {
        errand = Errand::Bring;
    } else {
        errand = Errand::None;
        HideGuidance();
    }
}

void ElephantGuide::OnUpdate() {
    if (errand == Errand::None) return;
    const bool toTheDoor = GuidesToTheDoor();
    arrow->StandOver(toTheDoor ? wayOut.Get() : nullptr);
    const Vec3 guidedTo = toTheDoor ? wayOut->Position() : outline->Position();
    // Near the goal only the arrow goes, and the outline stays as it was. At the default of 3, a
    // distance of 2.9 hides the arrow and exactly 3 does not.
    if (Distance(Flat(player->Position()), Flat(guidedTo)) < hideArrowDistance) {
        arrow->Hide();
    } else if (IsPlayerExpected()) {
        arrow->Open();
        // Inside the cage the outline must stay off, as OnTriggerEnter left it.
        if (!isInCage && !toTheDoor) outline->SetEnabled(true);
    } else {
        HideGuidance();
    }
}

void ElephantGuide::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    isInCage = true;
    knockout->SetSafeRoom(true);
    outline->SetEnabled(false);
}

void ElephantGuide::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Player")) return;
    isInCage = false;
    knockout->SetSafeRoom(false);
    if (IsPlayerExpected() && !GuidesToTheDoor()) outline->SetEnabled(true);
}

// A talk expects him whatever he carries, a delivery only while a quest item is in his hand. Empty
// hands give null, hence the test before IsQuestItem.
bool ElephantGuide::IsPlayerExpected() const {
    const ItemBase* held = playerInteraction->CurrentItem();
    return errand == Errand::Talk || (errand == Errand::Bring && held && held->IsQuestItem);
}

void ElephantGuide::HideGuidance() {
    outline->SetEnabled(false);
    arrow->Hide();
}

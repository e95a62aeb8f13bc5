/*
 * Switches the old chicken's outline and arrow by the quest step or the item picked up, and starts
 * an epilogue when the player is near. Quest events recompute _conditionActive, and
 * SetIndicatorsVisible applies the result. OnUpdate polls for the two things that also depend on
 * where the player is: guidance through the doorway and the epilogue.
 */
#include "game/quests/givers/old_chicken_quest_interact.h"

#include "engine/render/outline.h"
#include "game/core/player_zone.h"
#include "game/core/quest_events.h"
#include "game/player/player_interaction.h"
#include "game/quests/arrow.h"
#include "game/quests/givers/giver_steps.h"
#include "game/quests/givers/old_chicken_controller.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/quest_manager.h"

void OldChickenQuestInteract::Describe(Fields& fields) {
    fields.Require("outline", outline);
    fields.Require("arrow", arrow);
    fields.Require("questBubble", questBubble);
    fields.Add("targetId", targetId);
    fields.Add("wayIn", wayIn);
    fields.Add("doorway", doorway);
    fields.AddOrFind("controller", controller);
}

void OldChickenQuestInteract::OnEnable() {
    using Self = OldChickenQuestInteract;
    Listen(QuestEvents::OnQuestStarted, &Self::HandleQuestStarted);
    Listen(QuestEvents::OnStepChanged, &Self::HandleStepChanged);
    Listen(PlayerInteraction::OnItemPickedUp, &Self::OnItemPickedUp);
    Listen(PlayerInteraction::OnItemReleased, &Self::OnItemReleased);
    // Step changes made while this was disabled went unheard, so the current quest is applied by
    // hand.
    if (QuestInstance* quest = QuestManager::Ins().CurrentQuest()) HandleStepChanged(*quest);
}

void OldChickenQuestInteract::OnUpdate() {
    // Acts only when the answer flips, so the arrow and doorway aren't set again each frame.
    if (const bool through = GuidesThroughTheDoor(); through != _throughTheDoor) {
        GuideThroughTheDoor(through);
    }
    if (_epilogueStarted || !_playerNearby) return;
    const QuestInstance* quest = QuestManager::Ins().CurrentQuest();
    if (!quest || !quest->isEpilogueTransition) return;
    // Set before the call, or a callback run at once would have its reset overwritten; left unset,
    // the next frame would start the epilogue again.
    _epilogueStarted = true;
    questBubble->ShowEpilogue(quest->currentStep, [this] { OnEpilogueDialogueDone(); });
}

void OldChickenQuestInteract::OnEpilogueDialogueDone() {
    QuestManager::Ins().CompleteEpilogue();
    _epilogueStarted = false;
}

void OldChickenQuestInteract::HandleQuestStarted(QuestInstance& quest) {
    // An epilogue that was cut short never reports its end, and must not block the next.
    _epilogueStarted = false;
    HandleStepChanged(quest);
}

void OldChickenQuestInteract::HandleStepChanged(QuestInstance& quest) {
    _conditionActive =
        quest.isEpilogueTransition || GiverSteps::StartsAt(quest.currentStep, targetId);
    SetIndicatorsVisible(_conditionActive);
}

void OldChickenQuestInteract::OnItemPickedUp(ItemBase& item) {
    // A wanted item lights her up even if the step doesn't start with her; releasing it falls back
    // to _conditionActive.
    SetIndicatorsVisible(_conditionActive ||
                         GiverSteps::WantsQuestItem(QuestManager::Ins().CurrentStep(), item));
}

bool OldChickenQuestInteract::GuidesThroughTheDoor() const {
    return _indicatorsVisible && wayIn && !controller->IsOutside() &&
           !PlayerZoneState::IsInsideCage();
}

void OldChickenQuestInteract::GuideThroughTheDoor(bool through) {
    _throughTheDoor = through;
    arrow->StandOver(through ? wayIn.Get() : nullptr);
    if (doorway) doorway->SetEnabled(through);
}

void OldChickenQuestInteract::SetIndicatorsVisible(bool visible) {
    _indicatorsVisible = visible;
    // Undone here because OnDisable also comes this way, and no later update can then be counted
    // on to clear the doorway.
    if (!visible && _throughTheDoor) GuideThroughTheDoor(false);
    outline->SetEnabled(visible);
    if (visible) {
        arrow->Open();
    } else {
        arrow->Hide();
    }
}

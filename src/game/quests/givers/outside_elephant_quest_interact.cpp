/*
 * Lets the player claim a quest's final step at this elephant, and guides him there with an arrow
 * and an outline. One flag, _canClaim, gates interaction, the highlight and the per-frame
 * guidance. It opens when the bubble has finished a final step's lines or when the claim button is
 * shown, and shuts when a step or quest moves on or the component is disabled. OnInteract then
 * reports the step and opens the quest screen.
 */
#include "game/quests/givers/outside_elephant_quest_interact.h"

#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "game/core/quest_events.h"
#include "game/core/ui_manager.h"
#include "game/quests/arrow.h"
#include "game/quests/givers/outside_elephant_controller.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/quest_manager.h"
#include "game/screens/ui_quest.h"

namespace {

bool IsEndOfCampaign(const QuestStepSO* step) {
    return step && step->description == "text_waitNextUpdate"_term;
}

}  // namespace

void OutsideElephantQuestInteract::Describe(Fields& fields) {
    fields.AddOrFind("controller", controller);
    fields.Require("questBubble", questBubble);
    fields.Require("outline", outline);
    fields.Require("arrow", arrow);
    fields.Add("player", player);
    fields.Add("hideArrowDistance", hideArrowDistance);
    fields.Add("fencedOff", fencedOff);
    fields.Add("wayOut", wayOut);
}

void OutsideElephantQuestInteract::OnEnable() {
    using Self = OutsideElephantQuestInteract;
    Listen(QuestEvents::OnClaimButtonShown, &Self::OnClaimButtonShown);
    Listen(QuestEvents::OnStepChanged, &Self::OnQuestMovedOn);
    Listen(QuestEvents::OnQuestStarted, &Self::OnQuestMovedOn);
    Listen(QuestEvents::OnQuestCompleted, &Self::OnQuestMovedOn);
    Listen(questBubble->OnTextsFinished, &Self::OnBubbleFinished);
    SyncClaimState();
}

void OutsideElephantQuestInteract::OnUpdate() {
    if (!_canClaim || !player) return;
    const bool fenced =
        fencedOff && wayOut && fencedOff->WorldBounds().Contains(player->Position());
    arrow->StandOver(fenced ? wayOut.Get() : nullptr);
    // The fence is weighed before the distance: 2 units from her but inside the bounds he still
    // gets the arrow, while at 2 units outside them it hides, being under the default 3.
    if (!fenced && Distance(player->Position(), Position()) < hideArrowDistance) {
        return arrow->Hide();
    }
    arrow->Open();
    outline->SetEnabled(true);
}

void OutsideElephantQuestInteract::Highlight(bool state, bool) {
    // Switching off is let through even without a claim, so the outline and her gaze can still be
    // cleared once it has shut.
    if (state && !_canClaim) return;
    outline->SetEnabled(state);
    controller->SetLookAtPlayer(state);
}

void OutsideElephantQuestInteract::OnInteract(Object*, bool) {
    if (!_canClaim) return;
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::TalkToNPC, step ? step->targetId : "");
    UIManager::Ins().OpenUI<UIQuest>();
}

// Works the flag out afresh from the current step, so OnEnable can restore what OnDisable shut. An
// inactive bubble counts as not having spoken.
void OutsideElephantQuestInteract::SyncClaimState() {
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    const bool hasSpoken = questBubble->GetObject().IsActive() && !questBubble->IsDisplayingTexts();
    _canClaim = step && step->isFinalStep && !IsEndOfCampaign(step) && hasSpoken;
}

// The bubble drops its typing flag before it raises this event, so SyncClaimState already finds
// the lines finished.
void OutsideElephantQuestInteract::OnBubbleFinished() {
    const QuestInstance* quest = QuestManager::Ins().CurrentQuest();
    if (quest && !quest->IsCompleted()) SyncClaimState();
}

// Skips SyncClaimState's tests for a final step and finished lines; only the campaign's closing
// step is refused.
void OutsideElephantQuestInteract::OnClaimButtonShown() {
    if (!IsEndOfCampaign(QuestManager::Ins().CurrentStep())) _canClaim = true;
}

void OutsideElephantQuestInteract::OnQuestMovedOn() {
    CloseClaim();
    controller->SetLookAtPlayer(false);
}

void OutsideElephantQuestInteract::CloseClaim() {
    _canClaim = false;
    outline->SetEnabled(false);
    arrow->Hide();
}

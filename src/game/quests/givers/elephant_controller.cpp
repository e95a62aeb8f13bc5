/*
 * Joins the elephant's states to her animation, trunk, sleep visuals and the running quest. An
 * item enters through OnItemGiven, which starts the taking state or passes the item to the one
 * already running. That state hands it back to ProcessItem, which judges it against the current
 * step and, after a delay, has it accepted or dropped. The idle and sleep states ask ShouldSleep
 * and ShouldWake on their updates.
 */
#include "game/quests/givers/elephant_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/pool.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/player/player_interaction.h"
#include "game/quests/givers/animal_look_at.h"
#include "game/quests/givers/elephant_cage.h"
#include "game/quests/givers/elephant_decorator.h"
#include "game/quests/givers/elephant_states.h"
#include "game/quests/givers/giver_steps.h"
#include "game/quests/givers/npc_receiver_guide.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/quest_manager.h"

namespace {

/// The elephant goes by the id alone.
bool IsWanted(const QuestStepSO* step, const ItemBase* item) {
    // IsDelivery rejects a null step, so it must come before targetId is read.
    return item && GiverSteps::IsDelivery(step) && item->ItemID == step->targetId;
}

}  // namespace

void ElephantController::Describe(Fields& fields) {
    fields.Require("animator", animator);
    fields.Require("questBubbleInteract", questBubbleInteract);
    fields.Require("trunkTransform", trunkTransform);
    fields.Require("playerInteraction", playerInteraction);
    fields.AddOrFind("animalLookAt", animalLookAt);
    fields.AddOrFind("receiverGuide", receiverGuide);
    fields.Require("sleepVFX", sleepVFX);
    fields.Add("decorator", decorator);
    fields.Require("elephantGuide", elephantGuide);
}

// Before the first frame there is no state, and so nothing is received.
bool ElephantController::CanReceiveItem() const {
    return GetCurrentState() && !stateMachine.CurrentState<ElephantSleepState>();
}

void ElephantController::HighlightReceiver(bool state) {
    receiverGuide->ShowGuide(state);
}

// From idle, a null item starts the taking state in its waiting phase. In any state but these two,
// sleep included, the call does nothing.
void ElephantController::OnItemGiven(ItemBase* item) {
    if (stateMachine.CurrentState<ElephantIdleState>()) {
        stateMachine.ChangeState<ElephantTakeItemState>(*this, item);
    } else if (auto* taking = stateMachine.CurrentState<ElephantTakeItemState>()) {
        taking->ReceiveItem(item);
    }
}

void ElephantController::ReturnToIdle() {
    stateMachine.ChangeState<ElephantIdleState>(*this);
}

void ElephantController::StartCooldown() {
    stateMachine.ChangeState<ElephantSleepState>(*this);
}

void ElephantController::EnableItemByID(std::string_view id) {
    if (decorator) decorator->EnableItemByID(id);
}

void ElephantController::SetBubbleVisible(bool visible) {
    questBubbleInteract->SetVisible(visible);
}

void ElephantController::PlayAnimation(NameHash anim) {
    constexpr float kFadeFraction = 0.1f;
    animator->CrossFade(anim, kFadeFraction);
}

void ElephantController::SetSleepVisuals(bool state) {
    sleepVFX->SetActive(state);
    // The aim is faded by its weight rather than disabled, so the neck eases down and up again.
    animalLookAt->SetWeightAim(state ? 0 : 1);
}

bool ElephantController::ShouldSleep(const QuestStepSO& step) const {
    return !GiverSteps::NeedsAttention(&step) && !PlayerHoldsWantedItem(step) &&
           !elephantGuide->IsInCage() && !questBubbleInteract->IsDisplayingTexts();
}

// Not the opposite of ShouldSleep. On a delivery step, a player in the cage without the wanted
// item neither lets her fall asleep nor wakes her; nor does one who holds it outside. Without that
// gap she could flip between the two states.
bool ElephantController::ShouldWake(const QuestStepSO& step) const {
    const bool isWelcome = !GiverSteps::IsDelivery(&step) || PlayerHoldsWantedItem(step);
    return GiverSteps::NeedsAttention(&step) || (elephantGuide->IsInCage() && isWelcome) ||
           questBubbleInteract->IsDisplayingTexts();
}

bool ElephantController::PlayerHoldsWantedItem(const QuestStepSO& step) const {
    return IsWanted(&step, playerInteraction->CurrentItem());
}

void ElephantController::SetTrunkBusy(bool busy) {
    // The trunk needs at least one child, since front() is taken without a test.
    trunkTransform->Children().front()->SetActive(busy);
}

void ElephantController::ResumeLooking() {
    animalLookAt->SetEnabled(true);
}

void ElephantController::ProcessItem(ItemBase& item) {
    constexpr float kReachSeconds = 0.2f, kEatSeconds = 2, kSniffSeconds = 0.3f;
    const Rental<ItemBase> taken = item;
    item.OnInteract(trunkTransform, false);
    // With no grip pose, it would swing about as far from the trunk as the player stood.
    if (item.GetObject().Parent() == trunkTransform) {
        Tween::MoveLocal(taken, item.GetObject(), kZero, kReachSeconds).OnRealTime();
    }

    // The verdict is reached now, against the step of this moment, and is not taken again when the
    // delay ends.
    if (IsWanted(QuestManager::Ins().CurrentStep(), &item)) {
        PlayAnimation("TakeStuff"_state);
        // Looking is switched off so that it does not bend the neck during the eating animation.
        // AcceptItem turns it on again, as does leaving the taking state.
        animalLookAt->SetEnabled(false);
        // The id is captured beside the item because AcceptItem needs it even if the item is null
        // by then.
        AfterReal(kEatSeconds, [this, taken, id = item.ItemID] { AcceptItem(taken, id); });
    } else {
        AfterReal(kSniffSeconds, [this, taken] { DropItem(taken); });
    }
}

// The decoration is shown before the step is reported complete, because the decorator looks it up
// under the running quest, which the report may change. The item is dropped before it goes back to
// the pool, so that it does not return there still held.
void ElephantController::AcceptItem(ItemBase* item, std::string_view id) {
    EnableItemByID(id);
    DropItem(item);
    if (item) Pool::ReturnOrDestroy(item->GetObject());
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::BringToElephant,
                                       QuestManager::Ins().CurrentStep()->targetId);
    ResumeLooking();
}

// The trunk is freed even when the item is gone.
void ElephantController::DropItem(ItemBase* item) {
    if (item) item->OnDrop();
    SetTrunkBusy(false);
}

/*
 * The elephant's three states, which hold the timing and leave the decisions to the controller.
 * Idle and sleep poll it and switch to each other. Taking an item either starts with one or waits
 * with the trunk out, and goes back to idle when its timer runs out.
 */
#include "game/quests/givers/elephant_states.h"

#include "game/items/item_base.h"
#include "game/quests/givers/elephant_controller.h"
#include "game/quests/quest_manager.h"

void ElephantIdleState::OnEnter() {
    brain->PlayAnimation("Idle"_state);
}

void ElephantIdleState::OnUpdate() {
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    // Without a current step she neither falls asleep nor, in the sleep state, wakes.
    if (step && brain->ShouldSleep(*step)) brain->StartCooldown();
}

void ElephantSleepState::OnEnter() {
    brain->SetSleepVisuals(true);
}

void ElephantSleepState::OnUpdate() {
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    if (step && brain->ShouldWake(*step)) brain->ReturnToIdle();
}

void ElephantSleepState::OnExit() {
    brain->SetSleepVisuals(false);
}

ElephantTakeItemState::ElephantTakeItemState(ItemBase* item) : item(item) {}

void ElephantTakeItemState::OnEnter() {
    if (item) {
        currentPhase = PickupPhase::ProcessingItem;
        brain->ProcessItem(*item);
    }
    brain->SetTrunkBusy(true);
}

void ElephantTakeItemState::OnUpdate() {
    const bool isWaiting = currentPhase == PickupPhase::WaitingForItem;
    // The limit follows the phase: 5 while waiting, then 2 from the timer's restart.
    if (Timer() < (isWaiting ? GIVE_HAND_DURATION : ACTION_DURATION)) return;
    if (isWaiting) Log::Info("Elephant waited too long, no item received");
    brain->ReturnToIdle();
}

void ElephantTakeItemState::OnExit() {
    brain->PlayAnimation("Idle"_state);
    brain->ResumeLooking();
    brain->SetTrunkBusy(false);
}

void ElephantTakeItemState::ReceiveItem(ItemBase* receivedItem) {
    // The item is stored at once but the phase changes half a second later, so testing the item is
    // what refuses a second one in between.
    if (item || !receivedItem || currentPhase != PickupPhase::WaitingForItem) return;
    item = receivedItem;
    item->OnInteract(&brain->Trunk(), true);
    // Not the state's own call: an item in the trunk is dealt with even if the wait runs out.
    Tween::Delay(brain, RECEIVE_DELAY, [elephant = brain, taken = item] {
        if (taken) elephant->ProcessItem(*taken);
    }).OnRealTime();
    // An item given at 4.8 is overtaken by the wait's end at 5, before this runs; the call above
    // still processes it.
    AfterReal(RECEIVE_DELAY, [this] {
        currentPhase = PickupPhase::ProcessingItem;
        RestartTimer();
    });
}

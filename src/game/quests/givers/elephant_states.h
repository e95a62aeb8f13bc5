#pragma once

#include "engine/scene/component.h"
#include "game/npc/npc_state.h"

class ElephantController;
class ItemBase;

// The tests for falling asleep and for waking leave a gap, in which the elephant stays as it is.

class ElephantIdleState final : public NPCState<ElephantController> {
    void OnEnter() override;
    void OnUpdate() override;
};

class ElephantSleepState final : public NPCState<ElephantController> {
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Deals with one item, or waits a while for one.
class ElephantTakeItemState final : public NPCState<ElephantController> {
public:
    explicit ElephantTakeItemState(ItemBase* item);
    /// Ignored unless it is waiting.
    void ReceiveItem(ItemBase* receivedItem);

private:
    enum class PickupPhase { WaitingForItem, ProcessingItem };

    static constexpr float GIVE_HAND_DURATION = 5;
    static constexpr float ACTION_DURATION = 2;
    static constexpr float RECEIVE_DELAY = 0.5f;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    Rental<ItemBase> item;
    PickupPhase currentPhase = PickupPhase::WaitingForItem;
};

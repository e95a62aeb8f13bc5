#pragma once

#include "engine/animation/name_hash.h"
#include "game/core/npc_contracts.h"
#include "game/quests/givers/npc_controller_base.h"

class AnimalLookAt;
class Animator;
class ElephantDecorator;
class ElephantGuide;
class NPCReceiverGuide;
class QuestBubbleInteract;
class QuestStepSO;

/// The elephant in the cage. While awake it takes anything: it eats what the quest asks for, and
/// drops the rest.
class ElephantController final : public NPCControllerBase, public INPCReceiver {
public:
    void Describe(Fields& fields) override;

    bool CanReceiveItem() const override;
    bool WantsItem(const ItemBase&) const override { return true; }
    void ReceiveItem(ItemBase& item) override { OnItemGiven(&item); }
    void HighlightReceiver(bool state) override;
    /// Without an item, it holds out its trunk for one.
    void OnItemGiven(ItemBase* item);

    void ReturnToIdle();
    void StartCooldown();
    void GiveReward() { StartCooldown(); }
    void EnableItemByID(std::string_view id);
    void SetBubbleVisible(bool visible);

    // For its states.
    void PlayAnimation(NameHash anim);
    void SetSleepVisuals(bool state);
    bool ShouldSleep(const QuestStepSO& step) const;
    bool ShouldWake(const QuestStepSO& step) const;
    Object& Trunk() const { return *trunkTransform; }
    /// Shows the trunk's first child.
    void SetTrunkBusy(bool busy);
    /// Holds the item, and then eats or drops it on real time, whatever its state is by then.
    void ProcessItem(ItemBase& item);
    void ResumeLooking();

private:
    void InitializeStateMachine() override { ReturnToIdle(); }
    bool PlayerHoldsWantedItem(const QuestStepSO& step) const;
    void AcceptItem(ItemBase* item, std::string_view id);
    void DropItem(ItemBase* item);

    Ref<Animator> animator;
    Ref<QuestBubbleInteract> questBubbleInteract;
    Ref<Object> trunkTransform;
    Ref<PlayerInteraction> playerInteraction;
    Ref<AnimalLookAt> animalLookAt;
    Ref<NPCReceiverGuide> receiverGuide;
    Ref<Object> sleepVFX;
    Ref<ElephantDecorator> decorator;
    Ref<ElephantGuide> elephantGuide;
};

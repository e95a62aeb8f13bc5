/*
 * Answers whether a creature can take an item by passing each question on to its receiver, and
 * shows or hides a hint beside it. The answers don't touch the hint: callers switch it, and
 * disabling the component hides it.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/core/npc_contracts.h"

/// The hint beside a creature that would take what the player holds.
class NPCReceiverGuide final : public Component, public INPCReceiverGuide {
public:
    void Describe(Fields& fields) override;

    bool CanReceiveItem() const override { return npcReceiver->CanReceiveItem(); }
    bool WantsItem(const ItemBase& item) const override { return npcReceiver->WantsItem(item); }
    Object* GetItemReceiveTransform() const override { return itemReceiveTransform; }
    void ShowGuide(bool show) override;

private:
    void OnDisable() override { ShowGuide(false); }

    Ref<Object> guideVisual;  ///< Authored inactive.
    Ref<Object> itemReceiveTransform;
    Ref<INPCReceiver> npcReceiver;
    bool isGuideActive = false;
};

#pragma once

#include "engine/scene/component.h"
#include "game/core/item_contracts.h"

class Image;
class ItemBase;
class PlayerInteraction;
class QuestRewardSO;

/// Puts an item into the hero's paw for a rewarded ad, and then cools down, also while disabled.
class AdRewardDispenserAbility final : public Component, public IInteractReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemInteract() override;
    bool ZoneAllowsInteract() const;

private:
    void OnEnable() override;

    bool IsReady() const { return !_isCooldownActive && ZoneAllowsInteract(); }
    void RefreshInteractable();
    void GrantReward();
    void HandOverItem() const;
    void RunCooldown();
    void SetCoolingDown(bool coolingDown);

    /// Shows what is on offer; the item appears at its pose.
    Ref<Object> itemSocketPreview;
    Ref<Image> fillCoolDown;
    Ref<Object> canvasCoolDown;
    Asset<QuestRewardSO> questReward;
    float cooldownDuration = 60;
    bool canInteractOutside = false;
    /// The scene's, if it is left out.
    Ref<PlayerInteraction> playerInteraction;

    Ref<ItemBase> _item;
    Tween _cooldownTween;
    double _cooldownStartTime = 0;
    bool _isCooldownActive = false;
};

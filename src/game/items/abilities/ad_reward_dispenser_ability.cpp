/*
 * Hands the player a reward item through a rewarded ad, then closes itself for a cooldown. An
 * interaction leads to ManagerAds, whose callback runs GrantReward, and that hands over the item
 * and starts RunCooldown. The cooldown is stored as a start time and not as a countdown, so it can
 * be picked up again after the object has been disabled. SetCoolingDown brings the visible parts
 * into line at both ends of it.
 */
#include "game/items/abilities/ad_reward_dispenser_ability.h"

#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "game/core/player_zone.h"
#include "game/core/quest_data.h"
#include "game/core/reference_handler.h"
#include "game/items/item_base.h"
#include "game/monetization/manager_ads.h"
#include "game/player/player_interaction.h"

void AdRewardDispenserAbility::Describe(Fields& fields) {
    fields.Add("itemSocketPreview", itemSocketPreview);
    fields.Add("fillCoolDown", fillCoolDown);
    fields.Add("canvasCoolDown", canvasCoolDown);
    fields.Add("questReward", questReward);
    fields.Add("cooldownDuration", cooldownDuration);
    fields.Add("canInteractOutside", canInteractOutside);
    fields.Add("playerInteraction", playerInteraction);
    fields.AddOrFind("_item", _item);
}

void AdRewardDispenserAbility::OnEnable() {
    // Crossing the cage's edge can change the answer of ZoneAllowsInteract, so the item is
    // refreshed both ways.
    Listen(PlayerZoneEvents::OnPlayerEnterCage, &AdRewardDispenserAbility::RefreshInteractable);
    Listen(PlayerZoneEvents::OnPlayerExitCage, &AdRewardDispenserAbility::RefreshInteractable);
    // A cooldown that ran out while this was disabled is ended by RunCooldown, which refreshes the
    // item as well.
    _isCooldownActive ? RunCooldown() : RefreshInteractable();
}

bool AdRewardDispenserAbility::ZoneAllowsInteract() const {
    return canInteractOutside || PlayerZoneState::IsInsideCage();
}

void AdRewardDispenserAbility::RefreshInteractable() {
    _item->SetInteractable(IsReady());
}

void AdRewardDispenserAbility::OnItemInteract() {
    ManagerAds* ads = ManagerAds::ins();
    if (!IsReady() || !ads) return;
    ads->ShowRewarded(this, [this](bool) { GrantReward(); });
}

void AdRewardDispenserAbility::GrantReward() {
    // Without a prefab or a socket nothing is handed over, but the cooldown starts all the same.
    if (questReward && questReward->itemPrefab && itemSocketPreview) HandOverItem();
    _cooldownStartTime = Time::Now();
    RunCooldown();
}

void AdRewardDispenserAbility::HandOverItem() const {
    ItemBase* reward = Pool::Rent(*questReward->itemPrefab, itemSocketPreview->Position(),
                                  itemSocketPreview->Rotation())
                           .Find<ItemBase>();
    // A player linked on this object goes before the shared one.
    PlayerInteraction* hub =
        playerInteraction ? playerInteraction : ReferenceHandler::Ins().playerInteraction;
    if (!reward || !hub) return;
    // The drop is asked for before the pickup, to free the player's hands for the reward.
    hub->OnDropButton();
    hub->PickupItem(reward);
}

void AdRewardDispenserAbility::RunCooldown() {
    // With a duration of 60 and a start 20 seconds ago, 40 remain.
    const float remaining = cooldownDuration - static_cast<float>(Time::Now() - _cooldownStartTime);
    _cooldownTween.Kill();
    SetCoolingDown(remaining > 0);
    // SetCoolingDown has just set this flag, so nothing left to wait for means no new tween.
    if (!_isCooldownActive) return;

    const auto complete = [this] { SetCoolingDown(false); };
    if (fillCoolDown) {
        // The bar starts at the share that is left, 40 / 60 or about 0.67, and runs evenly down to
        // 0 in the 40 seconds. As some time remains here, the duration is above zero.
        fillCoolDown->SetFillAmount(remaining / cooldownDuration);
        _cooldownTween = fillCoolDown->FillTo(WhileEnabled(), 0, remaining)
                             .WithEase(Ease::Linear)
                             .OnComplete(complete);
    } else {
        // Without a bar to animate, a plain delay ends the cooldown.
        _cooldownTween = Tween::Delay(WhileEnabled(), remaining, complete).OnRealTime();
    }
}

void AdRewardDispenserAbility::SetCoolingDown(bool coolingDown) {
    // The flag is set first, so that it already holds when the item is refreshed below.
    _isCooldownActive = coolingDown;
    if (itemSocketPreview) itemSocketPreview->SetActive(!coolingDown);
    if (canvasCoolDown) canvasCoolDown->SetActive(coolingDown);
    RefreshInteractable();
}

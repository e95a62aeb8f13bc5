/*
 * Shared steps for giving rewards: running a callback through a rewarded ad, and handing over an
 * item that can be carried.
 */
#include "game/screens/rewards.h"

#include "engine/scene/pool.h"
#include "game/core/audio_manager.h"
#include "game/core/quest_data.h"
#include "game/items/item_base.h"
#include "game/monetization/manager_ads.h"
#include "game/quests/quest_socket_manager.h"

namespace {

bool IsPickable(const Template& source) {
    // The ItemBase is looked up on a rented instance, which must go back to the pool whatever the
    // answer.
    Object& sample = Pool::Rent(source);
    const ItemBase* item = sample.Find<ItemBase>();
    const bool pickable = item && item->IsPickable();
    Pool::Return(sample);
    return pickable;
}

}  // namespace

void AfterRewardedAd(Owner owner, std::function<void()> onEarned) {
    // Without a ManagerAds the callback is dropped unrun.
    if (ManagerAds* ads = ManagerAds::ins()) {
        ads->ShowRewarded(owner, [onEarned = std::move(onEarned)](bool) { onEarned(); });
    }
}

bool HandOverIfPickable(const QuestRewardSO* reward) {
    if (!reward || !reward->itemPrefab || !IsPickable(*reward->itemPrefab)) return false;
    QuestSocketManager::Ins().GetRewardItemBySO(reward);
    AudioManager::Ins().PlaySFX("RewardItem"_sound);
    return true;
}

/*
 * Runs a popup that offers one reward beside a medium rectangle ad. Open hides the banner, shows
 * the rectangle and settles currentReward, which the claim later hands to the quest sockets.
 * Closing asks for an interstitial and claiming for a rewarded ad, and both ways out end in
 * Dismiss.
 */
#include "game/monetization/ui_show_ads.h"

#include "engine/base/random.h"
#include "game/core/audio_manager.h"
#include "game/core/popup_animation.h"
#include "game/monetization/ad_display_scheduler.h"
#include "game/monetization/manager_ads.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_socket_manager.h"

void UIShowAds::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields.Require("content", content);
    fields.Require("closeBtn", closeBtn);
    fields.Require("claimBtn", claimBtn);
    fields.Require("icon", icon);
    fields.Add("rewards", rewards);
    fields.Add("questRequireds", questRequireds);
}

void UIShowAds::OnCreate() {
    closeBtn->onClick.Subscribe(this, &UIShowAds::ClosePopup);
    claimBtn->onClick.Subscribe(this, &UIShowAds::ClaimItem);
}

// The quest is matched by pointer against questRequireds. The result is also null when a listed
// quest has no reward, and Open then draws from the list instead.
Asset<QuestRewardSO> UIShowAds::QuestsOwnReward() const {
    const QuestInstance* running = QuestManager::Ins().CurrentQuest();
    if (!running) return nullptr;
    const QuestSO* quest = running->questData;
    const bool listed = std::ranges::count(questRequireds, quest, &Asset<QuestSO>::Get) > 0;
    return listed ? quest->reward : Asset<QuestRewardSO>();
}

void UIShowAds::Open() {
    UICanvas::Open();
    ManagerAds::ins()->ShowMRecAds();
    ManagerAds::ins()->HideBanner();
    PopupAnimationUtility::PopIn(*content);
    BringToFront();

    currentReward = QuestsOwnReward();
    // The draw needs a non-empty list, which HasOffer checks for when the quest gives nothing.
    if (!currentReward) currentReward = Random::Pick(rewards);
    icon->SetSprite(currentReward->icon);
    AudioManager::Ins().PlaySFX("PopupShow"_sound);
}

void UIShowAds::ClosePopup() {
    ManagerAds::ins()->ShowInterstitial();
    Dismiss();
}

void UIShowAds::ClaimItem() {
    ManagerAds::ins()->ShowRewarded(this, [this](bool) {
        QuestSocketManager::Ins().GetRewardItemBySO(currentReward);
        ManagerAds::ins()->ShowBanner();
        Dismiss();
    });
}

void UIShowAds::Dismiss() {
    ManagerAds::ins()->HideMRecAds();
    // The scheduler is optional, so the popup still closes without one.
    if (AdDisplayScheduler::ins()) AdDisplayScheduler::ins()->ScheduleAdDisplay();
    CloseDirectly();
}

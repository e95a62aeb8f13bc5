/*
 * Offers a finished quest's reward, then lets the next quest begin. `Show` notes the pending quest
 * and opens the popup, unless the reward was already claimed. The buttons and a claim made
 * elsewhere then compete for a single turn, and the winner does what its case needs and dismisses
 * the popup. How a claim is recorded, and whether the quests move on, depends on whether the
 * pending quest is still the running one.
 */
#include "game/screens/ui_mission_reward_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/core/popup_animation.h"
#include "game/core/quest_events.h"
#include "game/core/ui_manager.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_socket_manager.h"
#include "game/screens/rewards.h"
#include "game/screens/ui_quest.h"

namespace {

const QuestRewardSO* RewardOf(const QuestSO* quest) {
    return quest ? quest->reward.Get() : nullptr;
}

}  // namespace

void UIMissionRewardPopup::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields.Require("content", content);
    fields.Require("rewardIcon", rewardIcon);
    fields.Require("claimBtn", claimBtn);
    fields.Require("skipBtn", skipBtn);
    fields.Require("claimNoAdsBtn", claimNoAdsBtn);
}

void UIMissionRewardPopup::OnCreate() {
    claimBtn->onClick.Subscribe(this, &UIMissionRewardPopup::OnClaimClicked);
    skipBtn->onClick.Subscribe(this, &UIMissionRewardPopup::OnSkipClicked);
    claimNoAdsBtn->onClick.Subscribe(this, &UIMissionRewardPopup::OnClaimNoAdsClicked);
}

void UIMissionRewardPopup::OnEnable() {
    Listen(QuestEvents::OnRewardClaimed, &UIMissionRewardPopup::StandDownIfClaimed);
}

void UIMissionRewardPopup::Show(QuestInstance& quest) {
    // Claimed on the quest screen during the wait, which handed the item over and moves the
    // quests on itself; or claimed in an earlier run, after which nothing else would.
    if (QuestManager::Ins().IsQuestClaimed(quest.questData)) {
        // Runs on the quest manager, as this path leaves the popup itself unopened.
        Routine::Start(&QuestManager::Ins(), MoveOnOnceTheQuestScreenCloses(quest));
        return;
    }
    Log::Info("Offering the reward of {} in frame {}", quest.questData->questId, Time::Frame());
    // Both are set before opening, because `Open` chooses the buttons and the icon from
    // `pendingData`.
    _pendingQuest = quest;
    pendingData = quest.questData;
    UIManager::Ins().OpenUI<UIMissionRewardPopup>();
}

void UIMissionRewardPopup::Open() {
    Log::Info("Reward popup opens in frame {} for {} at scale {}", Time::Frame(),
              pendingData ? pendingData->questId : "no quest", content->LocalScale().x);
    UICanvas::Open();
    BringToFront();
    // Without this the turn taken in the last offer would still count, and no button would do
    // anything.
    _busy = false;

    const QuestRewardSO* reward = RewardOf(pendingData);
    // With no reward at all this is false, so the button without an ad is the one shown.
    const bool needsAd = reward && reward->requireAds;
    claimBtn->GetObject().SetActive(needsAd);
    skipBtn->GetObject().SetActive(needsAd);
    claimNoAdsBtn->GetObject().SetActive(!needsAd);
    SetButtonsInteractable(true);
    rewardIcon->GetObject().SetActive(reward && reward->icon);
    if (reward) rewardIcon->SetSprite(reward->icon);

    PopupAnimationUtility::PopIn(*content);
    AudioManager::Ins().PlaySFX("PopupShow"_sound);
}

void UIMissionRewardPopup::SetButtonsInteractable(bool interactable) {
    for (Button* button : {claimBtn, skipBtn, claimNoAdsBtn}) button->SetInteractable(interactable);
}

void UIMissionRewardPopup::OnClaimClicked() {
    AfterRewardedAd(this, [this] {
        // Asked for after the ad, not at the press: if the reward was claimed elsewhere meanwhile,
        // that took the turn and nothing is given twice.
        if (!TakeTurn()) return;
        QuestSocketManager::Ins().GetRewardItemBySO(RewardOf(pendingData));
        AudioManager::Ins().PlaySFX("RewardItem"_sound);
        // Where this raises `OnRewardClaimed`, `StandDownIfClaimed` finds the turn taken and
        // leaves the pending quest in place for `MoveOn`.
        RecordClaim();
        MoveOn();
    });
}

void UIMissionRewardPopup::OnClaimNoAdsClicked() {
    if (!TakeTurn()) return;
    HandOverIfPickable(RewardOf(pendingData));
    RecordClaim();
    MoveOn();
}

void UIMissionRewardPopup::OnSkipClicked() {
    if (TakeTurn()) MoveOn();
}

bool UIMissionRewardPopup::TakeTurn() {
    SetButtonsInteractable(false);
    // `exchange` returns the old value: false on the first call, which gives true, then true until
    // `Open` resets it.
    return !std::exchange(_busy, true);
}

bool UIMissionRewardPopup::IsPendingQuestRunning() const {
    // Null is ruled out first, or no pending quest would equal no running one.
    return _pendingQuest && _pendingQuest == QuestManager::Ins().CurrentQuest();
}

void UIMissionRewardPopup::RecordClaim() {
    if (IsPendingQuestRunning()) {
        QuestManager::Ins().AutoClaimReward();
    } else {
        QuestManager::Ins().ClaimReward(pendingData);
    }
}

void UIMissionRewardPopup::StandDownIfClaimed() {
    // The turn is asked for last, since asking uses it up and disables the buttons, which a claim
    // of some other reward must not do.
    if (!pendingData || !QuestManager::Ins().IsQuestClaimed(pendingData) || !TakeTurn()) return;
    // Claimed elsewhere, which moves the quests on by itself.
    Dismiss();
}

Routine UIMissionRewardPopup::MoveOnOnceTheQuestScreenCloses(Ref<QuestInstance> quest) {
    while (UIManager::Ins().IsOpened<UIQuest>()) co_await NextFrame{};
    QuestManager& quests = QuestManager::Ins();
    // Tested after the wait: if the quests have moved on by then, forcing them would pass over a
    // quest just begun.
    if (quest && quest == quests.CurrentQuest() && !quest->isEpilogueTransition) {
        quests.ForceNextQuestNow();
    }
}

void UIMissionRewardPopup::MoveOn() {
    // Has to come before `Dismiss`, which clears the pending quest that this test needs.
    if (IsPendingQuestRunning()) QuestManager::Ins().ForceNextQuestNow();
    Dismiss();
}

void UIMissionRewardPopup::Dismiss() {
    _pendingQuest = nullptr;
    pendingData = nullptr;
    CloseDirectly();
}

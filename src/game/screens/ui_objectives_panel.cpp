/*
 * Shows the quests' rewards as a scrolling row and lets the centred one be claimed after an ad.
 * Opening, closing and quest events lead to `Refresh`, which redraws the slots, picks the bottom
 * buttons from the centred slot and, unless the progress bar is being animated, scrolls back to
 * the current quest. The centre scroll reports which slot is in the middle, and that index decides
 * what a claim takes. Listening starts on enabling, not on opening, so the row follows the quests
 * while hidden.
 */
#include "game/screens/ui_objectives_panel.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "game/core/quest_events.h"
#include "game/quests/quest_manager.h"
#include "game/screens/center_scroll.h"
#include "game/screens/object_reward_item.h"
#include "game/screens/quest_progress_bar.h"
#include "game/screens/rewards.h"

namespace {

int CurrentIndex() {
    return QuestManager::Ins().GetCurrentQuestIndex();
}

}  // namespace

void UIObjectivesPanel::Describe(Fields& fields) {
    fields.Require("scrollRect", scrollRect);
    fields.Require("itemsContainer", itemsContainer);
    fields.Require("slotTemplate", slotTemplate);
    fields.Require("progressBar", progressBar);
    fields.Require("resumeGroup", resumeGroup);
    fields.Require("claimSkipGroup", claimSkipGroup);
    fields.Require("resumeButton", resumeButton);
    fields.Require("claimButton", claimButton);
    fields.Require("skipButton", skipButton);
}

void UIObjectivesPanel::OnCreate() {
    // Has to be found before `OnEnable`, which listens to it.
    centerScroll = scrollRect->Find<CenterScroll>();
    resumeButton->onClick.Subscribe(this, &UIObjectivesPanel::Close);
    skipButton->onClick.Subscribe(this, &UIObjectivesPanel::Close);
    claimButton->onClick.Subscribe(this, &UIObjectivesPanel::OnClaimClicked);
    scrollRect->onScrolled.Subscribe(this, &UIObjectivesPanel::OnRewardScrolled);
}

void UIObjectivesPanel::OnEnable() {
    Listen(QuestEvents::OnQuestCompleted, &UIObjectivesPanel::OnQuestCompleted);
    Listen(QuestEvents::OnRewardClaimed, &UIObjectivesPanel::OnRewardClaimedChanged);
    Listen(QuestEvents::OnStepChanged, &UIObjectivesPanel::Refresh);
    Listen(centerScroll->OnCenteredItemChanged, &UIObjectivesPanel::OnCenterItemChanged);
    Refresh();
}

void UIObjectivesPanel::Open() {
    Group::On(GetObject()).SetShown(true);
    // Last among its siblings, so drawn over them: of 5 children it gets index 4.
    GetObject().SetSiblingIndex(static_cast<int>(GetObject().Parent()->Children().size()) - 1);
    _busy = false;
    SetClaimInteractable(true);
    // A quest completed shortly before may have left this set, and then `Refresh` would neither
    // scroll nor update the bar.
    isPlayingProgressAnimation = false;
    scrollRect->StopMovement();
    Refresh();
}

void UIObjectivesPanel::Close() {
    Group::On(GetObject()).SetShown(false);
    Refresh();
}

void UIObjectivesPanel::Refresh() {
    RefreshSlots();
    const int centered = centerScroll->CurrentCenterIndex();
    // A negative index means no slot is centred, so the current quest decides.
    RefreshBottomButtonsByCenter(centered < 0 ? CurrentIndex() : centered);
    if (!isPlayingProgressAnimation) {
        // Stopped first, so that several refreshes in one frame leave a single scroll pending.
        scrollRoutine.Stop();
        scrollRoutine = StartRoutine(ScrollToCurrent());
        progressBar->RefreshProgress(CurrentIndex());
    }
    // The starting point of the next bar animation, in `OnQuestCompleted`.
    lastQuestIndex = CurrentIndex();
}

void UIObjectivesPanel::RefreshSlots() {
    using enum ObjectRewardItem::SlotState;

    const QuestManager& quests = QuestManager::Ins();
    const std::span<const Asset<QuestSO>> sequence = quests.QuestSequence();
    const int count = static_cast<int>(sequence.size());
    // Slots are added but never removed, so later refreshes reuse them: with 8 quests and 8 slots
    // nothing is spawned.
    while (std::ssize(spawnedItems) < count) {
        spawnedItems.emplace_back(
            slotTemplate->Instantiate(itemsContainer).Find<ObjectRewardItem>());
    }

    // Held to the last slot: with 6 quests, a reached index of 6 makes slot 5 the current one.
    const int center = std::min(ReachedQuestIndex(CurrentIndex()), count - 1);
    for (int i = 0; i < count; ++i) {
        const QuestRewardSO* reward = sequence[i]->reward;
        // With a centre of 2, slots 0 and 1 are Previous, 2 is Current and the rest are Next. The
        // last argument of `Setup` is then true for slot 1 alone.
        const auto state = i < center ? Previous : i == center ? Current : Next;
        spawnedItems[i]->Setup(reward ? reward->icon : nullptr, state,
                               quests.IsQuestClaimed(sequence[i]), i + 1 == center);
    }
}

Routine UIObjectivesPanel::ScrollToCurrent() {
    co_await NextFrame{};
    // The layout comes first, so that slots spawned by the refresh have their places, and leftover
    // movement is stopped so that it can't carry the row off its target.
    scrollRect->LayOut();
    scrollRect->StopMovement();
    centerScroll->ScrollToIndex(CurrentIndex());
}

void UIObjectivesPanel::RefreshBottomButtonsByCenter(int index) {
    // An index outside the row offers no claim, which leaves the resume button.
    const bool offersClaim =
        index >= 0 && index < std::ssize(spawnedItems) && spawnedItems[index]->CanBeClaimed();
    claimSkipGroup->SetActive(offersClaim);
    resumeGroup->SetActive(!offersClaim);
}

void UIObjectivesPanel::SetClaimInteractable(bool interactable) {
    claimButton->SetInteractable(interactable);
    skipButton->SetInteractable(interactable);
}

void UIObjectivesPanel::OnCenterItemChanged(int index) {
    centeredIndex = index;
    RefreshBottomButtonsByCenter(index);
}

void UIObjectivesPanel::OnRewardScrolled() {
    progressBar->SetNormalized(scrollRect->NormalizedPosition());
}

void UIObjectivesPanel::OnQuestCompleted() {
    constexpr float kAnimationSeconds = 0.8f;

    // For 0.8 seconds this keeps other refreshes from scrolling the row or resetting the bar; the
    // refresh at the end catches up. The bar runs from the old `lastQuestIndex`, so that is
    // overwritten only after the animation has started.
    isPlayingProgressAnimation = true;
    progressBar->PlayProgressAnimation(lastQuestIndex, CurrentIndex());
    lastQuestIndex = CurrentIndex();
    After(kAnimationSeconds, [this] {
        isPlayingProgressAnimation = false;
        Refresh();
    });
}

void UIObjectivesPanel::OnRewardClaimedChanged() {
    Refresh();
    // `Refresh` leaves the bar alone during its animation, but a claim updates it even then.
    progressBar->RefreshProgress(CurrentIndex());
}

void UIObjectivesPanel::OnClaimClicked() {
    // Chosen now: a step that ends during the ad would scroll the row to another reward.
    const QuestManager& quests = QuestManager::Ins();
    const std::span<const Asset<QuestSO>> sequence = quests.QuestSequence();
    const QuestInstance* running = quests.CurrentQuest();
    // The centred slot decides if it lies within the sequence; otherwise the running quest does,
    // if there is one.
    const Asset<QuestSO> quest = centeredIndex >= 0 && centeredIndex < std::ssize(sequence)
                                     ? sequence[centeredIndex]
                                 : running ? running->questData
                                           : nullptr;
    AfterRewardedAd(this, [this, quest] { Claim(quest); });
}

void UIObjectivesPanel::Claim(QuestSO* quest) {
    // Several presses may each bring an ad callback, but only the first since `Open` claims.
    if (std::exchange(_busy, true)) return;
    SetClaimInteractable(false);
    if (quest) HandOverIfPickable(quest->reward);
    QuestManager::Ins().ClaimReward(quest);
    Close();
}

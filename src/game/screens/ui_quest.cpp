/*
 * Shows the quests as a row of cards, where the current one's reward can be claimed. The cards are
 * built on the first opening; after that `RefreshUI` redraws them and the buttons from the quest
 * manager. The claim buttons don't advance the quests themselves: the `OnRewardClaimed` event
 * starts the routine that puts the buttons away, celebrates and prepares the next quest. Since the
 * reward popup can move the quests on too, the routines test after their waits that their quest is
 * still running.
 */
#include "game/screens/ui_quest.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/quest_events.h"
#include "game/core/ui_manager.h"
#include "game/monetization/ui_rating.h"
#include "game/quests/quest_manager.h"
#include "game/screens/item_quest.h"
#include "game/screens/rewards.h"

namespace {

// A new player is steered to the claim button in one quest, and to the resume button in the next.
constexpr std::string_view kGuidedClaimQuest = "quest_1";
constexpr std::string_view kGuidedResumeQuest = "quest_2";
// Held against the index of the next quest, so the first claim that can bring the prompt is that
// of the quest at index 4.
constexpr int kQuestsPerRatingPrompt = 5;

// Null never counts as running, even when there is no current quest to compare with.
bool IsRunning(const Ref<QuestInstance>& quest) {
    return quest && quest == QuestManager::Ins().CurrentQuest();
}

// The close button is off only in the guided resume quest, and only until that is completed.
bool AllowsCloseButton(const QuestInstance& quest) {
    return quest.IsCompleted() || quest.questData->questId != kGuidedResumeQuest;
}

// Also vouches for the reward: `ShowClaimUI` reads it without a null check, so it must be started
// only when this holds.
bool AwaitsClaim(const QuestInstance& quest) {
    const QuestManager& quests = QuestManager::Ins();
    return quest.IsCompleted() && !quests.IsInCooldown() && quest.questData->reward &&
           !quests.IsQuestClaimed(quest.questData);
}

void PopUp(Object& object) {
    // A tween still running on the object would fight the new one over its scale. The ease then
    // overshoots full size a little before it settles.
    Tween::KillAll(object);
    object.SetLocalScale(kZero);
    Tween::Scale(object, object, kOne, 0.35f).WithEase(Ease::OutBack);
}

}  // namespace

void UIQuest::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields.Require("scrollRect", scrollRect);
    fields.Require("container", container);
    fields.Require("cardTemplate", cardTemplate);
    fields.Require("spacerTemplate", spacerTemplate);
    fields.Require("questInfoPanel", questInfoPanel);
    // Optional, so `RefreshUI` tests it before use.
    fields.Add("questDescription", questDescription);
    fields.Require("closeBtn", closeBtn);
    fields.Require("startQuestBtn", startQuestBtn);
    fields.Require("resumeQuestBtn", resumeQuestBtn);
    fields.Require("adsClaimBtn", adsClaimBtn);
    fields.Require("freeClaimBtn", freeClaimBtn);
    fields.Require("skipClaimBtn", skipClaimBtn);
    fields.Require("freeClaimHandGuide", freeClaimHandGuide);
    fields.Add("itemWidth", itemWidth);
    fields.Add("spacing", spacing);
}

void UIQuest::ListActions(Actions& actions) {
    actions.Add("StartDrag", this, &UIQuest::StartDrag);
    actions.Add("ResetDrag", this, &UIQuest::ResetDrag);
}

void UIQuest::OnCreate() {
    for (Button* button : {closeBtn, startQuestBtn, resumeQuestBtn}) {
        button->onClick.Subscribe(this, &UIQuest::CloseDirectly);
    }
    adsClaimBtn->onClick.Subscribe(this, &UIQuest::OnAdsClaimClicked);
    freeClaimBtn->onClick.Subscribe(this, &UIQuest::OnFreeClaimClicked);
    skipClaimBtn->onClick.Subscribe(this, &UIQuest::OnSkipClaimClicked);
}

void UIQuest::OnEnable() {
    Listen(QuestEvents::OnQuestStarted, &UIQuest::RefreshUI);
    Listen(QuestEvents::OnStepChanged, &UIQuest::RefreshUI);
    Listen(QuestEvents::OnQuestCompleted, &UIQuest::HandleQuestCompleted);
    Listen(QuestEvents::OnProgressChanged, &UIQuest::HandleProgressChanged);
    Listen(QuestEvents::OnCooldownTick, &UIQuest::HandleCooldownTick);
    Listen(QuestEvents::OnRewardClaimed, &UIQuest::HandleRewardClaimed);
}

void UIQuest::Open() {
    UICanvas::Open();
    BringToFront();
    if (!std::exchange(isInitialized, true)) InitializeQuestList();
    RefreshUI();
}

void UIQuest::CloseDirectly() {
    UICanvas::CloseDirectly();
    // Reading the flag clears it, so one noted prompt opens once, half a real second after
    // closing.
    if (std::exchange(_pendingRating, false)) {
        AfterReal(0.5f, [] { UIManager::Ins().OpenUI<UIRating>(); });
    }
}

// The spacers at each end fill the space beside a centred card: a view of 1000 with cards of 200
// and a spacing of 20 leaves 400 a side, and 400 / 220 rounds up to 2. That is also the place of
// the first quest card in the row. Both this and `ScrollToQuest` count on a spacer being as wide
// as a card.
void UIQuest::InitializeQuestList() {
    // Enough room at each end for the first and the last card to reach the middle.
    realQuestStartIndex =
        static_cast<int>(std::ceil((scrollRect->Size().x - itemWidth) / 2 / (itemWidth + spacing)));
    AddSpacers();
    for (QuestSO* quest : QuestManager::Ins().QuestSequence()) {
        ItemQuest& card = *cardTemplate->Instantiate(&container->GetObject()).Find<ItemQuest>();
        card.Setup(*quest, static_cast<int>(questItems.size()));
        questItems.emplace_back(card);
    }
    AddSpacers();
    // Comes before the scroll, which works out its target from the container's width.
    container->LayOut();
    ScrollToCurrentQuest(false);
}

void UIQuest::AddSpacers() {
    for (int i = 0; i < realQuestStartIndex; ++i)
        spacerTemplate->Instantiate(&container->GetObject());
}

// Gives null outside the row, as for the quest after the last, so callers have to test the result.
ItemQuest* UIQuest::Card(int index) const {
    return index >= 0 && index < std::ssize(questItems) ? questItems[index].Get() : nullptr;
}

void UIQuest::RefreshUI() {
    QuestInstance* quest = QuestManager::Ins().CurrentQuest();
    if (!quest) return;

    questInfoPanel->SetActive(!quest->IsCompleted());
    if (questDescription) questDescription->SetTerm(quest->questData->questName);
    closeBtn->SetInteractable(AllowsCloseButton(*quest));
    resumeQuestBtn->GetObject().SetActive(!quest->IsCompleted());
    // Each refresh starts with no claim button; `ShowClaimUI` brings back the fitting ones after
    // its pause.
    for (Button* button : ClaimButtons()) button->GetObject().SetActive(false);
    freeClaimHandGuide->SetActive(false);
    if (AwaitsClaim(*quest)) StartTask(ShowClaimUI(quest));

    for (ItemQuest* card : questItems) card->UpdateVisuals();
    ScrollToCurrentQuest(false);
}

// Returns an empty tween when there is no such card or the jump is immediate; otherwise the
// running one, which a caller can await.
Tween UIQuest::ScrollToQuest(int index, bool animated) {
    if (!Card(index)) return {};
    // An earlier animated scroll, or the momentum of a swipe, would go on moving the row after
    // this.
    scrolling.Kill();
    scrollRect->StopMovement();

    const float view = scrollRect->Size().x;
    const float range = container->Size().x - view;
    const float cardCenter =
        (itemWidth + spacing) * static_cast<float>(index + realQuestStartIndex) + itemWidth / 2;
    // With 2 spacers, cards of 200 and a spacing of 20, the card at index 3 has its centre at 220
    // * 5 + 100 = 1200. In a view of 1000 and a container of 3060 that gives (1200 - 500) / 2060,
    // about 0.34. A container no wider than the view stays at 0.
    const float target = range > 0 ? Clamp01((cardCenter - view / 2) / range) : 0;
    if (!animated) {
        scrollRect->SetNormalizedPosition(target);
        return {};
    }
    return scrolling = Tween::To(
               this, [this] { return scrollRect->NormalizedPosition(); },
               [this](float position) { scrollRect->SetNormalizedPosition(position); }, target,
               0.5f);
}

void UIQuest::ScrollToCurrentQuest(bool animated) {
    ScrollToQuest(QuestManager::Ins().GetCurrentQuestIndex(), animated);
}

void UIQuest::StartDrag() {
    constexpr float kPatience = 0.5f;

    // Each call adds one frame's time, so when called every frame at 0.1 seconds a frame, the row
    // glides back on about the fifth call.
    dragTimer += Time::Delta();
    if (dragTimer >= kPatience) ResetDrag();
}

void UIQuest::ResetDrag() {
    dragTimer = 0;
    ScrollToCurrentQuest(true);
}

void UIQuest::HandleQuestCompleted(QuestInstance& quest) {
    // Looked up by the completed quest's own data, so the right card fills whatever the current
    // index says.
    if (ItemQuest* card = Card(QuestManager::Ins().IndexOf(quest.questData))) {
        card->AnimateFillComplete();
    }
    RefreshUI();
}

void UIQuest::HandleProgressChanged() {
    // A full refresh would also scroll the row back and hide the claim buttons, so only the one
    // card is redrawn.
    if (ItemQuest* card = Card(QuestManager::Ins().GetCurrentQuestIndex())) card->UpdateVisuals();
}

void UIQuest::HandleCooldownTick(float progress) {
    if (ItemQuest* card = Card(QuestManager::Ins().GetCurrentQuestIndex())) {
        card->UpdateCooldownProgress(progress);
    }
}

void UIQuest::HandleRewardClaimed() {
    // The claim may be that of an earlier quest.
    const QuestManager& quests = QuestManager::Ins();
    QuestInstance* quest = quests.CurrentQuest();
    if (quest && quest->IsCompleted() && quests.IsQuestClaimed(quest->questData)) {
        StartTask(TransitionToNextQuest(quest));
    }
}

Routine UIQuest::ShowClaimUI(Ref<QuestInstance> quest) {
    co_await Seconds{0.3f};
    ItemQuest* card = Card(QuestManager::Ins().GetCurrentQuestIndex());
    // Tested after the pause, in which the quests may have moved on.
    if (!IsRunning(quest) || !card) co_return;

    card->PlayClaimReady();
    const bool requireAds = quest->questData->reward->requireAds;
    for (Button* button : ClaimButtons()) {
        // Passes over the free button when an ad is required, and the other ones when none is.
        if (requireAds == (button == freeClaimBtn)) continue;
        button->GetObject().SetActive(true);
        PopUp(button->GetObject());
    }
    if (quest->questData->questId == kGuidedClaimQuest) {
        freeClaimHandGuide->SetActive(true);
        // `RefreshUI` allows closing once a quest is completed; the guided quest takes that back,
        // so that the claim comes first.
        closeBtn->SetInteractable(false);
    }
}

void UIQuest::OnAdsClaimClicked() {
    // Caught at the press and tested after the ad, or the reward of a quest begun meanwhile could
    // be claimed instead.
    const Ref<QuestInstance> quest = QuestManager::Ins().CurrentQuest();
    AfterRewardedAd(this, [this, quest] {
        if (!IsRunning(quest)) return;
        DataManager& saved = DataManager::Ins();
        if (saved.LoadCurrentQuestIndex() != 0) saved.SetQuestReward(*quest->questData->reward);
        OnFreeClaimClicked();
    });
}

void UIQuest::OnFreeClaimClicked() {
    QuestManager& quests = QuestManager::Ins();
    // Fetched before the claim, so that the item is that of the claimed quest, whatever the claim
    // sets off.
    const QuestInstance* quest = quests.CurrentQuest();
    // The popup stands down for a reward claimed here, so the item comes from here, with its sound.
    const bool handedOver =
        quests.ClaimReward() && HandOverIfPickable(quest->questData->reward.Get());
    if (!handedOver) AudioManager::Ins().PlaySFX("RewardItem"_sound);
}

// Records the claim without handing anything over; the event it raises moves the quests on as for
// the other buttons.
void UIQuest::OnSkipClaimClicked() {
    QuestManager::Ins().ClaimReward();
}

Routine UIQuest::TransitionToNextQuest(Ref<QuestInstance> quest) {
    // Closing and claiming are held off until the routine ends, so that no press cuts into the
    // animations.
    closeBtn->SetInteractable(false);
    for (Button* button : ClaimButtons()) button->SetInteractable(false);

    co_await PutAwayClaimButtons();
    // The buttons take 0.2 seconds to go, time enough for the popup to have moved the quests on.
    if (IsRunning(quest)) co_await CelebrateAndAdvance(quest);

    // Sets the close button for whichever quest runs now. The claim buttons it only shows or
    // hides, so they are made pressable again separately.
    RefreshUI();
    for (Button* button : ClaimButtons()) button->SetInteractable(true);
}

Routine UIQuest::PutAwayClaimButtons() {
    constexpr float kSeconds = 0.2f;

    freeClaimHandGuide->SetActive(false);
    for (Button* button : ClaimButtons()) {
        Tween::KillAll(button->GetObject());
        Tween::Scale(this, button->GetObject(), kZero, kSeconds).WithEase(Ease::InBack);
    }
    // As long as the tweens last, so the buttons are switched off only once they have shrunk away.
    co_await Seconds{kSeconds};
    for (Button* button : ClaimButtons()) button->GetObject().SetActive(false);
}

Routine UIQuest::CelebrateAndAdvance(Ref<QuestInstance> quest) {
    QuestManager::Ins().AutoClaimReward();
    // Read before the animations, since the index may change while they play.
    const int claimed = QuestManager::Ins().GetCurrentQuestIndex();
    if (ItemQuest* card = Card(claimed)) {
        AudioManager::Ins().PlaySFX("LvFilling"_sound);
        // Started here but awaited after the fill, so that the two play side by side.
        const Tween settling = card->PlayClaimed();
        co_await card->AnimateFillComplete();
        co_await settling;
    }

    const int next = claimed + 1;
    // After the last quest there is no next card, so nothing is prepared and no rating is asked
    // for.
    if (!Card(next)) co_return;
    // The claim was made here, even where the popup has moved the quests on in the meantime.
    const bool prompts = next % kQuestsPerRatingPrompt == 0 && !UIRating::HasRated();
    if (IsRunning(quest)) {
        PopUp(*questInfoPanel);
        const Tween appearing = Card(next)->AnimateAppear();
        co_await ScrollToQuest(next, true);
        co_await appearing;
        // Tested once more after the scroll, or quests that the popup moved on meanwhile could be
        // advanced a second time.
        if (IsRunning(quest)) QuestManager::Ins().PrepareNextQuest();
    }
    // Only noted here; `CloseDirectly` opens the prompt once this screen is closed.
    if (prompts) _pendingRating = true;
}

/*
 * Types a quest step's lines into a speech bubble and then lets the player accept the step there.
 * A quest event reaches HandleStepChanged, which decides whether the step starts at this giver and
 * has ShowBubbleTexts start the TypeTexts routine. While _isDisplayingTexts is set the button is
 * held back; once it clears, OnUpdate shows the button and times a steady aim. Hold, interaction
 * and tap all end in Claim, which reports the step. An epilogue uses the same typing, with a
 * callback after its last line.
 */
#include "game/quests/givers/quest_bubble_interact.h"

#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/translations.h"
#include "game/core/audio_manager.h"
#include "game/core/quest_events.h"
#include "game/core/tutorial_flags.h"
#include "game/core/world_camera_follow_manager.h"
#include "game/quests/givers/giver_steps.h"
#include "game/quests/quest_manager.h"

void AutoFitTextBubble::Describe(Fields& fields) {
    fields.Require("bgRectTf", bgRectTf);
    fields.Require("textRectTf", textRectTf);
    fields.Add("padding", padding);
}

// Padding is the whole amount added, not an amount per side: a text of 200 by 30 with the default
// 40 by 20 gives a background of 240 by 50.
void AutoFitTextBubble::AdjustWidthToFitText() {
    bgRectTf->SetSize(textRectTf->Size() + padding);
}

void QuestBubbleInteract::Describe(Fields& fields) {
    fields.Require("questText", questText);
    fields.AddOrFind("autoFitTextBubble", autoFitTextBubble);
    fields.Require("questTf", questTf);
    fields.Add("textTypeDuration", textTypeDuration);
    fields.Add("delayBetweenTexts", delayBetweenTexts);
    fields.Require("claimButtonRoot", claimButtonRoot);
    fields.Require("fillRoot", fillRoot);
    fields.Require("loadingFillImage", loadingFillImage);
    fields.Add("holdDuration", holdDuration);
    fields.Add("targetId", targetId);
}

void QuestBubbleInteract::OnCreate() {
    SetVisible(TutorialFlags::IsQuest1Done());
    HideClaimButton();
}

void QuestBubbleInteract::OnEnable() {
    constexpr float kVisibleWithin = 50;
    WorldCameraFollowManager::Ins().Register(&GetObject(), true, kVisibleWithin);
    Listen(QuestEvents::OnQuestStarted, &QuestBubbleInteract::HandleStepChanged);
    Listen(QuestEvents::OnStepChanged, &QuestBubbleInteract::HandleStepChanged);
    Listen(Translations::OnLanguageChanged, &QuestBubbleInteract::OnLocalizeChanged);
    // Events raised while the bubble was disabled were not heard, so the running quest is replayed
    // here; its step's lines are typed again from the first.
    if (QuestInstance* quest = QuestManager::Ins().CurrentQuest()) HandleStepChanged(*quest);
}

void QuestBubbleInteract::OnDisable() {
    WorldCameraFollowManager::Ins().Unregister(&GetObject());
    _questTextTween.Kill();
    ResetFill();
}

// CanClaim asks for an active button, so the button must be shown before the hold can succeed.
// With the default hold of 1 second and frames of 0.3, the timer reads 0.3, 0.6, 0.9 and then 1.2,
// and the fourth frame claims.
void QuestBubbleInteract::OnUpdate() {
    if (!_canClaimStep || _isDisplayingTexts) return;
    claimButtonRoot->SetActive(true);
    if (!_isRaycastedIn) return;
    _holdTimer += Time::Delta();
    loadingFillImage->SetFillAmount(_holdTimer / holdDuration);
    if (_holdTimer >= holdDuration) Claim();
}

void QuestBubbleInteract::SetVisible(bool visible) {
    Group::On(GetObject()).SetShown(visible);
}

// Clears the last step's button, hold and claim before looking at the new one, so nothing carries
// over. A null step, from an epilogue transition or a quest without a current step, types nothing.
void QuestBubbleInteract::HandleStepChanged(QuestInstance& questInstance) {
    // An epilogue waits for ShowEpilogue.
    const QuestStepSO* step =
        questInstance.isEpilogueTransition ? nullptr : questInstance.currentStep.Get();
    HideClaimButton();
    _claimed = false;
    _canClaimStep = GiverSteps::StartsAt(step, targetId);
    if (!step) {
        // What was asked for on the way is not left up while the thanks wait: players read it as
        // asked for again.
        if (!_onEpilogueDone) TakeDownTexts();
        return;
    }
    // A new step's lines replace an unfinished epilogue, so its callback is dropped; otherwise it
    // would run at the end of lines it has nothing to do with.
    _onEpilogueDone = nullptr;
    ShowBubbleTexts(*step);
}

void QuestBubbleInteract::ShowEpilogue(const QuestStepSO* epilogueStep,
                                       std::function<void()> onComplete) {
    // With nothing to say the callback runs at once, so whoever waits for the epilogue is not left
    // hanging.
    if (epilogueStep && ShowBubbleTexts(*epilogueStep)) {
        _onEpilogueDone = std::move(onComplete);
    } else if (onComplete) {
        onComplete();
    }
}

// The last line is the one left standing after typing, so it alone is translated again. A line
// still being typed is left to finish as it began.
void QuestBubbleInteract::OnLocalizeChanged() {
    if (_isDisplayingTexts || _currentTexts.empty()) return;
    _questTextTween.Kill();
    questText->SetText(Translations::Of(_currentTexts.back()));
    autoFitTextBubble->AdjustWidthToFitText();
}

bool QuestBubbleInteract::ShowBubbleTexts(const QuestStepSO& step) {
    if (step.bubbleTexts.empty() && step.description.empty()) return false;
    // A step without bubble lines falls back on its description as a single line.
    _currentTexts = step.bubbleTexts.empty() ? std::vector{step.description} : step.bubbleTexts;
    _isDisplayingTexts = true;
    questTf->SetActive(true);
    // The earlier routine is stopped first, since two running at once would both write to the same
    // text.
    sequence.Stop();
    sequence = StartRoutine(TypeTexts());
    return true;
}

void QuestBubbleInteract::TakeDownTexts() {
    sequence.Stop();
    _questTextTween.Kill();
    _isDisplayingTexts = false;
    _currentTexts.clear();
    questTf->SetActive(false);
}

// By default a line has 4 seconds with 0.5 between lines, so three lines take 4 + 0.5 + 4 + 0.5 +
// 4 = 13 seconds before OnTextsFinished.
Routine QuestBubbleInteract::TypeTexts() {
    for (size_t i = 0; i < _currentTexts.size(); ++i) {
        if (i > 0) co_await Seconds{delayBetweenTexts};
        SetText(_currentTexts[i]);
        co_await Seconds{textTypeDuration};
        // Once its time is up a line stands whole, even if something cut its typing short.
        _questTextTween.Kill();
        questText->SetText(questText->GetText());
        autoFitTextBubble->AdjustWidthToFitText();
    }
    // Cleared before the event, because listeners ask IsDisplayingTexts to learn whether the giver
    // has spoken.
    _isDisplayingTexts = false;
    OnTextsFinished();
    // The member is emptied before the call, so a callback that starts another epilogue can store
    // its own without losing it.
    if (const auto onEpilogueDone = std::exchange(_onEpilogueDone, nullptr)) onEpilogueDone();
}

void QuestBubbleInteract::SetText(std::string_view term) {
    // A line is given its time to be typed and to stay, so it must stand whole for part of it: the
    // last line of an epilogue gives way to the next quest's the moment its time is up.
    constexpr float kTypingShare = 0.5f;

    // No real count is -1, so the first update of a new line always counts as a change.
    _lastCharCount = -1;
    _questTextTween.Kill();
    _questTextTween =
        questText->Typewrite(this, Translations::Of(term), textTypeDuration * kTypingShare)
            .OnUpdate([this] { FollowTyping(); });
    autoFitTextBubble->AdjustWidthToFitText();
}

// Runs on each tween update but acts only when the visible count differs: counts of 0, 0, 1, 1, 3
// give three resizes and three sounds.
void QuestBubbleInteract::FollowTyping() {
    const int count = questText->VisibleCount();
    if (std::exchange(_lastCharCount, count) == count) return;
    autoFitTextBubble->AdjustWidthToFitText();
    AudioManager::Ins().PlaySFX("TukTuk"_sound);
}

// Losing the aim empties the timer, so the hold must be unbroken; two halves do not add up.
void QuestBubbleInteract::Highlight(bool state, bool) {
    if (!state || !CanClaim()) return ResetFill();
    _isRaycastedIn = true;
    fillRoot->SetActive(true);
}

bool QuestBubbleInteract::CanClaim() const {
    return _canClaimStep && !_claimed && !_isDisplayingTexts && claimButtonRoot->IsActiveSelf();
}

void QuestBubbleInteract::Claim() {
    if (!CanClaim()) return;
    // Set before the report, which may move the quest on at once: HandleStepChanged then clears it
    // for the new step, and setting it afterwards would block that step.
    _claimed = true;
    HideClaimButton();
    AudioManager::Ins().PlaySFX("ButtonTap"_sound);
    QuestEvents::OnStepByType2Completed(QuestConditionType2::StartQuest, targetId);
}

void QuestBubbleInteract::HideClaimButton() {
    claimButtonRoot->SetActive(false);
    ResetFill();
}

void QuestBubbleInteract::ResetFill() {
    _isRaycastedIn = false;
    _holdTimer = 0;
    loadingFillImage->SetFillAmount(0);
    fillRoot->SetActive(false);
}

/*
 * Runs a button that spends saved tries, and a simpler one that counts clicks. A click on
 * ToiletAction either drains one try's share of the circle or, with none left, asks for an ad that
 * refills them. Both ways end in SetTries, which stores the count for this toilet type and
 * redraws, so the saved number and the look stay together.
 */
#include "game/screens/toilet_action.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_manager.h"
#include "game/screens/rewards.h"

void ToiletAction::Describe(Fields& fields) {
    fields.Require("toiletType", toiletType);
    fields.Require("actionDuration", actionDuration);
    fields.Add("maxFreeTries", maxFreeTries);
    fields.AddOrFind("btnAction", btnAction);
    fields.Require("imgProgressCircle", imgProgressCircle);
    fields.Add("txtFreeCount", txtFreeCount);
    fields.Require("goNormalState", goNormalState);
    fields.Require("goAdState", goAdState);
}

void ToiletAction::OnCreate() {
    const DataManager& saved = DataManager::Ins();
    _freeTries =
        toiletType == ToiletType::Pee ? saved.GetCurrentFreePee() : saved.GetCurrentFreePoop();
    // The count has to be loaded first, as the look is drawn from it.
    RefreshLook();
    btnAction->onClick.Subscribe(this, &ToiletAction::OnClick);
}

void ToiletAction::OnClick() {
    // While the circle drains, clicks are ignored; otherwise a second one could start another
    // action on the same try.
    if (_progressTween.IsActive()) return;
    if (_freeTries > 0) {
        RunAction();
    } else {
        AfterRewardedAd(this, [this] { RestoreFreeTries(); });
    }
}

void ToiletAction::RunAction() {
    OnStartAction();
    // With 2 of 3 tries left the circle drains from two thirds to one third. The count itself
    // changes on completion, so an action cut short costs nothing.
    _progressTween = imgProgressCircle->FillTo(this, ShareOf(_freeTries - 1), actionDuration)
                         .WithEase(Ease::Linear)
                         .OnComplete([this] {
                             // Saved before the event, so listeners find the try already spent.
                             SetTries(_freeTries - 1);
                             OnCompleteAction();
                         });
}

void ToiletAction::RestoreFreeTries() {
    // A drain left running would go on to take a try from the refilled count.
    _progressTween.Kill();
    SetTries(maxFreeTries);
}

void ToiletAction::SetTries(int tries) {
    _freeTries = tries;
    if (toiletType == ToiletType::Pee) {
        DataManager::Ins().SetCurrentFreePee(tries);
    } else {
        DataManager::Ins().SetCurrentFreePoop(tries);
    }
    RefreshLook();
}

void ToiletAction::RefreshLook() {
    imgProgressCircle->SetFillAmount(ShareOf(_freeTries));
    goNormalState->SetActive(_freeTries > 0);
    goAdState->SetActive(_freeTries <= 0);
    if (txtFreeCount) txtFreeCount->SetText(std::to_string(_freeTries));
}

// maxFreeTries is the divisor and must not be 0.
float ToiletAction::ShareOf(int tries) const {
    return static_cast<float>(tries) / static_cast<float>(maxFreeTries);
}

void ToiletButton::Describe(Fields& fields) {
    fields.AddOrFind("button", button);
    fields.Require("countText", countText);
    fields.Add("currentCount", currentCount);
}

void ToiletButton::OnFirstFrame() {
    button->onClick.Subscribe(this, &ToiletButton::CountDown);
}

void ToiletButton::CountDown() {
    // Lowers the count before writing it, so a click at 3 shows 2; at 0 further clicks change
    // nothing. The label is first written by a click, not at the start.
    if (currentCount > 0) countText->SetText(std::to_string(--currentCount));
}

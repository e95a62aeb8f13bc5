/*
 * Draws a quest's card from the state QuestManager holds and plays the short animations around
 * claiming it. Setup binds the quest and its place in the order, then UpdateVisuals sets scale,
 * picture, markers and fill together. Between such redraws, UpdateCooldownProgress moves the fill
 * alone, and the Play and Animate methods change single parts. Scaling goes through ScaleTo, which
 * lets one tween at a time drive the card's size.
 */
#include "game/screens/item_quest.h"

#include "engine/ui/confetti.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio_manager.h"
#include "game/quests/quest_manager.h"

namespace {

constexpr float kCurrentScale = 1.2f;
constexpr float kCooldownFill = 0.5f;

}  // namespace

void ItemQuest::Describe(Fields& fields) {
    fields.Require("fillImage", fillImage);
    fields.Require("iconImage", iconImage);
    fields.Require("questIndexText", questIndexText);
    fields.Require("clockHolder", clockHolder);
    fields.Require("claimedHolder", claimedHolder);
    fields.Require("canClaimHolder", canClaimHolder);
    fields.Require("tick", tick);
    fields.Require("defaultIcon", defaultIcon);
    fields.Add("defaultIconWidth", defaultIconWidth);
    fields.Add("defaultIconHeight", defaultIconHeight);
    fields.Add("itemIconScale", itemIconScale);
    fields.Add("claimParticle", claimParticle);
}

void ItemQuest::Setup(QuestSO& quest, int index) {
    questData = &quest;
    questIndex = index;
    questIndexText->SetText(std::to_string(index + 1));
    UpdateVisuals();
}

void ItemQuest::UpdateVisuals() {
    // Before Setup there is no quest to ask about, so the card is left as it is.
    if (!questData) return;
    const QuestManager& quests = QuestManager::Ins();
    const bool current = questIndex == quests.GetCurrentQuestIndex();
    const bool claimed = quests.IsQuestClaimed(questData);

    ScaleTo(current ? kCurrentScale : 1, 0.2f, Ease::OutBack);
    ShowPicture(quests.IsQuestComplete(questData));
    clockHolder->SetActive(current && quests.IsInCooldown());
    claimedHolder->SetActive(claimed);
    tick->SetActive(claimed);
    // Being ready to claim is not worked out here: a redraw clears it, and PlayClaimReady has to
    // come afterwards to show it.
    canClaimHolder->SetActive(false);
    fillImage->SetFillAmount(Fill(current));
}

void ItemQuest::ShowPicture(bool complete) {
    // The quest may be complete and still lack a reward or an icon; then the default picture
    // stays, at full size.
    const bool revealed = complete && questData->reward && questData->reward->icon;
    iconImage->SetSprite(revealed ? questData->reward->icon : defaultIcon);
    // By default a revealed icon is 216 by 223.2, nine tenths of 240 by 248.
    iconImage->SetSize(Vec2(defaultIconWidth, defaultIconHeight) * (revealed ? itemIconScale : 1));
}

// The order of the checks matters: a claimed quest is full even during a cooldown, and the
// cooldown outranks the running quest's progress. Progress 3 of 4 gives 0.75.
float ItemQuest::Fill(bool current) const {
    const QuestManager& quests = QuestManager::Ins();
    if (quests.IsQuestClaimed(questData)) return 1;
    if (current && quests.IsInCooldown()) return kCooldownFill;
    if (const QuestInstance* running = quests.CurrentQuest(); current && running) {
        // A required amount of 0 would divide by zero, so at least 1 is assumed.
        const int required = std::max(1, running->currentStep->requiredAmount);
        return Clamp01(static_cast<float>(running->currentProgress) / static_cast<float>(required));
    }
    return quests.IsQuestComplete(questData) ? 1 : 0;
}

void ItemQuest::UpdateCooldownProgress(float progress) {
    // The fill grows to half as the cooldown runs out: with a quarter of it left it stands at
    // 0.375. The active clock marks the card that is cooling down, so calls on other cards change
    // nothing.
    if (clockHolder->IsActiveSelf()) fillImage->SetFillAmount((1 - progress) * kCooldownFill);
}

void ItemQuest::PlayClaimReady() {
    canClaimHolder->SetActive(true);
    if (claimParticle) claimParticle->Play();
    AudioManager::Ins().PlaySFX("QuestCanClaim"_sound);
}

Tween ItemQuest::PlayClaimed() {
    canClaimHolder->SetActive(false);
    claimedHolder->SetActive(true);
    return ScaleTo(1, 0.45f, Ease::InBack);
}

Tween ItemQuest::AnimateFillComplete() {
    // A fill still running from an earlier call would fight the new one over the same image.
    fillTween.Kill();
    fillImage->SetFillAmount(0);
    return fillTween = fillImage->FillTo(this, 1, 0.75f).WithEase(Ease::OutQuad);
}

Tween ItemQuest::AnimateAppear() {
    // Starts from normal size even if UpdateVisuals has already enlarged the card, so that the
    // growth can be seen.
    ScalingRoot().SetLocalScale(kOne);
    return ScaleTo(kCurrentScale, 0.35f, Ease::OutBack);
}

Tween ItemQuest::ScaleTo(float scale, float seconds, Ease ease) {
    Tween::KillAll(ScalingRoot());
    return Tween::Scale(this, ScalingRoot(), kOne * scale, seconds).WithEase(ease);
}

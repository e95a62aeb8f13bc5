#include "game/screens/ui_game_play.h"

#include "engine/ui/translations.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/quest_events.h"
#include "game/core/ui_manager.h"
#include "game/screens/ui_setting.h"

namespace {

/// Until a quest is accepted from its giver, its reward is a secret.
bool AwaitsStartClaim(const QuestInstance& quest, int index) {
    const QuestStepSO* first = quest.questData->initialStep;
    return index != 0 && first && quest.currentStep == first &&
           first->conditionType2.Has(QuestConditionType2::StartQuest);
}

}  // namespace

void UIGamePlay::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields.Require("joystick", joystick);
    fields.Require("lookPad", lookPad);
    fields.Require("attackBtn", attackBtn);
    fields.Require("jumpBtn", jumpBtn);
    fields.Require("throwBtn", throwBtn);
    fields.Require("pickupBtn", pickupBtn);
    fields.Require("giveBtn", giveBtn);
    fields.Require("useBtn", useBtn);
    fields.Require("settingBtn", settingBtn);
    fields.Require("questBtn", questBtn);
    fields.Require("guideText", guideText);
    fields.Require("uiTapInteract", uiTapInteract);
    fields.Require("claimParticle", claimParticle);
    fields.Require("contentGroup", contentGroup);
    fields.Require("missionIndexText", missionIndexText);
    fields.Require("rewardIcon", rewardIcon);
    fields.Require("unknownRewardIcon", unknownRewardIcon);
}

void UIGamePlay::OnCreate() {
    settingBtn->onClick.Subscribe(this, [] { UIManager::Ins().OpenUI<UISetting>(); });
    Translations::OnLanguageChanged.Subscribe(this, &UIGamePlay::RefreshQuestTexts);
}

void UIGamePlay::Open() {
    UICanvas::Open();
    opened.End();
    QuestEvents::OnQuestStarted.Subscribe(opened, this, &UIGamePlay::ShowQuest);
    QuestEvents::OnStepChanged.Subscribe(opened, this, &UIGamePlay::ShowQuest);
    QuestEvents::OnQuestCompleted.Subscribe(opened, this, &UIGamePlay::CelebrateQuest);
    RefreshQuestTexts();
    RefreshRewardIcon();
}

void UIGamePlay::CloseDirectly() {
    UICanvas::CloseDirectly();
    opened.End();
}

int UIGamePlay::QuestIndex() {
    return DataManager::Ins().LoadCurrentQuestIndex();
}

void UIGamePlay::ShowQuest(QuestInstance& quest) {
    shownQuest = quest;
    RefreshQuestTexts();
    RefreshRewardIcon();
}

void UIGamePlay::CelebrateQuest(QuestInstance& quest) {
    shownQuest = quest;
    RefreshRewardIcon();
    claimParticle->Play();
    AudioManager::Ins().PlaySFX("NoticeCompleteMission"_sound);
}

void UIGamePlay::RefreshQuestTexts() {
    if (!shownQuest || !shownQuest->currentStep) return;
    guideText->SetTerm(shownQuest->currentStep->description);
    const std::string& label = Translations::Of("Mission"_term);
    missionIndexText->SetText(
        fmt::format("{} {}", label.empty() ? "MISSION" : label, QuestIndex() + 1));
}

void UIGamePlay::RefreshRewardIcon() {
    const bool isKnown = shownQuest && !shownQuest->IsCompleted() &&
                         shownQuest->questData->reward &&
                         !AwaitsStartClaim(*shownQuest, QuestIndex());
    rewardIcon->SetSprite(isKnown ? shownQuest->questData->reward->icon : unknownRewardIcon);
}

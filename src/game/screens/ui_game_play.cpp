/*
 * Keeps the play screen in step with the running quest. While it is open, quest events lead to
 * handlers that rewrite the guide line, the mission number and the reward icon, reading the quest
 * manager afresh each time. Those subscriptions hang on the `opened` scope, which ends on closing
 * and before each new opening; the ones for buttons and language are made once, on creation.
 * Opening also decides whether a tutorial has to start on top.
 */
#include "game/screens/ui_game_play.h"

#include "engine/ui/translations.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/quest_events.h"
#include "game/core/ui_manager.h"
#include "game/quests/quest_manager.h"
#include "game/screens/ui_quest.h"
#include "game/screens/ui_setting.h"
#include "game/screens/ui_tutorial.h"

// A declaration is enough, as the type only serves as the template argument of `IsOpened` below.
class UIShowAds;

namespace {

/// None once the quest is done, nor while it still waits to be accepted from its giver.
const QuestRewardSO* RewardInSight() {
    const QuestManager* quests = QuestManager::InsIfAny();
    const QuestInstance* quest = quests ? quests->CurrentQuest() : nullptr;
    if (!quest || quest->IsCompleted()) return nullptr;
    const QuestStepSO* first = quest->questData->initialStep;
    // The quest at index 0 never counts as waiting, so its reward is in sight from its first step.
    // One at index 3 whose initial step has the StartQuest condition gives null until that step is
    // left.
    const bool awaitsStartClaim = quests->GetCurrentQuestIndex() != 0 && first &&
                                  quest->currentStep == first &&
                                  first->conditionType2.Has(QuestConditionType2::StartQuest);
    return awaitsStartClaim ? nullptr : quest->questData->reward.Get();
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
    fields.Require("peeToiletAction", peeToiletAction);
    fields.Require("poopToiletAction", poopToiletAction);
    fields.Require("contentGroup", contentGroup);
    fields.Require("missionIndexText", missionIndexText);
    fields.Require("rewardIcon", rewardIcon);
    fields.Require("unknownRewardIcon", unknownRewardIcon);
}

void UIGamePlay::OnCreate() {
    settingBtn->onClick.Subscribe(this, [] { UIManager::Ins().OpenUI<UISetting>(); });
    questBtn->onClick.Subscribe(this, &UIGamePlay::OpenQuest);
    // The texts can hold words that were already translated when they were put together, so a
    // change of language has to build them again.
    Translations::OnLanguageChanged.Subscribe(this, &UIGamePlay::RefreshQuestTexts);
}

void UIGamePlay::Open() {
    UICanvas::Open();
    GetObject().SetSiblingIndex(0);  // Under every other screen.
    // Drops what an earlier opening subscribed, or opening twice without closing would run each
    // handler twice per event.
    opened.End();
    QuestEvents::OnQuestStarted.Subscribe(opened, this, &UIGamePlay::ShowQuest);
    QuestEvents::OnStepChanged.Subscribe(opened, this, &UIGamePlay::ShowQuest);
    QuestEvents::OnProgressChanged.Subscribe(opened, this, &UIGamePlay::RefreshQuestTexts);
    QuestEvents::OnQuestCompleted.Subscribe(opened, this, &UIGamePlay::CelebrateQuest);
    // The events only tell of changes from here on, so the quest already running is drawn by hand.
    ShowQuest();
    PrepareTutorial();
}

// Goes by the saved index, not by the running quest. At 0 the first tutorial opens at once, with
// the content group hidden; at 1 the second is only preloaded. A tutorial already done, or a
// higher index, leaves everything as it is.
void UIGamePlay::PrepareTutorial() {
    const int savedIndex = DataManager::Ins().LoadCurrentQuestIndex();
    if (!UITutorial::IsQuest1Done() && savedIndex == 0) {
        SetContentGroupActive(false);
        UIManager::Ins().OpenUI<UITutorial>().StartQuest1Tutorial();
    } else if (!UITutorial::IsQuest2Done() && savedIndex == 1) {
        UIManager::Ins().PreloadUI<UITutorial>();
    }
}

void UIGamePlay::OpenQuest() {
    if (!UIManager::Ins().IsOpened<UIShowAds>()) UIManager::Ins().OpenUI<UIQuest>();
}

void UIGamePlay::CloseDirectly() {
    UICanvas::CloseDirectly();
    opened.End();
}

void UIGamePlay::ShowQuest() {
    RefreshQuestTexts();
    RefreshRewardIcon();
}

// Once the quest reports itself completed, `RewardInSight` yields nothing and the unknown icon
// comes back. The texts stay as they are.
void UIGamePlay::CelebrateQuest() {
    RefreshRewardIcon();
    claimParticle->Play();
    AudioManager::Ins().PlaySFX("NoticeCompleteMission"_sound);
}

void UIGamePlay::RefreshQuestTexts() {
    const QuestManager* quests = QuestManager::InsIfAny();
    const QuestInstance* quest = quests ? quests->CurrentQuest() : nullptr;
    // With no quest or no step, the last texts stay up instead of going blank.
    if (!quest || !quest->currentStep) return;
    const QuestStepSO& step = *quest->currentStep;
    // The count is capped: a progress of 4 out of 3 reads 3/3. An amount of 1 or less shows the
    // bare description.
    if (step.requiredAmount > 1) {
        // A step of several hits or throws says how many are done, since one may not land.
        guideText->SetText(fmt::format("{} {}/{}", Translations::Of(step.description),
                                       std::min(quest->currentProgress, step.requiredAmount),
                                       step.requiredAmount));
    } else {
        guideText->SetTerm(step.description);
    }
    // The index counts from 0, so quest 0 reads as mission 1.
    const std::string& label = Translations::Of("Mission"_term);
    missionIndexText->SetText(fmt::format("{} {}", label.empty() ? "MISSION" : label,
                                          quests->GetCurrentQuestIndex() + 1));
}

void UIGamePlay::RefreshRewardIcon() {
    const QuestRewardSO* reward = RewardInSight();
    rewardIcon->SetSprite(reward ? reward->icon : unknownRewardIcon);
}

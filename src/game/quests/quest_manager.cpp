/*
 * Drives the player through the quest sequence and keeps the saved progress. Reports arrive
 * through QuestEvents; one that fits the open step's flags and target adds to its count, and a
 * full count leads through CompleteStep to the next step or to CompleteQuest. Completion may start
 * a cooldown, ticked in OnUpdate, whose end leads through Advance to an epilogue or the next
 * quest. Progress must be loaded before the first quest starts, since currentQuestIndex picks it.
 * Listeners can call back in during an event, so several methods hold their own reference to the
 * quest.
 */
#include "game/quests/quest_manager.h"

#include "game/core/data_manager.h"
#include "game/core/quest_events.h"
#include "game/core/ui_manager.h"
#include "game/items/item_base.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_object_spawner.h"
#include "game/quests/quest_socket_manager.h"
#include "game/screens/ui_mission_reward_popup.h"
#include "game/screens/ui_tutorial.h"
#include "services/services.h"

namespace {

/// An all-of step ticks the flag off for the rest of the run, whatever the report's target.
bool MeetsCondition(QuestStepSO& step, QuestConditionType flag) {
    if (!step.conditionType.Has(QuestConditionType::RequiredAll)) {
        return step.conditionType.Has(flag);
    }
    // With RequiredAll and flags A and B, a report of A leaves B and gives false; B then leaves
    // RequiredAll alone and gives true.
    step.conditionType.Remove(flag);
    return step.conditionType == QuestConditionType::RequiredAll;
}

bool MeetsTarget(const QuestStepSO& step, std::string_view targetId) {
    return step.targetId == QuestStepSO::kAnything || step.targetId == targetId ||
           ItemBase::TagsMatch(targetId, step.targetId);
}

void LogOnce(std::set<std::string>& logged, const QuestSO& quest, std::string_view event,
             int index) {
    // The insert fails for an id already in the set, which stops a repeat; index 0 is logged as
    // number 1.
    if (!logged.insert(quest.questId).second) return;
    Services::Get().analytics->LogEvent(fmt::format("{}{}", event, index + 1));
}

}  // namespace

void QuestManager::Describe(Fields& fields) {
    fields.Add("questSequence", questSequence);
    fields.Add("m_Spawner", m_Spawner);
    fields.Add("rollbackZone", rollbackZone);
    fields.Add("disableRollbackZoneAtIndex", disableRollbackZoneAtIndex);
}

void QuestManager::OnEnable() {
    Listen(QuestEvents::OnStepComplete, &QuestManager::HandleStepComplete);
    Listen(QuestEvents::OnStepByTypeCompleted, &QuestManager::HandleSignal);
    Listen(QuestEvents::OnStepByType2Completed, &QuestManager::HandleSignal2);
    Listen(QuestEvents::OnQuestCompletedWithFlag, &QuestManager::OfferReward);
}

void QuestManager::OnFirstFrame() {
    // Migrations run before the load, which reads the progress they may change.
    DataManager::Ins().RunMigrations(questSequence);
    LoadProgress();
    if (UITutorial::IsQuest1Done()) {
        // Starts the quest at the loaded index, which need not be the first.
        StartFirstQuest();
    } else if (currentQuestIndex > 0) {
        // The tutorial, which would start it, is only given to a player with no progress.
        UIManager::Ins().GetUI<UITutorial>().CompleteQuest1();
    }
}

void QuestManager::OnUpdate() {
    if (!isInCooldown) return;
    cooldownTimer -= Time::Delta();
    QuestEvents::OnCooldownTick(CooldownProgress());
    // Tested again because a listener to the tick may have ended the cooldown, which would then be
    // finished a second time.
    if (isInCooldown && cooldownTimer <= 0) FinishCooldown();
}

void QuestManager::OnDisable() {
    SaveProgress();
}

void QuestManager::LoadProgress() {
    const int lastIndex = std::max(static_cast<int>(questSequence.size()) - 1, 0);
    // A saved index past the end is pulled back: with five quests, 5 becomes 4. PrepareNextQuest
    // saves such an index after the last quest.
    currentQuestIndex = std::clamp(DataManager::Ins().LoadCurrentQuestIndex(), 0, lastIndex);
    claimedQuests = DataManager::Ins().LoadClaimedQuests();
    isLoaded = true;
    Log::Info("Claimed Count = {}", claimedQuests.size());
    for (const std::string& id : claimedQuests) Log::Info("Claimed: {}", id);

    UpdateRollbackZone(currentQuestIndex);
    QuestEvents::OnQuestProgressLoaded();
    Log::Info("Loaded Quest Progress - Index: {}, Claimed: {}", currentQuestIndex,
              claimedQuests.size());
}

void QuestManager::SaveProgress() {
    // Without its quests, or before the load, it would write index 0 over the player's progress.
    if (!isLoaded || questSequence.empty()) return;
    DataManager::Ins().SaveCurrentQuestIndex(currentQuestIndex);
    DataManager::Ins().SaveClaimedQuests(claimedQuests);
    Log::Info("Saved Quest Progress - Index: {}", currentQuestIndex);
}

int QuestManager::IndexOf(const QuestSO* quest) const {
    const auto found = std::ranges::find(questSequence, quest, &Asset<QuestSO>::Get);
    return found == questSequence.end() ? -1 : static_cast<int>(found - questSequence.begin());
}

QuestStepSO* QuestManager::CurrentStep() const {
    return currentQuest ? currentQuest->currentStep.Get() : nullptr;
}

float QuestManager::CooldownProgress() const {
    const float length = currentQuest ? currentQuest->questData->cooldownTime : 1;
    // Falls from 1 towards 0: 15 of 60 seconds left gives 0.25. The length test avoids a division
    // by zero.
    return length > 0 ? cooldownTimer / length : 0;
}

bool QuestManager::IsQuestComplete(const QuestSO* quest) const {
    if (!quest || !currentQuest) return false;
    const int index = IndexOf(quest);
    return index < currentQuestIndex || (index == currentQuestIndex && currentQuest->IsCompleted());
}

bool QuestManager::IsQuestClaimed(const QuestSO* quest) const {
    return quest && claimedQuests.contains(quest->questId);
}

void QuestManager::StartFirstQuest() {
    if (currentQuestIndex < std::ssize(questSequence)) {
        StartQuest(*questSequence[currentQuestIndex]);
    }
}

void QuestManager::StartQuest(QuestSO& quest) {
    // MeetsCondition strikes flags off the step data itself, so the steps are restored before the
    // quest is run again.
    quest.RestoreSteps();
    const auto started = std::make_shared<QuestInstance>(quest);
    currentQuest = started;
    currentQuestIndex = IndexOf(&quest);
    // The index and quest are set before the event, because a listener may complete the first step
    // from inside it.
    QuestEvents::OnQuestStarted(*started);
    SaveProgress();
    LogOnce(loggedStartQuests, quest, "START_QUEST_", IndexOf(&quest));
}

void QuestManager::PrepareNextQuest() {
    if (++currentQuestIndex < std::ssize(questSequence)) {
        StartQuest(*questSequence[currentQuestIndex]);
        return;
    }
    Log::Info("All quests completed!");
    QuestEvents::OnAllQuestsCompleted();
    SaveProgress();
}

void QuestManager::GoToQuestByIndex(int targetIndex) {
    if (targetIndex < 0 || targetIndex >= std::ssize(questSequence)) {
        Log::Error("Quest index {} không hợp lệ! (0-{})", targetIndex,
                   std::ssize(questSequence) - 1);
        return;
    }
    // Ended before the jump, or the old quest's clock would run on beside the new one.
    StopCooldown();
    currentQuestIndex = targetIndex;
    StartQuest(*questSequence[targetIndex]);
    SaveProgress();
    QuestSocketManager::Ins().RefreshActiveItems();
    ForceRefreshUI();
    Log::Info("Chuyển đến Quest {}: {}", targetIndex, questSequence[targetIndex]->questName);
}

void QuestManager::RevertToPreviousStep() {
    const auto quest = currentQuest;
    if (!quest || quest->stepHistory.empty()) return;
    // Only the index of the quest is saved, not its step, so going back a step needs no save.
    quest->currentStep = quest->stepHistory.back();
    quest->stepHistory.pop_back();
    quest->currentProgress = 0;
    QuestEvents::OnStepChanged(*quest);
}

QuestStepSO* QuestManager::OpenStep() const {
    return currentQuest && !currentQuest->IsCompleted() ? CurrentStep() : nullptr;
}

void QuestManager::HandleSignal(QuestConditionType flag, std::string_view targetId) {
    QuestStepSO* step = OpenStep();
    if (step && MeetsCondition(*step, flag)) CountReport(targetId, PopupDelay::Keep);
}

void QuestManager::HandleSignal2(QuestConditionType2 flag, std::string_view targetId) {
    const QuestStepSO* step = OpenStep();
    // The same rule as for the first kind: the step carries every flag of the report.
    if (!step || step->conditionType2 == QuestConditionType2::None ||
        !step->conditionType2.Has(flag)) {
        return;
    }
    const bool isBubbleClaim = flag == QuestConditionType2::StartQuest;
    CountReport(targetId, isBubbleClaim ? PopupDelay::Skip : PopupDelay::Keep);
}

void QuestManager::HandleStepComplete() {
    // Takes the step as done without looking at flags, target or amount.
    if (currentQuest) CompleteStep(PopupDelay::Keep);
}

void QuestManager::CountReport(std::string_view targetId, PopupDelay delay) {
    const auto quest = currentQuest;
    const QuestStepSO& step = *quest->currentStep;
    if (!MeetsTarget(step, targetId)) return;
    // With an amount of 3, the first two matching reports only raise the progress and the third
    // completes the step; with 0 a single report is enough.
    if (step.requiredAmount > 0) {
        QuestEvents::OnProgressChanged(*quest, ++quest->currentProgress);
        if (quest->currentProgress < step.requiredAmount) return;
    }
    CompleteStep(delay);
}

void QuestManager::CompleteStep(PopupDelay delay) {
    const auto quest = currentQuest;
    const QuestStepSO& step = *quest->currentStep;
    // Cleared before the move, so that guidance set up for the next step is not wiped.
    if (step.clearGuidanceOnComplete) ProximityGuidanceSystem::Ins().Clear();
    if (step.nextStep) {
        quest->ChangeStep(step.nextStep, true);
    } else {
        CompleteQuest(delay);
    }
}

void QuestManager::CompleteQuest(PopupDelay delay) {
    const auto quest = currentQuest;
    quest->MarkCompleted();
    // The cooldown runs before anyone hears of the completion, so that what they show of the
    // quest already has its clock.
    if (quest->questData->cooldownTime > 0) StartCooldown(quest->questData->cooldownTime);
    QuestEvents::OnQuestCompleted(*quest);
    QuestEvents::OnQuestCompletedWithFlag(*quest, delay == PopupDelay::Skip);
    LogOnce(loggedFinishQuests, *quest->questData, "FINISH_QUEST_", IndexOf(quest->questData));
    // The zone is set for the quest to come: with a limit of 3, completing index 2 already
    // switches it off.
    UpdateRollbackZone(currentQuestIndex + 1);
}

void QuestManager::OfferReward(QuestInstance& quest, bool skipDelay) {
    constexpr float kDelay = 1.5f;

    if (!quest.questData->reward) return;
    const auto show = [this, completed = Ref<QuestInstance>(quest)] {
        // After the delay the quest may be gone or replaced, and its reward is then no longer
        // offered.
        if (!completed || completed != CurrentQuest()) return;
        UIManager::Ins().GetUI<UIMissionRewardPopup>().Show(*completed);
    };
    if (skipDelay) {
        show();
    } else {
        After(kDelay, show);
    }
}

void QuestManager::StartCooldown(float seconds) {
    cooldownTimer = seconds;
    isInCooldown = true;
    QuestEvents::OnCooldownStarted(seconds);
}

void QuestManager::StopCooldown() {
    isInCooldown = false;
    cooldownTimer = 0;
}

void QuestManager::FinishCooldown() {
    // Stopped before Advance, which may start a quest whose listeners begin a new cooldown at
    // once; stopping afterwards would wipe that.
    StopCooldown();
    // The cooldown may have outlived its quest, and must not skip the next.
    if (currentQuest->IsCompleted()) Advance();
}

void QuestManager::SkipCooldown() {
    if (isInCooldown) FinishCooldown();
}

// Moves on even when the current quest is not completed.
void QuestManager::ForceNextQuestNow() {
    StopCooldown();
    Advance();
}

void QuestManager::Advance() {
    const auto quest = currentQuest;
    // Once isEpilogueTransition is set the epilogue is not entered again, so the next call goes on
    // to the next quest.
    if (quest && !quest->isEpilogueTransition && quest->questData->epilogueStep) {
        quest->EnterEpilogue(quest->questData->epilogueStep);
    } else {
        PrepareNextQuest();
    }
}

void QuestManager::CompleteEpilogue() {
    if (currentQuest && currentQuest->isEpilogueTransition) PrepareNextQuest();
}

bool QuestManager::ClaimReward(QuestSO* quest) {
    // The order matters: an incomplete or null quest stops at the first test and is never entered
    // as claimed. The insert comes before the events, so a second claim made from a listener
    // fails.
    if (!IsQuestComplete(quest) || !claimedQuests.insert(quest->questId).second) return false;
    SaveProgress();
    if (quest->reward) QuestEvents::OnRewardClaimed(nullptr, *quest->reward);
    QuestSocketManager::Ins().ActiveItemBySO(quest->reward);
    return true;
}

bool QuestManager::ClaimReward() {
    return currentQuest && ClaimReward(currentQuest->questData);
}

void QuestManager::AutoClaimReward() {
    if (!currentQuest || !currentQuest->IsCompleted()) return;
    const QuestSO& quest = *currentQuest->questData;
    // This path raises no OnRewardClaimed, and the claim reaches storage with the next
    // SaveProgress.
    if (claimedQuests.insert(quest.questId).second) {
        QuestSocketManager::Ins().ActiveItemBySO(quest.reward);
    }
}

void QuestManager::RespawnQuestItem() {
    if (m_Spawner) m_Spawner->RespawnQuestItem();
}

void QuestManager::ForceRefreshUI() {
    const auto quest = currentQuest;
    if (!quest) return;
    QuestEvents::OnProgressChanged(*quest, quest->currentProgress);
    // Repeats only the plain event, since OnQuestCompletedWithFlag would offer the reward again.
    if (quest->IsCompleted()) QuestEvents::OnQuestCompleted(*quest);
}

void QuestManager::UpdateRollbackZone(int questIndex) {
    if (rollbackZone) rollbackZone->SetActive(questIndex < disableRollbackZoneAtIndex);
}

#pragma once

#include <memory>
#include <set>
#include <span>

#include "game/core/quest_instance.h"
#include "game/core/singleton.h"

class QuestObjectSpawner;

/// Runs the quests in order, and alone decides which reported pranks count. Only the index and the
/// claims are saved, so a relaunch begins the current quest again.
class QuestManager final : public Singleton<QuestManager> {
public:
    void Describe(Fields& fields) override;
    /// Last, so that everything has had its first frame when the first quest starts.
    int Order() const override { return 1000; }

    std::span<const Asset<QuestSO>> QuestSequence() const { return questSequence; }
    std::span<const Asset<QuestSO>> GetAllQuests() const { return questSequence; }
    /// -1 for a quest that is not in the sequence.
    int IndexOf(const QuestSO* quest) const;
    /// Null before the first start. A completed quest stays until the next one starts.
    QuestInstance* CurrentQuest() const { return currentQuest.get(); }
    /// Null while no quest runs.
    QuestStepSO* CurrentStep() const;
    /// Past the end once the last quest is left behind.
    int GetCurrentQuestIndex() const { return currentQuestIndex; }
    bool IsInCooldown() const { return isInCooldown; }
    /// The fraction that is left.
    float CooldownProgress() const;
    /// False of every quest while none runs.
    bool IsQuestComplete(const QuestSO* quest) const;
    bool IsQuestClaimed(const QuestSO* quest) const;

    /// Starts the quest at the loaded index.
    void StartFirstQuest();
    /// Passes over any epilogue, and leaves a cooldown counting.
    void PrepareNextQuest();
    void SkipCooldown();
    /// On to the epilogue, if one is still to come, or else to the next quest.
    void ForceNextQuestNow();
    void CompleteEpilogue();
    void GoToQuestByIndex(int targetIndex);
    void RevertToPreviousStep();

    /// Whether it recorded a claim: the quest is complete and was not claimed before.
    bool ClaimReward(QuestSO* quest);
    bool ClaimReward();
    /// Claims for the running quest, without saving and without `OnRewardClaimed`.
    void AutoClaimReward();

    void RespawnQuestItem();
    void ForceRefreshUI();

private:
    enum class PopupDelay { Keep, Skip };

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    void LoadProgress();
    void SaveProgress();
    void StartQuest(QuestSO& quest);

    void HandleSignal(QuestConditionType flag, std::string_view targetId);
    void HandleSignal2(QuestConditionType2 flag, std::string_view targetId);
    void HandleStepComplete();
    /// The step that signals are tested against, if there is one.
    QuestStepSO* OpenStep() const;
    void CountReport(std::string_view targetId, PopupDelay delay);
    void CompleteStep(PopupDelay delay);
    void CompleteQuest(PopupDelay delay);
    void OfferReward(QuestInstance& quest, bool skipDelay);

    void StartCooldown(float seconds);
    void StopCooldown();
    void FinishCooldown();
    void Advance();
    void UpdateRollbackZone(int questIndex);

    std::vector<Asset<QuestSO>> questSequence;
    Ref<QuestObjectSpawner> m_Spawner;
    Ref<Object> rollbackZone;
    int disableRollbackZoneAtIndex = 0;

    /// Shared with each call that raises its events, as a listener may start another quest.
    std::shared_ptr<QuestInstance> currentQuest;
    int currentQuestIndex = 0;
    float cooldownTimer = 0;
    bool isInCooldown = false;
    bool isLoaded = false;
    std::set<std::string> claimedQuests;
    std::set<std::string> loggedStartQuests;
    std::set<std::string> loggedFinishQuests;
};

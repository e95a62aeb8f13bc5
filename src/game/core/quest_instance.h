#pragma once

#include "engine/base/ref.h"
#include "game/core/quest_data.h"

/// One playing of a quest. None of it is saved.
class QuestInstance final : public Tracked {
public:
    explicit QuestInstance(QuestSO& quest) : questData(&quest), currentStep(quest.initialStep) {}

    /// Plays the notification and raises `OnStepChanged`.
    void ChangeStep(Asset<QuestStepSO> newStep, bool addToHistory);
    /// Raises `OnStepChanged`, silently and without a history entry.
    void EnterEpilogue(Asset<QuestStepSO> epilogueStep);
    void MarkCompleted() { isCompleted = true; }
    bool IsCompleted() const { return isCompleted; }

    Asset<QuestSO> questData;
    Asset<QuestStepSO> currentStep;
    int currentProgress = 0;
    /// The steps already passed, the latest last.
    std::vector<Asset<QuestStepSO>> stepHistory;
    bool isEpilogueTransition = false;

private:
    bool isCompleted = false;
};

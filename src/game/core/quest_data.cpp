/*
 * Names the serialized fields of quests, their steps and their rewards, and puts a quest's steps
 * back to their restored conditions. Steps form a chain through nextStep that starts at
 * initialStep, which is the one reference a quest requires.
 */
#include "game/core/quest_data.h"

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

void QuestStepSO::Describe(Fields& fields) {
    fields.Add("description", description, NameKind::Term);
    fields.Add("bubbleTexts", bubbleTexts, NameKind::Term);
    fields.Add("conditionType", conditionType);
    fields.Add("conditionType2", conditionType2);
    fields.Add("targetId", targetId);
    fields.Add("requiredAmount", requiredAmount);
    fields.Add("nextStep", nextStep);
    fields.Add("isFinalStep", isFinalStep);
    fields.Add("clearGuidanceOnComplete", clearGuidanceOnComplete);
}

void QuestRewardSO::Describe(Fields& fields) {
    fields.Add("rewardId", rewardId);
    fields.Add("icon", icon);
    fields.Add("requireAds", requireAds);
    fields.Add("itemPrefab", itemPrefab);
}

void QuestSO::Describe(Fields& fields) {
    fields.Add("questId", questId);
    fields.Add("questName", questName, NameKind::Term);
    fields.Require("initialStep", initialStep);
    fields.Add("allSteps", allSteps);
    fields.Add("reward", reward);
    fields.Add("epilogueStep", epilogueStep);
    fields.Add("cooldownTime", cooldownTime);
}

void QuestSO::RestoreSteps() {
    // A chain may lead back to an earlier step, so the walk ends at the first one that it met.
    std::vector<QuestStepSO*> walked;
    // For steps A, B and back to A, A and B are restored once each and the second A ends the walk.
    // A null initialStep or nextStep ends it too.
    for (QuestStepSO* step = initialStep.Get();
         step && std::ranges::find(walked, step) == walked.end(); step = step->nextStep.Get()) {
        walked.push_back(step);
        step->RestoreConditions();
    }
    // Restored separately, as the chain need not lead to the epilogue, and a quest may have none.
    if (QuestStepSO* epilogue = epilogueStep.Get()) epilogue->RestoreConditions();
}

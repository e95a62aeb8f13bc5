#pragma once

#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/scene/assets.h"
#include "game/core/quest_conditions.h"

class Sprite;
class Template;

class QuestStepSO final : public DataAsset {
public:
    /// The `targetId` that accepts every target.
    static constexpr char kAnything[] = "Anything";

    void Describe(Fields& fields) override;
    void OnLoaded(const Data&) override { authoredConditionType = conditionType; }
    /// Gives back the flags that an all-of step has lost in an earlier run of its quest.
    void RestoreConditions() { conditionType = authoredConditionType; }

    /// The term of the objective line; also what the bubbles say when `bubbleTexts` is empty.
    std::string description;
    std::vector<std::string> bubbleTexts;
    /// With `RequiredAll`, the quest manager clears each flag here as it is reported, for the run.
    Flags<QuestConditionType> conditionType;
    Flags<QuestConditionType2> conditionType2;
    /// An item id, a tag of one, or the name of a place.
    std::string targetId;
    /// At 0 or less, the first match completes the step without counting.
    int requiredAmount = 1;
    Asset<QuestStepSO> nextStep;
    bool isFinalStep = false;
    bool clearGuidanceOnComplete = false;

private:
    Flags<QuestConditionType> authoredConditionType;
};

class QuestRewardSO final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// Also a key of the save file.
    std::string rewardId;
    Asset<Sprite> icon;
    bool requireAds = false;
    Asset<Template> itemPrefab;
};

class QuestSO final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// Saved among the claimed quests.
    std::string questId;
    std::string questName;  ///< A term.
    Asset<QuestStepSO> initialStep;
    std::vector<Asset<QuestStepSO>> allSteps;  ///< For authors only.
    Asset<QuestRewardSO> reward;
    /// Runs after the cooldown, before the next quest.
    Asset<QuestStepSO> epilogueStep;
    float cooldownTime = 0;

    /// Each of its steps as it was written, so that the quest can be played again.
    void RestoreSteps();
};

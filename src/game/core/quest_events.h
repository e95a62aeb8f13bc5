#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "game/core/quest_conditions.h"

class QuestInstance;
class QuestRewardSO;

struct QuestEvents {
    // Raised by whoever plays a prank, with one flag and its target's id. They only report: the
    // quest manager decides what counts.
    static inline Event<QuestConditionType, std::string_view> OnStepByTypeCompleted;
    static inline Event<QuestConditionType2, std::string_view> OnStepByType2Completed;
    /// Raised by the guidance, to complete a step that only points the arrow.
    static inline Event<> OnStepComplete;

    // Raised by the quest flow.
    static inline Event<> OnQuestProgressLoaded;
    static inline Event<QuestInstance&> OnQuestStarted;
    static inline Event<QuestInstance&> OnStepChanged;
    static inline Event<QuestInstance&, int> OnProgressChanged;
    static inline Event<QuestInstance&> OnQuestCompleted;
    /// Right after `OnQuestCompleted`, with whether the reward popup skips its delay.
    static inline Event<QuestInstance&, bool> OnQuestCompletedWithFlag;
    /// The instance is null: an earlier quest's reward can be claimed too.
    static inline Event<QuestInstance*, QuestRewardSO&> OnRewardClaimed;
    static inline Event<> OnAllQuestsCompleted;
    /// With its length in seconds.
    static inline Event<float> OnCooldownStarted;
    /// With the fraction that is left.
    static inline Event<float> OnCooldownTick;
    static inline Event<> OnClaimButtonShown;
};

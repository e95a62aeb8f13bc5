#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/quest_data.h"

class ItemBase;

/// Finds the quests that could not be played to their end with the objects that it was shown.
class QuestCheck {
public:
    /// Notes the ids and tags on and under `root`, which need not be active.
    void Inspect(const Object& root);
    /// One line each. The last quest of a sequence is the closing one, which never ends.
    std::vector<std::string> Problems(std::span<const Asset<QuestSO>> sequence) const;

private:
    using Names = std::set<std::string>;

    void InspectItem(const ItemBase& item);
    /// Empty when there is nothing wrong with it.
    std::string ProblemOf(const QuestSO& quest) const;
    bool IsTargetCarried(const QuestStepSO& step) const;
    /// What a report of one of the step's pranks may name.
    const Names& Reported(const QuestStepSO& step) const;

    Names arrowTags;
    Names itemTags;
    Names questItems;
    Names destinations;
    Names bubbles;
    Names water;
    Names boards;
    Names balloonStages;
};

#include "support/quest_check.h"

#include "game/items/item_base.h"
#include "game/quests/quest_triggers.h"

using enum QuestConditionType;
using Type2 = QuestConditionType2;

void QuestCheck::Inspect(const Object& root) {
    for (const IArrowTarget* target : root.FindAllInChildren<IArrowTarget>(Inactive::Include)) {
        arrowTags.insert(target->ArrowTargetTags().begin(), target->ArrowTargetTags().end());
    }
    for (const ItemBase* item : root.FindAllInChildren<ItemBase>(Inactive::Include)) {
        if (dynamic_cast<const ItemDecorate*>(item)) continue;
        for (Names* names : {&arrowTags, &itemTags}) {
            names->insert(item->ItemID);
            names->insert(item->AdditionalTags().begin(), item->AdditionalTags().end());
        }
        if (item->IsQuestItem) questItems.insert(item->ItemID);
    }
    for (const auto& place : root.FindAllInChildren<DestinationTrigger>(Inactive::Include)) {
        destinations.insert(place->DestinationName());
    }
}

std::vector<std::string> QuestCheck::Problems(std::span<const Asset<QuestSO>> sequence) const {
    std::vector<std::string> problems;
    Names ids;
    for (const Asset<QuestSO>& quest : sequence) {
        const auto report = [&](std::string_view problem) {
            if (!problem.empty()) problems.push_back(fmt::format("{}: {}", quest->Path(), problem));
        };
        report(ProblemOf(*quest));
        if (quest->questId.empty() || !ids.insert(quest->questId).second) {
            report("it has no id of its own");
        }
        const bool isClosing = &quest == &sequence.back();
        if (!isClosing && !quest->reward && quest->cooldownTime <= 0) {
            report("with neither a reward nor a cooldown, nothing starts the next quest");
        }
        if (quest->reward && !(quest->reward->icon && quest->reward->itemPrefab)) {
            report("its reward lacks an icon or an item");
        }
    }
    return problems;
}

std::string QuestCheck::ProblemOf(const QuestSO& quest) const {
    Names passed;
    for (const QuestStepSO* step = quest.initialStep; step; step = step->nextStep) {
        if (!passed.insert(step->Path()).second) return "its steps loop at " + step->Path();
        if (!IsTargetCarried(*step)) {
            return fmt::format("nothing carries '{}', the target of {}", step->targetId,
                               step->Path());
        }
    }
    return {};
}

bool QuestCheck::IsTargetCarried(const QuestStepSO& step) const {
    const Flags<QuestConditionType> flags = step.conditionType;
    const bool onlyPoints = flags.HasAny(Flags(ArrowTarget) | StealArrowTarget);
    if (onlyPoints || flags.Has(InteractWorldObject)) {
        if (!arrowTags.contains(step.targetId)) return false;
        if (onlyPoints) return true;
    }
    // The elephant answers with whatever the step asks for.
    if (flags.Has(TalkToNPC) || (flags.IsEmpty() && step.conditionType2.IsEmpty())) return true;
    if (flags.Has(BringToElephant)) return questItems.contains(step.targetId);
    return step.targetId == QuestStepSO::kAnything || Reported(step).contains(step.targetId);
}

const QuestCheck::Names& QuestCheck::Reported(const QuestStepSO& step) const {
    static const Names kChicken{"Chicken"};
    if (step.conditionType2.Has(Type2::PlayerReach)) return destinations;
    if (step.conditionType2.Has(Type2::TeaseChicken)) return kChicken;
    return itemTags;
}

/*
 * Gathers the names that objects in a scene can answer to, then follows each quest's chain of
 * steps and reports targets that nobody answers to. Inspect only adds to the sets, so several
 * roots can be shown one after another. Problems reads what has been gathered so far, so it
 * belongs after the last Inspect.
 */
#include "support/quest_check.h"

#include "game/core/item_id.h"
#include "game/items/item_base.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/minigames/balloons.h"
#include "game/quests/minigames/darts.h"
#include "game/quests/quest_triggers.h"

using enum QuestConditionType;
using Type2 = QuestConditionType2;

namespace {

template <class T>
std::vector<Ref<T>> All(const Object& root) {
    return root.FindAllInChildren<T>(Inactive::Include);
}

}  // namespace

void QuestCheck::Inspect(const Object& root) {
    for (const auto& item : All<ItemBase>(root)) InspectItem(*item);
    for (const auto& target : All<IArrowTarget>(root)) {
        arrowTags.insert(target->ArrowTargetTags().begin(), target->ArrowTargetTags().end());
    }
    for (const auto& place : All<DestinationTrigger>(root))
        destinations.insert(place->DestinationName());
    for (const auto& bubble : All<QuestBubbleInteract>(root)) bubbles.insert(bubble->TargetId());
    for (const auto& board : All<ProjectileHitTarget>(root)) boards.insert(board->TargetId());
    for (const auto& stand : All<BalloonShooterGroup>(root)) {
        // Stages go by their index: a stand with three adds "0", "1" and "2", and a second stand
        // with two adds nothing new.
        for (size_t i = 0; i < stand->StageCount(); ++i) balloonStages.insert(std::to_string(i));
    }
    if (!All<OnTriggerWater>(root).empty()) water.insert(ItemID::ButtonWater);
}

void QuestCheck::InspectItem(const ItemBase& item) {
    // Leaves before anything is noted, so such an item's id and tags cannot satisfy a step from
    // here.
    if (dynamic_cast<const ItemDecorate*>(&item)) return;
    for (Names* names : {&arrowTags, &itemTags}) {
        names->insert(item.ItemID);
        names->insert(item.AdditionalTags().begin(), item.AdditionalTags().end());
    }
    // Only the id goes in, so a BringToElephant step that names a mere tag is reported.
    if (item.IsQuestItem) questItems.insert(item.ItemID);
}

std::vector<std::string> QuestCheck::Problems(std::span<const Asset<QuestSO>> sequence) const {
    std::vector<std::string> problems;
    Names ids;
    for (const Asset<QuestSO>& quest : sequence) {
        const auto report = [&](std::string_view problem) {
            if (!problem.empty()) problems.push_back(fmt::format("{}: {}", quest->Path(), problem));
        };
        report(ProblemOf(*quest));
        // An empty id stops the test before the insert. Of two quests that share an id, only the
        // later is reported.
        if (quest->questId.empty() || !ids.insert(quest->questId).second) {
            report("it has no id of its own");
        }
        // Compares places in the sequence, not quests, so `quest` has to stay a reference.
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
        // Without this a chain such as A, B, A would never end; the second A fails to insert.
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
    // InteractWorldObject alone must pass here and then the checks below as well, while an arrow
    // step is settled here.
    if (onlyPoints || flags.Has(InteractWorldObject)) {
        if (!arrowTags.contains(step.targetId)) return false;
        if (onlyPoints) return true;
    }
    // The elephant answers with whatever the step asks for.
    if (flags.Has(TalkToNPC) || (flags.IsEmpty() && step.conditionType2.IsEmpty())) return true;
    // Comes before the kAnything test, so that wildcard does not excuse a step of this kind.
    if (flags.Has(BringToElephant)) return questItems.contains(step.targetId);
    return step.targetId == QuestStepSO::kAnything || Reported(step).contains(step.targetId);
}

const QuestCheck::Names& QuestCheck::Reported(const QuestStepSO& step) const {
    // Static because the result is a reference that outlives the call.
    static const Names kChicken{"Chicken"};
    const Flags<Type2> flags = step.conditionType2;
    // The first match wins when a step has several flags, so the order matters.
    if (flags.Has(Type2::StartQuest)) return bubbles;
    if (flags.Has(Type2::PlayerReach)) return destinations;
    if (flags.Has(Type2::TeaseChicken)) return kChicken;
    if (flags.Has(Type2::BalloonMinigame)) return balloonStages;
    if (flags.HasAny(Flags(Type2::PlayMinigameDart) | Type2::PlayMinigameAxe)) return boards;
    return step.conditionType.Has(WashHands) ? water : itemTags;
}

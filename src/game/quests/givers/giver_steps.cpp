/*
 * Answers the givers' questions about a quest step from its condition flags and target id, keeping
 * no state of its own. One group tells which giver a step or quest belongs to and who speaks its
 * lines; the other tells which items a step accepts.
 */
#include "game/quests/givers/giver_steps.h"

#include "game/core/quest_data.h"
#include "game/core/quest_instance.h"
#include "game/items/item_base.h"

namespace {

bool Targets(const QuestStepSO& step, std::string_view id) {
    // An empty target matches every id.
    return step.targetId.empty() || step.targetId == id;
}

/// Whether it is met at a giver's bubble, by accepting there or by talking to her.
bool IsMetAtAGiver(const QuestStepSO& step) {
    return step.conditionType2.Has(QuestConditionType2::StartQuest) ||
           step.conditionType.Has(QuestConditionType::TalkToNPC);
}

}  // namespace

bool GiverSteps::StartsAt(const QuestStepSO* step, std::string_view giverId) {
    return step && step->conditionType2.Has(QuestConditionType2::StartQuest) &&
           Targets(*step, giverId);
}

bool GiverSteps::Addresses(const QuestSO& quest, std::string_view giverId) {
    // A quest's steps run one after another; the count guards against a loop in the data.
    constexpr int kMostSteps = 64;
    const QuestStepSO* step = quest.initialStep.Get();
    // Steps past the 64th are not looked at, so looping data ends in false unless a match comes
    // first.
    for (int i = 0; step && i < kMostSteps; ++i, step = step->nextStep.Get()) {
        if (IsMetAtAGiver(*step) && Targets(*step, giverId)) return true;
    }
    return false;
}

bool GiverSteps::NeedsAttention(const QuestStepSO* step) {
    using enum QuestConditionType;
    return step && step->conditionType.HasAny(Flags(TalkToNPC) | ArrowTarget);
}

bool GiverSteps::IsDelivery(const QuestStepSO* step) {
    return step && step->conditionType.Has(QuestConditionType::BringToElephant);
}

bool GiverSteps::WantsQuestItem(const QuestStepSO* step, const ItemBase& item) {
    return IsDelivery(step) && item.IsQuestItem && Targets(*step, item.ItemID);
}

bool GiverSteps::HandsToAVisitor(const QuestStepSO* step, const ItemBase& item) {
    using enum QuestConditionType;
    if (!step) return false;
    // This condition takes any item and skips the target test, unlike the three below.
    if (step->conditionType.Has(GiveVisitorAnything)) return true;
    return step->conditionType.HasAny(Flags(FeedVisitor) | GiveVisitor | EquipVisitor) &&
           (Targets(*step, item.ItemID) || step->targetId == QuestStepSO::kAnything);
}

std::string_view GiverSteps::Speaker(const QuestInstance& quest,
                                     std::span<const std::string> givers) {
    // An empty list has no front to fall back on. Otherwise the result can point into the strings
    // of `givers`, so they must outlive it.
    if (givers.empty()) return {};
    const QuestStepSO* step = quest.currentStep.Get();
    if (quest.isEpilogueTransition || !step) return givers.front();
    // The step's own target wins even if it is not among `givers`.
    if (IsMetAtAGiver(*step) && !step->targetId.empty()) return step->targetId;
    // The order of `givers` breaks ties: a quest with an untargeted talk step addresses them all,
    // so the first is chosen.
    for (const std::string& giver : givers) {
        if (Addresses(*quest.questData, giver)) return giver;
    }
    return givers.front();
}

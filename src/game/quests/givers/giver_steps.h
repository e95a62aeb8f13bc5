#pragma once

#include <span>
#include <string>
#include <string_view>

class ItemBase;
class QuestInstance;
class QuestSO;
class QuestStepSO;

/// What the quest givers read from a step. A null step asks for nothing, and an empty target
/// stands for any giver or any quest item.
namespace GiverSteps {

/// Whether it is met by accepting at that giver's bubble.
bool StartsAt(const QuestStepSO* step, std::string_view giverId);
/// Whether one of its steps is met at that giver, or at any, by accepting or by talking to her.
bool Addresses(const QuestSO& quest, std::string_view giverId);
/// Whether it keeps a giver awake wherever the player is.
bool NeedsAttention(const QuestStepSO* step);
bool IsDelivery(const QuestStepSO* step);
/// Whether it is a delivery of that item, and the item is a quest item.
bool WantsQuestItem(const QuestStepSO* step, const ItemBase& item);
/// The giver whose bubble says the lines of the quest as it stands: the one that its step is met
/// at, or else the first of `givers` that the quest is met at, or else the first of them. An
/// epilogue is said by the first.
std::string_view Speaker(const QuestInstance& quest, std::span<const std::string> givers);
/// Whether it is met by feeding, dressing or giving that item to any visitor.
bool HandsToAVisitor(const QuestStepSO* step, const ItemBase& item);

}  // namespace GiverSteps

/*
 * Shows the decorations of quests that come before the running one. A full refresh on enabling, on
 * a quest's start and on a claimed reward sets each entry from its quest's index. Between
 * refreshes, EnableItemByID can add one of the running quest's own.
 */
#include "game/quests/givers/elephant_decorator.h"

#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/quests/quest_manager.h"

void ElephantDecorator::ElephantDecorEntry::Describe(Fields& fields) {
    fields.Require("quest", quest);
    fields.Require("item", item);
}

void ElephantDecorator::Describe(Fields& fields) {
    fields.Add("itemList", itemList);
}

void ElephantDecorator::OnEnable() {
    Listen(QuestEvents::OnQuestStarted, &ElephantDecorator::RefreshDecorations);
    Listen(QuestEvents::OnRewardClaimed, &ElephantDecorator::RefreshDecorations);
    RefreshDecorations();
}

void ElephantDecorator::RefreshDecorations() {
    const QuestManager& quests = QuestManager::Ins();
    // With no quest running there is no index to compare with, so the decorations stay as they
    // are.
    if (!quests.CurrentQuest()) return;
    const int running = quests.IndexOf(quests.CurrentQuest()->questData);
    for (const ElephantDecorEntry& entry : itemList) {
        const int index = quests.IndexOf(entry.quest);
        // With the running quest at 2, entries at 0 and 1 show, while 2 and a negative index are
        // hidden.
        entry.item->GetObject().SetActive(index >= 0 && index < running);
    }
}

void ElephantDecorator::EnableItemByID(std::string_view id) {
    const QuestInstance* running = QuestManager::Ins().CurrentQuest();
    if (!running) return;
    const auto entry = std::ranges::find_if(itemList, [&](const ElephantDecorEntry& candidate) {
        return candidate.quest == running->questData && candidate.item->ItemID == id;
    });
    if (entry != itemList.end()) entry->item->GetObject().SetActive(true);
}

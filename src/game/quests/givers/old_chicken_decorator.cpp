/*
 * Switches on the objects that stand for things already brought. Refresh sets every entry from the
 * quest index, on enabling and whenever progress is loaded, while FinalizeEntry shows a fresh
 * delivery without waiting for that index to move.
 */
#include "game/quests/givers/old_chicken_decorator.h"

#include "game/core/quest_events.h"
#include "game/quests/quest_manager.h"

void OldChickenDecorator::BringEntry::Describe(Fields& fields) {
    fields.Require("targetId", targetId);
    fields.Require("unlockAfterQuestIndex", unlockAfterQuestIndex);
    fields.Require("decorator", decorator);
}

void OldChickenDecorator::Describe(Fields& fields) {
    fields.Add("entries", entries);
}

void OldChickenDecorator::OnEnable() {
    Listen(QuestEvents::OnQuestProgressLoaded, &OldChickenDecorator::Refresh);
    Refresh();
}

void OldChickenDecorator::Refresh() {
    const int questIndex = QuestManager::Ins().GetCurrentQuestIndex();
    for (const BringEntry& entry : entries) {
        // An entry with index 2 stays hidden during quest 2 and shows from quest 3 on.
        entry.decorator->SetActive(entry.unlockAfterQuestIndex < questIndex);
    }
}

std::optional<Vec3> OldChickenDecorator::GetDecoratorPosition(std::string_view targetId) const {
    const auto entry = std::ranges::find(entries, targetId, &BringEntry::targetId);
    if (entry == entries.end()) return std::nullopt;
    return entry->decorator->Position();
}

void OldChickenDecorator::FinalizeEntry(std::string_view targetId) {
    for (const BringEntry& entry : entries) {
        // Shows every entry with this id, whereas GetDecoratorPosition uses the first.
        if (entry.targetId == targetId) entry.decorator->SetActive(true);
    }
}

/*
 * Switches on the scene objects that stand for earned rewards, and hands reward items to the
 * player. Enabling and each progress-loaded event run the same refresh, which takes the quests
 * before the current index and looks up the socket of each reward.
 */
#include "game/quests/quest_socket_manager.h"

#include "engine/scene/pool.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/player/player_interaction.h"
#include "game/quests/quest_manager.h"

void QuestRewardEntry::Describe(Fields& fields) {
    fields.Add("reward", reward);
    fields.Add("socketObject", socketObject);
}

void QuestSocketManager::Describe(Fields& fields) {
    fields.Add("questRewardList", questRewardList);
    fields.Add("playerInteraction", playerInteraction);
}

void QuestSocketManager::OnEnable() {
    Listen(QuestEvents::OnQuestProgressLoaded, &QuestSocketManager::RefreshActiveItems);
    // Runs once at once as well, for progress that was loaded before the listener was in place.
    RefreshActiveItems();
}

Object* QuestSocketManager::SocketOf(const QuestRewardSO& reward) const {
    Object* socket = nullptr;
    for (const QuestRewardEntry& entry : questRewardList) {
        // The search goes on after a match, so the last row with a socket wins.
        if (entry.reward == &reward && entry.socketObject) socket = entry.socketObject;
    }
    return socket;
}

void QuestSocketManager::ActiveItemBySO(const QuestRewardSO* questReward) {
    if (!questReward) return;
    if (Object* socket = SocketOf(*questReward)) {
        socket->SetActive(true);
    } else {
        Log::Warning("The reward '{}' has no socket", questReward->rewardId);
    }
}

void QuestSocketManager::RefreshActiveItems() {
    const QuestManager& quests = QuestManager::Ins();
    const std::span<const Asset<QuestSO>> sequence = quests.QuestSequence();
    // The index can pass the end of the sequence, so both bounds are needed: index 2 shows quests
    // 0 and 1.
    for (int i = 0; i < quests.GetCurrentQuestIndex() && i < std::ssize(sequence); ++i) {
        ActiveItemBySO(sequence[i]->reward);
    }
}

void QuestSocketManager::GetRewardItemBySO(const QuestRewardSO* questReward) {
    if (!questReward || !questReward->itemPrefab || !playerInteraction) return;
    Object& reward =
        Pool::Rent(*questReward->itemPrefab, playerInteraction->Position(), kNoRotation);
    if (ItemBase* item = reward.Find<ItemBase>()) {
        playerInteraction->OnDropButton();
        playerInteraction->PickupItem(item);
    }
}

#pragma once

#include "game/core/singleton.h"

class PlayerInteraction;
class QuestRewardSO;

struct QuestRewardEntry {
    void Describe(Fields& fields);

    Asset<QuestRewardSO> reward;
    /// Inactive until the reward is shown.
    Ref<Object> socketObject;
};

/// Shows the rewards that the player has earned, each at its own place in the park.
class QuestSocketManager final : public Singleton<QuestSocketManager> {
public:
    void Describe(Fields& fields) override;

    /// Null for a reward without one.
    Object* SocketOf(const QuestRewardSO& reward) const;
    void ActiveItemBySO(const QuestRewardSO* questReward);
    /// Shows the reward of every quest before the current one, claimed or not.
    void RefreshActiveItems();
    /// Puts a new copy of the reward's item into the player's hand, dropping what that holds.
    void GetRewardItemBySO(const QuestRewardSO* questReward);

private:
    void OnEnable() override;

    std::vector<QuestRewardEntry> questRewardList;
    Ref<PlayerInteraction> playerInteraction;
};

#pragma once

#include <set>
#include <span>

#include "game/core/quest_data.h"
#include "game/core/singleton.h"

/// The keys of the save file. Each call reads or writes the store at once.
class DataManager final : public Singleton<DataManager> {
public:
    static constexpr char CURRENT_SOUND[] = "CURRENT_SOUND";
    static constexpr char CURRENT_MUSIC[] = "CURRENT_MUSIC";
    static constexpr char CURRENT_VIBRATION[] = "CURRENT_VIBRATION";
    static constexpr char CURRENT_QUEST_INDEX[] = "CURRENT_QUEST_INDEX";
    static constexpr char CLAIMED_QUESTS[] = "CLAIMED_QUESTS";
    static constexpr char FREE_PEE_COUNT[] = "FREE_PEE_COUNT";
    static constexpr char FREE_POOP_COUNT[] = "FREE_POOP_COUNT";
    static constexpr char DATA_VERSION[] = "DATA_VERSION";
    static constexpr int CURRENT_DATA_VERSION = 2;
    /// Version 2 put two quests into the sequence, two places after this index.
    static constexpr int MIGRATION_V2_THRESHOLD = 18;
    static constexpr char MIGRATION_V2_QUEST_A[] = "quest_19.5_051";
    static constexpr char MIGRATION_V2_QUEST_B[] = "quest_19.51_052";

    using QuestIds = std::set<std::string>;

    bool GetSoundState() const;
    void SetSoundState(bool state);
    bool GetMusicState() const;
    void SetMusicState(bool state);
    bool GetVibrationState() const;
    void SetVibrationState(bool state);

    /// Whether the reward still needs an ad.
    bool GetQuestReward(const QuestRewardSO& questReward) const;
    /// Records that it no longer does.
    void SetQuestReward(const QuestRewardSO& questReward);

    /// Never negative.
    int LoadCurrentQuestIndex() const;
    void SaveCurrentQuestIndex(int questIndex);
    QuestIds LoadClaimedQuests() const;
    void SaveClaimedQuests(const QuestIds& claimedQuestIds);
    void ResetQuestProgress();
    void ClearClaimedQuests();

    int GetCurrentFreePee() const;
    void SetCurrentFreePee(int value);
    int GetCurrentFreePoop() const;
    void SetCurrentFreePoop(int value);

    /// Brings an older save up to `CURRENT_DATA_VERSION`, in one write.
    void RunMigrations(std::span<const Asset<QuestSO>> questSequence);

private:
    void MigrateV2(std::span<const Asset<QuestSO>> questSequence);
};

/*
 * Reads and writes settings, quest progress and free toilet uses straight through
 * Storage::Saves(), with no copy held here. A value that was never saved reads as the default in
 * its getter. RunMigrations belongs before the first use of the quest index, because an older
 * index counts places in a sequence without the two inserted quests.
 */
#include "game/core/data_manager.h"

#include "engine/platform/saved_values.h"

namespace {

constexpr int kFreeToiletUses = 3;

SavedValues::Strings AsList(const DataManager::QuestIds& ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace

bool DataManager::GetSoundState() const {
    return Storage::Saves().Get(CURRENT_SOUND, true);
}

void DataManager::SetSoundState(bool state) {
    Storage::Saves().Set(CURRENT_SOUND, state);
}

bool DataManager::GetMusicState() const {
    return Storage::Saves().Get(CURRENT_MUSIC, true);
}

void DataManager::SetMusicState(bool state) {
    Storage::Saves().Set(CURRENT_MUSIC, state);
}

bool DataManager::GetVibrationState() const {
    return Storage::Saves().Get(CURRENT_VIBRATION, true);
}

void DataManager::SetVibrationState(bool state) {
    Storage::Saves().Set(CURRENT_VIBRATION, state);
}

// The reward's id is itself the key, so it must differ from the other keys of the save. Until
// SetQuestReward stores false, the asset's own requireAds is the answer.
bool DataManager::GetQuestReward(const QuestRewardSO& questReward) const {
    return Storage::Saves().Get(questReward.rewardId, questReward.requireAds);
}

void DataManager::SetQuestReward(const QuestRewardSO& questReward) {
    Storage::Saves().Set(questReward.rewardId, false);
}

int DataManager::LoadCurrentQuestIndex() const {
    // A stored -1 reads as 0. There is no upper limit, so callers must check the index against
    // their sequence.
    return std::max(Storage::Saves().Get(CURRENT_QUEST_INDEX, 0), 0);
}

void DataManager::SaveCurrentQuestIndex(int questIndex) {
    Storage::Saves().Set(CURRENT_QUEST_INDEX, questIndex);
}

DataManager::QuestIds DataManager::LoadClaimedQuests() const {
    const auto ids = Storage::Saves().Get(CLAIMED_QUESTS, SavedValues::Strings());
    return {ids.begin(), ids.end()};
}

void DataManager::SaveClaimedQuests(const QuestIds& claimedQuestIds) {
    Storage::Saves().Set(CLAIMED_QUESTS, AsList(claimedQuestIds));
}

void DataManager::ResetQuestProgress() {
    // DATA_VERSION stays, so a save that is already migrated is not shifted again after a reset.
    Storage::Saves().Remove({CURRENT_QUEST_INDEX, CLAIMED_QUESTS});
}

void DataManager::ClearClaimedQuests() {
    Storage::Saves().Remove({CLAIMED_QUESTS});
}

int DataManager::GetCurrentFreePee() const {
    return Storage::Saves().Get(FREE_PEE_COUNT, kFreeToiletUses);
}

void DataManager::SetCurrentFreePee(int value) {
    Storage::Saves().Set(FREE_PEE_COUNT, value);
}

int DataManager::GetCurrentFreePoop() const {
    return Storage::Saves().Get(FREE_POOP_COUNT, kFreeToiletUses);
}

void DataManager::SetCurrentFreePoop(int value) {
    Storage::Saves().Set(FREE_POOP_COUNT, value);
}

void DataManager::RunMigrations(std::span<const Asset<QuestSO>> questSequence) {
    // A save without a version counts as 0 and is migrated too; for a new one, with index 0, that
    // only writes the version.
    if (Storage::Saves().Get(DATA_VERSION, 0) < CURRENT_DATA_VERSION) MigrateV2(questSequence);
}

void DataManager::MigrateV2(std::span<const Asset<QuestSO>> questSequence) {
    constexpr int kInserted = 2;
    constexpr int kFirstShifted = MIGRATION_V2_THRESHOLD + kInserted;
    SavedValues::Values changes{{DATA_VERSION, CURRENT_DATA_VERSION}};
    if (const int index = LoadCurrentQuestIndex(); index >= kFirstShifted) {
        const int shifted =
            std::min(index, std::numeric_limits<int>::max() - kInserted) + kInserted;
        QuestIds claimed = LoadClaimedQuests();
        claimed.insert({MIGRATION_V2_QUEST_A, MIGRATION_V2_QUEST_B});
        // Index 25 becomes 27, and the quests at 20 to 26 are marked as claimed, as far as the
        // sequence reaches. Index 19 lies below 20 and stays as it is.
        for (int position = kFirstShifted;
             position < shifted && position < std::ssize(questSequence); ++position) {
            claimed.insert(questSequence[position]->questId);
        }
        changes[CURRENT_QUEST_INDEX] = shifted;
        changes[CLAIMED_QUESTS] = AsList(claimed);
    }
    // Version and index go in together, since an index saved without its version would be shifted
    // a second time.
    Storage::Saves().SetTogether(changes);
}

/*
 * Plants raw save values, restarts the game and checks what the data layer makes of them. The
 * first test takes an old quest index and claimed list through the migration twice. The second
 * shows that the stored vibration switch decides whether a haptic request becomes a pulse.
 */
#include "game/core/data_manager.h"

#include "engine/platform/haptics.h"
#include "engine/platform/saved_values.h"
#include "game/core/haptic_feedback_manager.h"
#include "support/game_test.h"

namespace {

using SavedData = GameTest;

TEST_F(SavedData, TheMigrationShiftsALateIndexOnce) {
    std::vector<QuestSO> quests(24);
    std::vector<Asset<QuestSO>> sequence;
    for (QuestSO& quest : quests) {
        // The size is read before the quest is appended, so ids run from "0" to "23" and match
        // positions.
        quest.questId = std::to_string(sequence.size());
        sequence.emplace_back(&quest);
    }
    const std::string a = "quest_19.5_051", b = "quest_19.51_052";
    constexpr int kMost = std::numeric_limits<int>::max();
    // Index 19 stays put, while 20 becomes 22 and claims both inserted quests plus "20" and "21".
    // The top index saturates instead of overflowing, and claims end with the sequence, at "23".
    const std::tuple<int, int, DataManager::QuestIds> cases[] = {
        {-4, 0, {"old"}},
        {19, 19, {"old"}},
        {20, 22, {"old", a, b, "20", "21"}},
        {25, 27, {"old", a, b, "20", "21", "22", "23"}},
        {kMost - 1, kMost, {"old", a, b, "20", "21", "22", "23"}},
    };
    for (const auto& [saved, index, claimed] : cases) {
        Storage::Saves().SetTogether({{"DATA_VERSION", 0},
                                      {"CURRENT_QUEST_INDEX", saved},
                                      {"CLAIMED_QUESTS", SavedValues::Strings{"old", "old"}}});
        // A second launch must change nothing: a repeated shift would take 20 to 24.
        for (int launch = 0; launch < 2; ++launch) {
            Restart();
            DataManager::Ins().RunMigrations(sequence);
        }
        EXPECT_EQ(DataManager::Ins().LoadCurrentQuestIndex(), index);
        EXPECT_EQ(DataManager::Ins().LoadClaimedQuests(), claimed) << saved;
    }
}

TEST_F(SavedData, TheVibrationSwitchHoldsBackPulses) {
    std::vector<HapticPulse> pulses;
    Haptics::Get().played.Subscribe(Scene::WhileLoaded(),
                                    [&](HapticPulse pulse) { pulses.push_back(pulse); });
    HapticFeedbackManager::MediumFeedback();
    DataManager::Ins().SetVibrationState(false);
    HapticFeedbackManager::LightFeedback();
    EXPECT_THAT(pulses, testing::ElementsAre(HapticPulse::Medium));
}

}  // namespace

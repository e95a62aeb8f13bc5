/*
 * Drives a quest instance by hand through two step changes and an epilogue, recording each
 * announcement and each "Notify" sound. Progress must go back to zero on the way into a new step.
 * The history grows only when the caller asks for it.
 */
#include "game/core/quest_instance.h"
#include "game/core/audio_manager.h"
#include "game/core/quest_events.h"
#include "support/game_test.h"

namespace {

using QuestSteps = GameTest;

TEST_F(QuestSteps, AChangeSoundsAndAnEpilogueIsMarkedBeforeItIsAnnounced) {
    Spawn("components: { AudioManager: { audioDatabase: audio/database } }");
    QuestStepSO first, second, epilogue;
    QuestSO quest;
    quest.initialStep = &first;
    QuestInstance running(quest);
    std::vector<std::pair<QuestStepSO*, bool>> announced;
    QuestEvents::OnStepChanged.Subscribe(Scene::WhileLoaded(), [&](QuestInstance& instance) {
        // The flag is copied while the event is being raised, so it has to be set before the
        // announcement; setting it afterwards would record false for the epilogue.
        announced.emplace_back(instance.currentStep.Get(), instance.isEpilogueTransition);
    });
    int notified = 0;
    AudioEvents::OnSFXPlayed.Subscribe(
        Scene::WhileLoaded(), [&](std::string_view id, Vec3) { notified += id == "Notify"; });

    running.currentProgress = 2;
    running.ChangeStep(&second, false);
    EXPECT_TRUE(running.stepHistory.empty());
    EXPECT_EQ(running.currentProgress, 0);
    EXPECT_EQ(notified, 1);
    Run(0.2);
    running.ChangeStep(&first, true);
    // What is stored is the step being left, second, not the one entered.
    EXPECT_THAT(running.stepHistory, testing::ElementsAre(&second));

    Run(0.2);
    running.currentProgress = 1;
    running.EnterEpilogue(&epilogue);
    EXPECT_EQ(running.currentProgress, 0);
    EXPECT_EQ(running.stepHistory.size(), 1u);
    // Of the two transitions since the last count, one added a sound.
    EXPECT_EQ(notified, 2);
    EXPECT_THAT(announced, testing::ElementsAre(std::pair{&second, false}, std::pair{&first, false},
                                                std::pair{&epilogue, true}));
}

}  // namespace

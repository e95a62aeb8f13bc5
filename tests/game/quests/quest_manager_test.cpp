/*
 * Takes quests through steps, cooldowns, epilogues, saved progress and rewards by reporting
 * events, and reads the outcome mostly from Where, as quest and step. Start loads at the saved
 * index with the tutorial done; Restart followed by Start acts as a new launch that finds what was
 * saved. PrepareNextQuest and GoToQuestByIndex change the quest without its remaining steps being
 * done.
 */
#include "game/quests/quest_test.h"

using testing::ElementsAre;

using QuestFlow = QuestTest;

TEST_F(QuestFlow, AStepCountsOnlyItsOwnPrankOnItsOwnTarget) {
    WriteQuest("a", {"conditionType: ThrowHitVisitor, targetId: Poop, requiredAmount: 2",
                     "conditionType2: InteractItem, targetId: Rock, requiredAmount: 0", kHit});
    Start(R"(
  Dung: { components: { ItemBase: { ItemID: GiraffePoop, additionalTags: [Poop] } } })");
    std::vector<int> progress;
    QuestEvents::OnProgressChanged.Subscribe(
        listening, [&](QuestInstance&, int count) { progress.push_back(count); });

    // Each of the first three reports misses in one respect: the target, the flag, or the set the
    // flag belongs to. The fourth matches and makes the count 1 of 2.
    Report(Type::ThrowHitVisitor, "Rock");
    Report(Type::ThrowHitSomeone, "Poop");
    Report(Type2::InteractItem, "Poop");
    Report(Type::ThrowHitVisitor, "Poop");
    EXPECT_EQ(Where(), "a/0");
    // Poop is a tag of the item whose id is GiraffePoop, so reporting that id counts for the step
    // as well.
    Report(Type::ThrowHitVisitor, "GiraffePoop");
    Report(Type::Custom, "Rock");  // The same bit as InteractItem, but of the other set.
    EXPECT_EQ(Where(), "a/1");
    // A requiredAmount of 0 does not complete the step by itself; it still takes one matching
    // report.
    Report(Type2::InteractItem, "Rock");
    Report(Type::HitSomeone);
    EXPECT_EQ(Where(), "a/done");
    Report(Type::HitSomeone);
    EXPECT_THAT(progress, ElementsAre(1, 2, 1));
}

TEST_F(QuestFlow, AnAllOfStepWaitsForEachFlagAndTestsOnlyTheLastTarget) {
    WriteQuest("a", {"conditionType: [RequiredAll, TakePicture, WashHands], targetId: Tap"});
    WriteQuest("b", {kHit});
    Start();
    Report(Type::WashHands, "Elsewhere");
    Report(Type::WashHands, "Tap");
    EXPECT_EQ(Where(), "a/0");
    Report(Type::TakePicture, "Tap");
    EXPECT_EQ(Where(), "a/done");

    // Played again, half done or done, it asks for every flag once more.
    for (int run = 0; run < 2; ++run) {
        Quests().GoToQuestByIndex(1);
        Quests().GoToQuestByIndex(0);
        Report(Type::TakePicture, "Tap");
        EXPECT_EQ(Where(), "a/0");
    }
    Report(Type::WashHands, "Tap");
    EXPECT_EQ(Where(), "a/done");
}

TEST_F(QuestFlow, ACooldownLeadsThroughTheEpilogueAndAQuestWithoutOneWaits) {
    WriteQuest("a", {kHit}, "cooldownTime: 2\nepilogueStep: ./epilogue");
    WriteQuest("b", {kHit});
    Start();
    // Completing an epilogue that has not begun must change nothing.
    Quests().CompleteEpilogue();
    Report(Type::HitSomeone);
    Run(1.5);
    EXPECT_EQ(Where(), "a/done");
    // Progress is the share still left: (2 - 1.5) / 2 = 0.25.
    EXPECT_NEAR(Quests().CooldownProgress(), 0.25, 0.01);
    Run(0.6);
    EXPECT_EQ(Where(), "a/epilogue");
    Quests().CompleteEpilogue();
    EXPECT_EQ(SavedIndex(), 1);

    Report(Type::HitSomeone);
    // Quest b has no cooldown, so there is nothing to skip and waiting does not move it on either.
    Quests().SkipCooldown();
    Run(3);
    EXPECT_EQ(Where(), "b/done");
    Quests().ForceNextQuestNow();
    EXPECT_TRUE(Logged("All quests completed!"));

    Restart();
    Start();
    EXPECT_EQ(Where(), "b/0");
}

TEST_F(QuestFlow, ACooldownThatOutlivesItsQuestDoesNotSkipTheNext) {
    WriteQuest("a", {kHit}, "cooldownTime: 1");
    WriteQuest("b", {kHit});
    WriteQuest("c", {kHit});
    Start();
    for (const bool skip : {false, true}) {
        Quests().GoToQuestByIndex(0);
        Report(Type::HitSomeone);
        // This moves on to b while a's cooldown of 1 s still runs. When that ends, by time or by
        // skipping, it must clear itself without advancing from b to c.
        Quests().PrepareNextQuest();
        EXPECT_TRUE(Quests().IsInCooldown());
        EXPECT_EQ(Quests().CooldownProgress(), 0);
        if (skip) Quests().SkipCooldown();
        Run(1.2);
        EXPECT_FALSE(Quests().IsInCooldown());
        EXPECT_EQ(Where(), "b/0");
    }
}

TEST_F(QuestFlow, TheSavedIndexSurvivesAnEarlyQuitAndIsClampedAsItLoads) {
    WriteQuest("a", {kHit});
    WriteQuest("b", {kHit});
    SaveIndex(1);
    Load();
    // Quitting after Load, before any Step, must not overwrite the saved 1.
    Restart();
    EXPECT_EQ(SavedIndex(), 1);

    // With two quests the valid indexes are 0 and 1, so -3 becomes 0 and 7 becomes 1.
    // GoToQuestByIndex does not clamp: below, it refuses 2 with one fault and stays where it is.
    for (const auto& [saved, expected] : {std::pair(-3, "a/0"), std::pair(7, "b/0")}) {
        Restart();
        SaveIndex(saved);
        Start();
        EXPECT_EQ(Where(), expected);
    }
    Quests().GoToQuestByIndex(2);
    EXPECT_EQ(ClaimFaults("Quest index 2 không hợp lệ! (0-1)"), 1);
    EXPECT_EQ(Where(), "b/0");
}

TEST_F(QuestFlow, ANewPlayersFirstQuestWaitsForTheTutorial) {
    WriteQuest("a", {kHit});
    // Load instead of Start, so the tutorial flag stays unset.
    Load();
    Step();
    EXPECT_EQ(Where(), "nowhere");
    Quests().StartFirstQuest();
    EXPECT_EQ(Where(), "a/0");
}

class QuestRewards : public QuestTest {
protected:
    void SetUp() override {
        WriteQuest("a", {kHit}, "reward: ./reward");
        WriteQuest("b", {kHit}, "reward: ./reward");
    }
    void Start() {
        QuestTest::Start(R"(
  Rollback:
  Sockets:
    components:
      QuestSocketManager:
        questRewardList:
          - { reward: test/a/reward, socketObject: A }
          - { reward: test/b/reward, socketObject: B }
    children: { A: { active: false }, B: { active: false } })",
                         "rollbackZone: /Rollback, disableRollbackZoneAtIndex: 1");
    }
};

TEST_F(QuestRewards, OnlyACompletedQuestIsClaimedAndOnlyOnce) {
    Start();
    int claims = 0;
    QuestEvents::OnRewardClaimed.Subscribe(listening, [&](auto*, auto&) { ++claims; });
    Quests().ClaimReward();
    Quests().AutoClaimReward();
    EXPECT_FALSE(Get("Sockets/A").IsActive());
    EXPECT_TRUE(Get("Rollback").IsActive());

    Report(Type::HitSomeone);
    // The zone goes as soon as quest 0 is completed, before quest 1 becomes current.
    EXPECT_FALSE(Get("Rollback").IsActive());
    Quests().ClaimReward(Quest("b"));
    Quests().ClaimReward();
    Quests().ClaimReward();
    EXPECT_TRUE(Get("Sockets/A").IsActive());
    EXPECT_THAT(DataManager::Ins().LoadClaimedQuests(), ElementsAre("a"));

    Quests().PrepareNextQuest();
    Report(Type::HitSomeone);
    Quests().AutoClaimReward();
    EXPECT_TRUE(Get("Sockets/B").IsActive());
    // Two rewards were claimed but the event came once, so a listener cannot count on it for every
    // claim.
    EXPECT_EQ(claims, 1);
    Restart();
    EXPECT_THAT(DataManager::Ins().LoadClaimedQuests(), ElementsAre("a", "b"));
}

TEST_F(QuestRewards, ALaunchShowsTheRewardsOfEarlierQuestsClaimedOrNot) {
    // Just the index is saved here and no claim, yet A has to show.
    SaveIndex(1);
    Start();
    EXPECT_TRUE(Get("Sockets/A").IsActive());
    EXPECT_FALSE(Get("Sockets/B").IsActive());
    EXPECT_FALSE(Get("Rollback").IsActive());
}

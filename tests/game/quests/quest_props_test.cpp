/*
 * Checks how quest props and locks tied to quest steps behave as quests advance. The first test
 * moves from quest a to b and counts the items put out. QuestLocks uses a lock once its step is
 * reached and sees the item gated behind it become usable, both in play and at a launch from a
 * later saved index.
 */
#include "game/items/item_base.h"
#include "game/quests/quest_test.h"

using QuestProps = QuestTest;

TEST_F(QuestProps, AQuestPutsOutItsFirstPropAndASharedKeySpawnsOnceARun) {
    WriteQuest("a", {kHit});
    WriteQuest("b", {kHit});
    // For quest a the entry without a template is passed over, the rock is put out and the bat
    // after it is not. Quest b's entry shares the key tool, which the rock has already used, so no
    // bat comes for b either.
    Start(R"(
  Props:
    components:
      QuestObjectSpawner:
        questSpawns:
          - { quest: test/a }
          - { quest: test/a, propTemplate: items/rock, spawnPoint: Spot, sharedSpawnKey: tool }
          - { quest: test/a, propTemplate: items/bat }
          - { quest: test/b, propTemplate: items/bat, sharedSpawnKey: tool }
    children: { Spot: { position: [3, 0, 4] } })",
          "m_Spawner: /Props");
    EXPECT_THAT(Get<ItemBase>().Position(), IsNear(Vec3(3, 0, 4), 0.1));
    Quests().PrepareNextQuest();
    EXPECT_EQ(ItemBase::GetActiveCount("Rock"), 1);
    // Respawning during b adds a second rock, not the bat of b's own entry.
    Quests().RespawnQuestItem();
    EXPECT_EQ(ItemBase::GetActiveCount("Rock"), 2);
    EXPECT_EQ(ItemBase::GetActiveCount("Bat"), 0);
}

class QuestLocks : public QuestTest {
protected:
    void SetUp() override {
        WriteQuest("a", {kHit});
        WriteQuest("b", {kHit, "conditionType: OpenLock, targetId: Key",
                         "conditionType: InteractWorldObject, targetId: Key"});
        WriteQuest("c", {kHit});
    }
    void Start() {
        QuestTest::Start(R"(
  Lock:
    components:
      ItemBase: { ItemID: Key, interactReceiverObjects: [QuestLockAbility] }
      QuestLockAbility: { quest: test/b, requiredStep: test/b/1 }
  Prize: { components: { ItemBase: { ItemID: Souvenir }, LockGateAbility: { linkedLock: /Lock } } })");
    }
    bool IsUsable(std::string_view path) { return Get<ItemBase>(path).CanInteract(); }
};

TEST_F(QuestLocks, ALockOpensFromItsStepOnAndFreesWhatItGates) {
    Start();
    EXPECT_FALSE(IsUsable("Lock"));
    // Quest b is current now, but at step 0, one before the lock's requiredStep.
    Quests().PrepareNextQuest();
    EXPECT_FALSE(IsUsable("Lock"));
    Report(Type::HitSomeone);
    EXPECT_FALSE(IsUsable("Prize"));

    Get<ItemBase>("Lock").OnInteract(nullptr, true);
    EXPECT_EQ(Where(), "b/done") << "one use meets both of its steps";
    EXPECT_FALSE(IsUsable("Lock"));
    EXPECT_TRUE(IsUsable("Prize"));
}

TEST_F(QuestLocks, ALockWhoseQuestIsPastIsGoneAtLaunch) {
    // Index 2 is quest c, so the lock's quest b counts as past.
    SaveIndex(2);
    Start();
    EXPECT_FALSE(Get("Lock").IsActive());
    EXPECT_TRUE(IsUsable("Prize"));
}

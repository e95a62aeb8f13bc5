#include "game/quests/quest_socket_manager.h"
#include "game/quests/quest_test.h"
#include "support/hero.h"

namespace {

struct Doorway {
    const char* name;
    int questIndex;
    const char* giver;
    Vec3 middle;
    Vec3 through;
};

void PrintTo(const Doorway& door, std::ostream* out) {
    *out << door.name;
}

}  // namespace

class ParkDoors : public QuestTest, public testing::WithParamInterface<Doorway> {
protected:
    const Doorway& door = GetParam();
    Hero hero{*this};

    /// Walks at the doorway for a second, and answers whether that took him through.
    bool WalkThrough() {
        hero.PlaceAt(door.middle - door.through, ToEuler(LookRotation(door.through)).y);
        SetKey(Key::W, true);
        Run(1);
        SetKey(Key::W, false);
        return Dot(hero.Position() - door.middle, door.through) > 0.5f;
    }
    ItemBase* UsableLock() {
        return Get(std::string("QuestPlaces/") + door.name).FindInChildren<ItemBase>();
    }
};

TEST_P(ParkDoors, OpenByTheLockThatTheirQuestBringsAndStayOpenAfterIt) {
    LaunchAtQuest(door.questIndex);
    EXPECT_FALSE(WalkThrough());
    EXPECT_EQ(UsableLock(), nullptr);
    Report(Type2::StartQuest, door.giver);
    ASSERT_NE(UsableLock(), nullptr);
    hero.Face(UsableLock()->Position());
    TapKey(Key::E);

    bool hasReported = false;
    QuestEvents::OnStepByType2Completed.Subscribe(listening, [&](Type2 flag, std::string_view id) {
        hasReported |= flag == Type2::OpenLock && id == "Key";
    });
    EXPECT_TRUE(RunUntil([&] { return hasReported; }, 4.5));
    EXPECT_EQ(UsableLock(), nullptr);
    EXPECT_TRUE(WalkThrough());

    Restart();
    LaunchAtQuest(door.questIndex + 1);
    EXPECT_TRUE(WalkThrough());
    EXPECT_TRUE(Quests().IsQuestClaimed(Quests().QuestSequence()[door.questIndex]));
}

INSTANTIATE_TEST_SUITE_P(
    Quest, ParkDoors,
    testing::Values(Doorway{"CageDoor", 3, "OldChicken", {-9, 0, -15.5}, kRight},
                    Doorway{"FarmGate", 8, "OldChicken", {8.3, 0, 6}, kForward},
                    Doorway{"YardDoor", 15, "Elephant", {29, 0, 6.3}, kForward}),
    testing::PrintToStringParamName());

using Campaign = QuestTest;

TEST_F(Campaign, ARewardTakesThePlaceOfWhatThePlayerHolds) {
    LaunchAtQuest(0);
    Hero hero(*this);
    const ItemBase& rock = hero.Hold("items/rock");
    QuestSocketManager::Ins().GetRewardItemBySO(Quests().QuestSequence()[0]->reward);
    EXPECT_FALSE(rock.PickupHandler()->IsHeld());
    ASSERT_NE(hero.HeldItem(), nullptr);
    EXPECT_EQ(hero.HeldItem()->ItemID, "Stick");
}

TEST_F(Campaign, WalkingOntoThePlazaReachesIt) {
    LaunchAtQuest(4);
    Report(Type2::StartQuest, "OldChicken");
    Hero(*this).PlaceAt({-3, 0, -15}, 90);
    Run(0.1);
    EXPECT_EQ(Quests().CurrentStep()->Path(), "quests/04_hello/reach");
    SetKey(Key::W, true);
    Run(1.5);
    EXPECT_EQ(Quests().CurrentStep()->Path(), "quests/04_hello/hit");
}

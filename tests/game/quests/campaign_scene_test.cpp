#include "engine/physics/physics.h"
#include "game/items/item_base.h"
#include "game/quests/quest_test.h"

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

    bool IsBlocked() const {
        const Ray ray{door.middle + kUp * 0.6f - door.through, door.through};
        return Physics::Raycast(ray, 2, LayerMask::Named({"Default"})).has_value();
    }
    ItemBase* UsableLock() {
        return Get(std::string("QuestPlaces/") + door.name).FindInChildren<ItemBase>();
    }
};

TEST_P(ParkDoors, OpenByTheLockThatTheirQuestBringsAndStayOpenAfterIt) {
    LaunchAtQuest(door.questIndex);
    EXPECT_EQ(UsableLock(), nullptr);
    Report(Type2::StartQuest, door.giver);
    const QuestStepSO* unlocking = Quests().CurrentStep();
    ASSERT_NE(UsableLock(), nullptr);
    UsableLock()->OnInteract(nullptr, true);
    Run(1.5);
    EXPECT_TRUE(IsBlocked());

    EXPECT_TRUE(RunUntil(
        [&] {
            return Quests().CurrentStep() != unlocking || Quests().CurrentQuest()->IsCompleted();
        },
        3));
    Run(0.1);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(UsableLock(), nullptr);

    Restart();
    LaunchAtQuest(door.questIndex + 1);
    Run(0.1);
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(Quests().IsQuestClaimed(Quests().QuestSequence()[door.questIndex]));
}

INSTANTIATE_TEST_SUITE_P(
    Quest, ParkDoors,
    testing::Values(Doorway{"CageDoor", 3, "OldChicken", {-9, 0, -15.2}, kRight},
                    Doorway{"FarmGate", 8, "OldChicken", {8.3, 0, 6}, kForward},
                    Doorway{"YardDoor", 15, "Elephant", {29, 0, 6.3}, kForward}),
    testing::PrintToStringParamName());

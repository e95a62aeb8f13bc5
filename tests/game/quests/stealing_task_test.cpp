/*
 * Follows a task that, once accepted, puts a hat on one visitor and keeps one in the park until it
 * is taken. The constructor launches the quest, stops automatic spawning and clears the park, so
 * visitors seen later come from the task or from an explicit spawn. Accept sends the signal that
 * starts the task, and WithAHatOn finds who has the hat in a given slot.
 */
#include "game/quests/stealing_task.h"

#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/npc/npc_body.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/quests/quest_manager.h"
#include "support/game_test.h"

namespace {

constexpr int kHatQuest = 5;

class StealingTask : public GameTest {
protected:
    StealingTask() {
        LaunchAtQuest(kHatQuest);
        Spawner().SetAutoSpawn(false);
        Spawner().DespawnAll();
    }

    static VisitorSpawner& Spawner() { return VisitorSpawner::Ins(); }
    static void Accept() {
        QuestEvents::OnStepByType2Completed(QuestConditionType2::StartQuest, "OldChicken");
    }
    static EquipmentSlot& Slot(const VisitorBrain& visitor, EquipmentSlotType type) {
        return *visitor.Body().GetEquipmentSlot(type);
    }
    static std::vector<VisitorBrain*> WithAHatOn(EquipmentSlotType type) {
        std::vector<VisitorBrain*> found;
        for (VisitorBrain* visitor : Spawner().GetActiveVisitors()) {
            const ItemBase* item = Slot(*visitor, type).EquippedItem();
            if (item && item->ItemID == "Hat") found.push_back(visitor);
        }
        return found;
    }
    static ItemBase& SceneItem(std::string_view path) {
        return *Assets::Load<Template>(path)->Instantiate().Find<ItemBase>();
    }
};

TEST_F(StealingTask, KeepsAHatInTheParkUntilItIsTaken) {
    Accept();
    // Each round despawns the wearer, and the next count of 1 shows that a replacement with a hat
    // has come, although automatic spawning is off.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Spawner().GetActiveVisitorCount(), 1);
        ASSERT_EQ(WithAHatOn(EquipmentSlotType::Head).size(), 1u);
        Run(0.5);
        Spawner().DespawnVisitor(Spawner().GetActiveVisitors()[0]);
    }
    VisitorBrain& last = *Spawner().GetActiveVisitors().at(0);
    // With head and hook emptied, the visitor leaves without the hat, so nobody replaces it.
    for (const auto type : {EquipmentSlotType::Head, EquipmentSlotType::LeftHook})
        Slot(last, type).TryUnequip();
    Spawner().DespawnVisitor(&last);
    EXPECT_EQ(Spawner().GetActiveVisitorCount(), 0);
}

TEST_F(StealingTask, InAFullParkDisplacesWhatSomebodyWearsAndLosesNoSceneItem) {
    Spawner().SpawnImmediately(Spawner().MaxActiveVisitors());
    std::vector<Ref<ItemBase>> worn;
    for (VisitorBrain* visitor : Spawner().GetActiveVisitors()) {
        // The slots are cleared first and then filled with scene items, so that the hat finds no
        // free head in the whole park.
        visitor->Body().ReturnAllEquipmentToPool();
        Slot(*visitor, EquipmentSlotType::LeftHook).ForceEquip(SceneItem("items/stick"));
        Slot(*visitor, EquipmentSlotType::Head)
            .ForceEquip(*worn.emplace_back(SceneItem("items/rock")));
    }
    Accept();
    const std::vector<VisitorBrain*> chosen = WithAHatOn(EquipmentSlotType::Head);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(Spawner().GetActiveVisitorCount(), Spawner().MaxActiveVisitors());

    // Just the rocks that are no longer worn remain. A single one means that the hat displaced one
    // visitor's item; it must still be active and lie more than 3 away from the new wearer.
    std::erase_if(worn, [](const ItemBase* rock) { return rock->IsEquipped(); });
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_TRUE(worn[0]->GetObject().IsActive());
    EXPECT_GT(Distance(worn[0]->Position(), chosen[0]->Position()), 3);
}

}  // namespace

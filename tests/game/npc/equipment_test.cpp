/*
 * Tests what a person's equipment slots accept, report and give up, and how the items find their
 * way back to the pool. Items are rented from one template, marked with a kind, and put in through
 * a slot's guide or through the slot itself. The quest steps this completes reach the fixture's
 * subscriptions and collect in signals, which Signals returns and empties. The last two tests use
 * a whole game, with a quest prop that leaves with its wearer and a hat that the player moves
 * between two people.
 */
#include "engine/render/outline.h"
#include "engine/scene/pool.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/npc/equipment_slot_guide.h"
#include "game/player/player_interaction.h"
#include "game/quests/quest_test.h"
#include "person_fixture.h"

namespace {

using enum EquipmentSlotType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Kind = NPCInteractionType;

class Equipment : public PersonFixture {
protected:
    Equipment() {
        // The prank parameter is auto because the two events carry different enums. One lambda
        // serves both, so their names land in one list in order of arrival.
        const auto note = [this](auto prank, std::string_view) {
            signals.emplace_back(EnumName(prank));
        };
        QuestEvents::OnStepByTypeCompleted.Subscribe(body, note);
        QuestEvents::OnStepByType2Completed.Subscribe(body, note);
    }

    // Sets the kind and the eatable flag on every rental, since an item from the pool may still
    // carry those of its last use. A second call gives another item unless the first has been
    // returned.
    ItemBase& Item(Kind kind = Kind::Default) {
        ItemBase& item = *Pool::Rent(*plain, {2, 1, 0}, kNoRotation).Find<ItemBase>();
        item.InteractionType = kind;
        item.IsEatable = kind == Kind::Mouth;
        return item;
    }
    // The mouth has an accessor of its own and is not asked for through GetEquipmentSlot.
    EquipmentSlot& Slot(EquipmentSlotType type) {
        return *(type == Mouth ? body.MouthSlot() : body.GetEquipmentSlot(type));
    }
    IEquipmentGuide& Guide(EquipmentSlotType type) { return *Slot(type).Find<IEquipmentGuide>(); }
    std::vector<std::string> Signals() { return std::exchange(signals, {}); }

    Asset<Template> plain = Assets::Load<Template>("items/food");
    std::vector<std::string> signals;
};

TEST_F(Equipment, EachSlotTakesItsOwnKindAndReportsTheGiftAndTheTheft) {
    const std::vector<std::string> given = {"GiveVisitor"}, worn = {"EquipVisitor", "GiveVisitor"};
    // Hooks and the hand report just the gift. Slots where the item is worn add EquipVisitor, and
    // the face adds EquipMask between the two.
    const std::tuple<EquipmentSlotType, Kind, std::vector<std::string>> cases[] = {
        {LeftHook, Kind::Default, given},
        {RightHook, Kind::Head, given},
        {Hand, Kind::Default, given},
        {Head, Kind::Head, worn},
        {Hip, Kind::Hip, worn},
        {LeftWrist, Kind::Wrist, worn},
        {RightWrist, Kind::Wrist, worn},
        {Face, Kind::Face, {"EquipVisitor", "EquipMask", "GiveVisitor"}}};
    // The hand takes nothing until the brain holds it out, which the next line arranges for the
    // loop.
    EXPECT_FALSE(Slot(Hand).CanEquip(Item()));
    brain.holdsOutHand = true;

    for (const auto& [type, kind, expected] : cases) {
        SCOPED_TRACE(EnumName(type));
        // Food tells the two groups apart: the hooks and the hand would take it, while the worn
        // slots insist on their own kind.
        EXPECT_EQ(Slot(type).CanEquip(Item(Kind::Mouth)), expected == given);
        ItemBase& item = Item(kind);
        ASSERT_TRUE(Guide(type).EquipItem(item));
        // An occupied slot refuses even the right kind, and the exact list below shows that the
        // refusal reports nothing.
        EXPECT_FALSE(Guide(type).EquipItem(Item(kind)));
        EXPECT_THAT(Signals(), ElementsAreArray(expected));
        EXPECT_EQ(body.HasItem(), type == Hand);
        // The item travels to its slot over time, so its position is compared only after a pause.
        Run(0.4);
        EXPECT_THAT(item.Position(), IsNear(Slot(type).Position(), 0.01));

        EXPECT_EQ(Guide(type).UnequipItem(), &item);
        // Emptying an empty slot gives null and no second StealItem.
        EXPECT_EQ(Guide(type).UnequipItem(), nullptr);
        EXPECT_THAT(Signals(), ElementsAre("StealItem"));
        EXPECT_FALSE(item.IsEquipped() || body.HasItem());
    }
}

TEST_F(Equipment, FoodIsSwallowedUnlessItIsTakenBackInTime) {
    ItemBase& food = Item(Kind::Mouth);
    ASSERT_TRUE(Slot(Mouth).TryEquip(food));
    // Taken back after 0.3 seconds, before it is swallowed. The further 0.3 make 0.6, longer than
    // the 0.45 that suffice below, so a swallow that was not called off would show up as
    // FeedVisitor.
    Run(0.3);
    Slot(Mouth).TryUnequip();
    Run(0.3);
    EXPECT_THAT(Signals(), ElementsAre("InteractItem", "GiveVisitor"));

    ASSERT_TRUE(Slot(Mouth).TryEquip(food));
    Run(0.45);
    EXPECT_THAT(Signals(), ElementsAre("InteractItem", "GiveVisitor", "FeedVisitor"));
    EXPECT_THAT(brain.asked, ElementsAre("eat"));
    EXPECT_FALSE(Pool::IsRented(food.GetObject()) || Slot(Mouth).IsOccupied());
}

TEST_F(Equipment, TheMouthRefusesWhatCannotBePickedUpAndNoSlotTakesAPartOfAPerson) {
    ItemBase& locked = Item(Kind::Mouth);
    locked.SetInteractable(false);
    EXPECT_FALSE(Slot(Mouth).TryEquip(locked));

    ItemBase& handle = Item();
    // Hanging the item under another person makes it part of them. Its kind would otherwise suit
    // both slots, and the hand is held out, so the parent is what decides.
    handle.GetObject().SetParent(&SpawnPerson({3, 0, 0}).GetObject());
    brain.holdsOutHand = true;
    EXPECT_FALSE(Slot(Hand).TryEquip(handle) || Slot(LeftHook).TryEquip(handle));
    EXPECT_THAT(Signals(), IsEmpty());
}

TEST_F(Equipment, EverythingGoesBackToThePoolAtDespawnAndNothingIsEatenThere) {
    for (const EquipmentSlotType type : {LeftHook, Hand, Head, RightWrist}) {
        body.SpawnAndEquipRandom({&plain, 1}, &Slot(type));
    }
    // The food is still in the mouth when everything is returned. The half second afterwards is
    // long enough for a leftover swallow to reach the brain.
    Slot(Mouth).TryEquip(Item(Kind::Mouth));
    body.ReturnAllEquipmentToPool();
    Run(0.5);
    // Four items from the loop and the one from the mouth.
    EXPECT_EQ(Pool::IdleCount(*plain), 5);
    EXPECT_THAT(brain.asked, IsEmpty());
}

TEST_F(Equipment, ASlotForgetsAnItemThatWasPooledByAnotherRoad) {
    ItemBase& item = Item();
    Slot(Hand).ForceEquip(item);
    // Goes straight to the pool without telling the slot, which still has to count as empty
    // afterwards.
    Pool::Return(item.GetObject());
    EXPECT_FALSE(Slot(Hand).IsOccupied() || body.HasItem());

    // The pool hands out the same object again, now for a new use. The old slot must neither
    // return it nor pull it away from x = 2, where Item places it.
    ASSERT_EQ(&Item(), &item);
    body.ReturnAllEquipmentToPool();
    Run(0.4);
    EXPECT_TRUE(Pool::IsRented(item.GetObject()));
    EXPECT_NEAR(item.Position().x, 2, 0.1);
}

TEST_F(Equipment, AListenerFindsTheSlotAlreadyTaken) {
    ItemBase& hat = Item(Kind::Head);
    ItemBase& rival = Item(Kind::Head);
    // Runs in the middle of TryEquip, while the gift is being reported. If the slot were filled
    // only after the report, the rival would get in here.
    QuestEvents::OnStepByTypeCompleted.Subscribe(body, [&](QuestConditionType, std::string_view) {
        EXPECT_FALSE(Slot(Head).ForceEquip(rival));
    });
    Slot(Head).TryEquip(hat);
    EXPECT_EQ(Slot(Head).EquippedItem(), &hat);
}

TEST_F(Equipment, AnItemTakenOutAtOnceIsNotDraggedToTheOrigin) {
    ItemBase& item = Item();
    Slot(LeftHook).TryEquip(item);
    // One frame is enough to start the move to the hook but not to finish it, so taking the item
    // out has to stop that move.
    Step();
    Slot(LeftHook).TryUnequip();
    const float x = item.Position().x;
    Run(0.3);
    EXPECT_NEAR(item.Position().x, x, 0.05);
}

TEST_F(Equipment, OnlyAThrownItemReportsHittingALimb) {
    for (const bool isThrown : {false, true}) {
        ItemBase& item = Item();
        item.GetObject().SetPosition({0, 1.75f, 1});
        RigidBody& rigid = *item.Find<RigidBody>();
        // Marks the item as thrown without giving it speed. The velocity set below is the same in
        // both rounds, so the mark is the one difference.
        if (isThrown) item.OnThrow(kZero);
        rigid.SetVelocity({0, 0, -10});
        Run(0.2);
        // The loss of speed proves that the item struck something, so the silence in the first
        // round is not just a miss.
        EXPECT_GT(rigid.Velocity().z, -5);
        EXPECT_EQ(signals.empty(), !isThrown);
        Pool::Return(item.GetObject());
    }
    EXPECT_THAT(Signals(), ElementsAre("ThrowHitSomeone", "ThrowHitVisitor"));
}

using WornQuestItem = QuestTest;

TEST_F(WornQuestItem, IsPutOutAgainWhenItsLastCopyLeavesWithItsWearer) {
    WriteQuest("a", {"conditionType: BringToElephant, targetId: Rock"});
    Start(R"(
  Props:
    position: [9, 0, 9]
    components:
      QuestObjectSpawner: { questSpawns: [{ quest: test/a, propTemplate: items/rock }] })",
          "m_Spawner: /Props");
    ItemBase& prop = Get<ItemBase>();
    NPCBody& wearer = SpawnPerson(*this, kZero);
    const Asset<Template> rock = Assets::Load<Template>("items/food");
    wearer.GetEquipmentSlot(LeftHook)->ForceEquip(prop);
    wearer.SpawnAndEquipRandom({&rock, 1}, wearer.GetEquipmentSlot(RightHook));

    // The prop hangs on the wearer's hook and leaves with it, so the spawner has to put one out
    // again, at its own place and no more than one.
    wearer.ReturnAllEquipmentToPool();
    EXPECT_EQ(ItemBase::GetActiveCount("Rock"), 1);
    const auto isAtItsPlace = [](const ItemBase* item) {
        return item->Position() == Vec3(9, 0, 9);
    };
    EXPECT_EQ(std::ranges::count_if(Scene::FindAll<ItemBase>(), isAtItsPlace), 1);
}

using InThePark = GameTest;

TEST_F(InThePark, QuiloStealsAHatAndPutsItOnSomeoneElse) {
    LaunchAtQuest(kOpenParkQuest);
    Run(0.5);
    const PlayerInteraction& quilo = Get<PlayerInteraction>();
    const Vec3 ahead = quilo.Position() + quilo.Forward() * 1.5f;
    NPCBody& victim = SpawnPerson(*this, ahead);
    ItemBase& hat = *Spawn("extends: items/rock").Find<ItemBase>();
    hat.InteractionType = Kind::Head;
    victim.GetEquipmentSlot(Head)->ForceEquip(hat);

    const Vec2 pad = Vec2(Display::Size()) * Vec2(0.65f, 0.55f);
    // Tilts the view in small steps until the hat's outline lights up, which shows that it is
    // being aimed at. If that fails after 20 nudges, the check on the held item reports it.
    for (int nudge = 0; nudge < 20 && !hat.Outline()->IsEnabled(); ++nudge) {
        Drag(pad, pad + Vec2(0, 20), 4);
    }
    TapKey(Key::E);
    ASSERT_EQ(quilo.CurrentItem(), &hat);
    EXPECT_FALSE(victim.HasItemInSlot(Head));

    // Clears the spot for the next person, who stands where the first one stood, so the view needs
    // no new aiming.
    victim.GetObject().Root().SetActive(false);
    const NPCBody& other = SpawnPerson(*this, ahead);
    Run(0.3);
    TapKey(Key::E);
    EXPECT_EQ(other.GetEquippedItem(Head), &hat);
    EXPECT_FALSE(quilo.IsHoldingItem());
}

}  // namespace

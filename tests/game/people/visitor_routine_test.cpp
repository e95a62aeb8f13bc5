/*
 * Plays a visitor's routine through a small park, from watching and teasing to fleeing and going
 * home. A test opens the park with settings that fix durations and chances, takes a visitor from
 * it, gives an order such as GoObserve, and lets time run until the expected state comes up or a
 * limit passes. The park has to be open before anyone is admitted. What happens on the way is read
 * from the lists of reports, sounds and departures, and from the visitor's equipment slots.
 */
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "game/people/visitor_fixture.h"

namespace {

using enum QuestConditionType;
using testing::Contains;

class VisitorRoutineTest : public VisitorFixture {
protected:
    // Puts a pooled copy of the food straight into the mouth slot, with no hero or hand involved.
    // A failed ASSERT leaves only this helper, so the calling test runs on.
    void Feed(VisitorBrain& visitor, std::string_view food) {
        Object& copy = Pool::Rent(*Assets::Load<Template>(food), visitor.Position(), kNoRotation);
        ASSERT_TRUE(visitor.Body().MouthSlot()->TryEquip(*copy.Find<ItemBase>()));
    }
};

TEST_F(VisitorRoutineTest, WatchesThenTeasesThenGoesHome) {
    // Equal bounds fix both durations at one second, and the zero chances leave teasing as what
    // follows the watching.
    OpenPark(
        "observeDuration: [1, 1], annoyDuration: [1, 1], doneObservingChance: 0,"
        "leaveAfterObserveChance: 0");
    VisitorBrain& visitor = Admit();
    visitor.GoObserve();
    ASSERT_TRUE(Reaches<VisitorObserveActionState>(visitor, 6));
    Run(0.5);
    EXPECT_THAT(visitor.Position(), IsNear(kViewpoint, 0.2f));
    EXPECT_THAT(visitor.Forward(), IsNear(kRight, 0.01f));

    ASSERT_TRUE(Reaches<VisitorAnnoyState>(visitor, 8));
    EXPECT_THAT(visitor.Position(), IsNear(kBars, 0.2f));
    ASSERT_TRUE(Reaches<VisitorIdleState>(visitor, 2));
    // Going idle has to give the point up, or it would stay taken for everyone else.
    EXPECT_EQ(visitor.ReservedPoint(), nullptr);

    visitor.GoDespawn(DespawnReason::Normal);
    EXPECT_TRUE(LeavesByAnExit(15));
}

TEST_F(VisitorRoutineTest, AChoiceWithoutPointsFallsThroughToTheNext) {
    // The huge weight makes him choose watching, for which there is no point. Idling ends after 1
    // s, so 1.5 s leaves half a second to fall through to teasing.
    OpenPark("idleDuration: [1, 1], observeChance: 1000000", "observePoints: []");
    EXPECT_TRUE(Reaches<VisitorGoToInteractState>(Admit(), 1.5));
}

TEST_F(VisitorRoutineTest, TwoNeverHeadForOnePoint) {
    OpenPark();
    VisitorBrain& first = Admit();
    VisitorBrain& second = Admit();
    // No time passes between the two orders, so the first must reserve the point at once for the
    // second to find none free and stay idle.
    first.GoInteract();
    second.GoInteract();
    EXPECT_TRUE(IsIn<VisitorGoToInteractState>(first));
    EXPECT_TRUE(IsIn<VisitorIdleState>(second));
}

TEST_F(VisitorRoutineTest, AnOrderGivenAtTheSpawnOutlivesTheFirstFrame) {
    VisitorBrain& visitor = *OpenPark().SpawnVisitor();
    // Ordered before a frame has run since the spawn, so his start-up must not put him back to
    // idling.
    visitor.GoInteract();
    EXPECT_TRUE(Reaches<VisitorAnnoyState>(visitor, 4));
}

TEST_F(VisitorRoutineTest, AWalkerWhosePointIsDestroyedIdles) {
    // The comma makes sure that the park is open before Admit is called.
    VisitorBrain& visitor = (OpenPark(), Admit());
    visitor.GoObserve();
    visitor.ReservedPoint()->Destroy();
    Step(2);
    EXPECT_TRUE(IsIn<VisitorIdleState>(visitor));
}

// Thrown far off the mesh, into a pond or over a hedge, he finds his way back to it and walks on.
TEST_F(VisitorRoutineTest, AWalkerFarOffTheMeshFindsItAgain) {
    // A slab to stand on, reaching from x 15 to 23 with its top at height 0, so that the teleport
    // to x 19 sets him down in its middle.
    Spawn(
        "{ static: true, layer: Ground, components: { BoxCollider: { size: [8, 1, 8], center: "
        "[19, -0.5, 0] } } }");
    VisitorBrain& visitor = (OpenPark(), Admit());
    visitor.Body().PuppetMaster().Teleport({19, 0, 0}, AngleAxis(270, kUp));
    Step(2);
    visitor.GoObserve();
    EXPECT_TRUE(Reaches<VisitorObserveActionState>(visitor, 12));
}

TEST_F(VisitorRoutineTest, WhoeverHasAStickTeasesWithIt) {
    OpenPark("rightHookChance: 2, rightHookItemPrefabs: [items/stick]");
    VisitorBrain& visitor = Admit();
    visitor.GoAnnoy(nullptr);
    EXPECT_TRUE(visitor.Body().AnimatorController().IsPlaying(VisitorAnimHash::TeasingStick));
}

TEST_F(VisitorRoutineTest, BegsForWhatThePlayerHoldsUntilItIsOutOfReachOrTooLate) {
    OpenPark();
    VisitorBrain& visitor = Admit();
    hero.Hold("items/rock");
    // Going idle turns into begging only some of the time, hence the repeated tries. It returns
    // the active state even if all 30 fail, which is why the state is asserted below.
    const auto beg = [&] {
        for (int tries = 0; tries < 30 && !IsIn<VisitorRequestingState>(visitor); ++tries) {
            visitor.GoIdle();
        }
        return visitor.Fsm().ActiveState();
    };
    const INPCState* begging = beg();
    // Brackets the limit on begging: he is still at it after 4.9 s and has stopped by 5.1 s.
    Run(4.9);
    ASSERT_TRUE(IsIn<VisitorRequestingState>(visitor));
    EXPECT_EQ(visitor.Fsm().ActiveState(), begging);
    Run(0.2);
    EXPECT_NE(visitor.Fsm().ActiveState(), begging);

    beg();
    hero.PlaceAt({0, 0, -3});
    EXPECT_TRUE(IsIn<VisitorIdleState>(visitor));
}

TEST_F(VisitorRoutineTest, TakesAPresentInTheHandAndHangsItOnTheBelt) {
    OpenPark();
    VisitorBrain& visitor = Admit();
    ItemBase& rock = hero.Hold("items/rock");
    visitor.GoPlayerGive();
    Run(7);
    hero.Face(visitor.Body().GetEquipmentSlot(EquipmentSlotType::Hand)->Position());
    TapKey(Key::E);
    Step(2);
    EXPECT_EQ(visitor.Body().GetEquippedItem(EquipmentSlotType::Hand), &rock);
    EXPECT_THAT(reports, Contains(Report(GiveVisitorAnything, "Rock")).Times(1));

    ASSERT_TRUE(Reaches<VisitorIdleState>(visitor, 2.1));
    EXPECT_EQ(visitor.Body().GetEquippedItem(EquipmentSlotType::RightHook), &rock);
    // HasItem must not count what hangs on the belt, as the rock is still on his right hook here.
    EXPECT_FALSE(visitor.Body().HasItem());
}

TEST_F(VisitorRoutineTest, CheersGoodFoodAndFleesFromBad) {
    OpenPark();
    VisitorBrain& visitor = Admit();
    Feed(visitor, "items/fries");
    ASSERT_TRUE(Reaches<VisitorHappyState>(visitor, 3.2));
    ASSERT_TRUE(Reaches<VisitorIdleState>(visitor, 2.4));

    // Bad food comes second because it ends with him leaving the park.
    Feed(visitor, "items/poop");
    ASSERT_TRUE(Reaches<VisitorPukeState>(visitor, 3.2));
    EXPECT_TRUE(visitor.Body().PukeVFX().IsEmitting());
    ASSERT_TRUE(Reaches<VisitorPanicRunState>(visitor, 3.2));
    EXPECT_FALSE(visitor.Body().PukeVFX().IsEmitting());
    // Either gender may have been spawned, so the expected scream is picked from the body.
    const bool isWoman = visitor.Body().Gender() == Gender::Female;
    EXPECT_THAT(sounds, Contains(isWoman ? "VisitorPanicFemale" : "VisitorPanicMale"));
    ASSERT_TRUE(RunUntil([this] { return !departures.empty(); }, 4));
    EXPECT_THAT(departures.front(), IsNear(kNearExit, 0.5f));
}

TEST_F(VisitorRoutineTest, NoOrderToTheRoutineCutsAFlightShort) {
    OpenPark();
    const std::function<void(VisitorBrain&)> orders[] = {
        &VisitorBrain::GoIdle, &VisitorBrain::GoInteract,
        [this](VisitorBrain& visitor) { Feed(visitor, "items/fries"); }};
    // Each order gets a visitor of its own, as the one before has fled through an exit. He is 0.3
    // s into his flight when the order comes, and must still be running half a second later.
    for (const auto& order : orders) {
        VisitorBrain& visitor = Admit();
        visitor.GoPanic();
        Run(0.3);
        order(visitor);
        Run(0.5);
        EXPECT_TRUE(visitor.Body().AnimatorController().IsPlaying(VisitorAnimHash::Run));
        EXPECT_TRUE(LeavesByAnExit(4));
    }
}

TEST_F(VisitorRoutineTest, AHatCanBeStolenAndPutOnSomeoneElse) {
    OpenPark("headSlotChance: 2, headItemPrefabs: [items/hat]");
    VisitorBrain& bald = Admit();
    // The chance of 2 gives everybody a hat, so his is taken off to leave the head slot free for
    // the stolen one.
    bald.Body().ReturnAllEquipmentToPool();
    bald.GoObserve();
    ASSERT_TRUE(Reaches<VisitorObserveActionState>(bald, 6));
    ItemBase& hat = *Admit().Body().GetEquippedItem(EquipmentSlotType::Head);
    Run(0.5);

    ASSERT_TRUE(hero.PickUp(hat));
    EXPECT_THAT(reports, Contains(Report(StealItem, "Hat")));
    // At the viewpoint he faces right, so a metre and a half that way puts the hero face to face
    // with him, aiming at head height.
    hero.PlaceAt(kViewpoint + kRight * 1.5f);
    hero.Face(bald.Position() + kUp * 1.7f);
    TapKey(Key::E);
    EXPECT_EQ(bald.Body().GetEquippedItem(EquipmentSlotType::Head), &hat);
}

}  // namespace

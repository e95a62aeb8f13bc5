/*
 * Exercises items in two settings: on a bare lawn, where they are spawned from inline text, and in
 * the park launched at a quest. ItemTest empties the shared log `heard` and registers Witness, so
 * spawned text can name a component that writes down what its item tells it. A test then drives
 * the item by direct calls or through the hero, lets time pass with Run, and reads the log or the
 * item's state. RollbackTest adds a trigger zone with a rock already inside, so its wait is under
 * way when a test body starts.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/outline.h"
#include "game/core/quest_events.h"
#include "support/game_test.h"
#include "support/hero.h"

using testing::ElementsAre;

namespace {

// One log for all witnesses. They are created from spawned text and hold no link to the test, so a
// namespace variable is how their entries reach it, and the fixture has to empty it between tests.
std::vector<std::string> heard;

/// Writes down what its item tells it, under its object's name.
class Witness final : public Component,
                      public IAbility,
                      public IAbilityEventReceiver,
                      public IInteractReceiver,
                      public ICollisionReceiver {
    // The object's name leads the entry, so a witness on object B that is interacted with leaves
    // "B interact". The expected lists below depend on this format.
    void Hear(std::string_view what) {
        heard.push_back(fmt::format("{} {}", GetObject().Name(), what));
    }
    void Activate() override { Hear("activate"); }
    bool CanActivate() const override { return true; }
    float GetCooldown() const override { return 0; }
    void OnAbilityActivated() override { Hear("feedback"); }
    void OnItemInteract() override { Hear("interact"); }
    // Writes first, then ends the throw from inside the notification. A receiver told later would
    // hear "loose" if the handler looked at the thrown state afresh for it, which is what the
    // contact test below watches for.
    void OnItemCollision(const Collision&, bool isThrown, bool) override {
        Hear(isThrown ? "thrown" : "loose");
        FindInParents<ItemPickupHandler>()->CancelThrown();
    }
};

class ItemTest : public GameTest {
protected:
    // `hero` has its initializer in the class, so he exists before this body runs. Clearing here
    // also drops anything his setup may have logged.
    ItemTest() {
        heard.clear();
        ComponentTypes::Register<Witness>();
    }

    // `changes` is pasted between the braces after `extends`, so it has to be a bare list of
    // entries without braces of its own. The result of Find is dereferenced unchecked, so the
    // spawned object must carry an ItemBase.
    ItemBase& SpawnRock(std::string_view changes = "") {
        return *Spawn(fmt::format("{{ extends: items/rock, {} }}", changes)).Find<ItemBase>();
    }
    static void MoveTo(ItemBase& item, Vec3 position) { item.GetObject().SetPosition(position); }

    Hero hero = Hero::OnALawn(*this);
};

// The braces are single because this text goes in as an argument of fmt::format, which copies
// arguments as they are. The format strings around it have to double theirs.
constexpr char kWitnesses[] = "A: { components: { Witness: } }, B: { components: { Witness: } }";

TEST_F(ItemTest, AFixtureTellsItsReceiversInOrderAndThenTheQuestsUnlessItRefuses) {
    // The item stands in its own receiver list, between B and A. That entry must neither add to
    // the log nor keep A from being told.
    ItemBase& button = *Spawn(fmt::format(R"(
        components:
          ItemBase:
            ItemID: Sink
            interactReceiverObjects: [B, ItemBase, A]
            abilityRef: A
            abilityReceiverObjects: [B]
        children: {{ {} }})",
                                          kWitnesses))
                            .Find<ItemBase>();
    // The quest event writes into the same log as the witnesses, so a single list shows its place
    // after them.
    QuestEvents::OnStepByType2Completed.Subscribe(
        button, [](QuestConditionType2, std::string_view id) { heard.emplace_back(id); });

    button.OnInteract(nullptr, true);
    button.ActivateAbility();
    // Two orders are fixed here: the quest ID follows the interact receivers, and feedback reaches
    // B before the ability on A runs.
    EXPECT_THAT(heard, ElementsAre("B interact", "A interact", "Sink", "B feedback", "A activate"));

    // Empties the log, so the last check covers only the two refused calls.
    heard.clear();
    button.SetInteractable(false);
    button.SetAbilityDisabled(true);
    button.OnInteract(nullptr, true);
    button.ActivateAbility();
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(ItemTest, TheCountFollowsEnablingAndTheTagsComeFromTheLastOneMade) {
    SpawnRock("components: { ItemBase: { additionalTags: [Old] } }");
    ItemBase& last = SpawnRock("components: { ItemBase: { additionalTags: [New] } }");
    EXPECT_EQ(ItemBase::GetActiveCount("Rock"), 2);
    last.GetObject().SetActive(false);
    EXPECT_EQ(ItemBase::GetActiveCount("Rock"), 1);

    // Tags are looked up by item ID, not by item. The second rock's New has replaced Old although
    // the first rock is still active, and New still counts although its own rock has just been
    // switched off.
    EXPECT_TRUE(ItemBase::TagsMatch("Rock", "Rock"));
    EXPECT_TRUE(ItemBase::TagsMatch("Rock", "New"));
    EXPECT_FALSE(ItemBase::TagsMatch("Rock", "Old"));
    // Two empty IDs are equal as text and still must not match.
    EXPECT_FALSE(ItemBase::TagsMatch("", ""));
}

TEST_F(ItemTest, TakesANamedGripAndGetsItsOwnLayersBackWhenDropped) {
    // The None entry with its offset of 9 is there to be ignored: GetGripPose(None) has to give
    // the Hold object's position, as does Hip, which has no entry. The fuse sits on a layer of its
    // own, so a drop that gave one layer to the whole item would show.
    ItemBase& rock = SpawnRock(R"(
        components: { ItemPickupHandler: { gripConfigurations: [
          { gripType: None, positionOffset: [9, 9, 9] },
          { gripType: Head, customGripTransform: Fuse, positionOffset: [0, 1, 0] }] } },
        children: { Fuse: { position: [1, 0, 0], layer: Burnable, components: { BoxCollider: } } })");
    ItemPickupHandler& carry = *rock.PickupHandler();
    Object& fuse = *rock.GetObject().FindObject("Fuse");
    const Vec3 hold = rock.GetObject().FindObject("Hold")->LocalPosition();
    EXPECT_EQ(carry.GetGripPose(GripType::None).position, hold);
    EXPECT_EQ(carry.GetGripPose(GripType::Hip).position, hold);

    rock.OnInteract(&Spawn("position: [5, 2, 0]"), GripType::Head, true);
    Run(0.5);
    // The hand at (5, 2, 0), the fuse's (1, 0, 0) and the offset (0, 1, 0) add up to (6, 3, 0).
    EXPECT_THAT(rock.Position(), IsNear(Vec3(6, 3, 0), 0.001f));
    EXPECT_EQ(fuse.GetLayer().Name(), "EquippedItem");
    // The item follows a plain object here, and that alone does not count as being picked up.
    EXPECT_FALSE(rock.IsPickedUp());

    rock.OnDrop();
    EXPECT_EQ(rock.GetObject().GetLayer().Name(), "Item");
    EXPECT_EQ(fuse.GetLayer().Name(), "Burnable");
    EXPECT_FALSE(carry.Rb()->IsKinematic());
}

TEST_F(ItemTest, EveryReceiverOfAContactSeesTheThrowEvenIfTheFirstEndsIt) {
    ItemBase& rock = SpawnRock(fmt::format(
        "position: [5, 1, 0], components: {{ ItemPickupHandler: {{ receiverObjects: [A, B] }} }},"
        "children: {{ {} }}",
        kWitnesses));
    rock.OnThrow(kDown * 3.0f);
    ASSERT_TRUE(RunUntil([] { return !heard.empty(); }, 1));
    // Witness A ends the throw while it is being told, yet B must hear "thrown" as well, so the
    // state has to be taken once for the whole contact.
    EXPECT_THAT(heard, ElementsAre("A thrown", "B thrown"));
}

TEST_F(ItemTest, TheThrownWindowRestartsWithEachThrowAndEndsWithAPickUp) {
    ItemBase& rock = SpawnRock("components: { ItemPickupHandler: { thrownResetDelay: 0.5 } }");
    rock.OnThrow(kUp);
    Run(0.4);
    rock.OnThrow(kUp);
    Run(0.4);
    // 0.8 s after the first throw but only 0.4 s after the second. With a delay of 0.5 s this
    // holds only if the second throw restarted the window; 0.2 s later, at 0.6 s, it is over.
    EXPECT_TRUE(rock.IsThrown());
    Run(0.2);
    EXPECT_FALSE(rock.IsThrown());

    rock.OnThrow(kUp);
    // No time passes between throw and pick-up, so it is the pick-up and not the delay that ends
    // the window.
    hero.Interaction().PickupItem(&rock);
    EXPECT_FALSE(rock.IsThrown());
    EXPECT_FALSE(rock.PickupHandler()->Rb()->IsContinuous());
}

class RollbackTest : public ItemTest {
protected:
    // These repeat numbers from the spawned text below: kInside is where the rock starts and kHome
    // is the zone's Home child. Change them together. The box is 4 m wide around x = 20, so it
    // reaches from 18 to 22 and kOutside lies well clear of it.
    static constexpr Vec3 kInside{20, 0.2f, 0};
    static constexpr Vec3 kOutside{10, 0.2f, 0};
    static constexpr Vec3 kHome{-20, 0.12f, 0};

    // Declared before `rock`, and members are built in that order, so the zone is already there
    // when the rock appears inside it.
    Object& zone = Spawn(R"(
        layer: Zone
        components:
          BoxCollider: { size: [4, 4, 4], center: [20, 0, 0], isTrigger: true }
          ItemRollbackZone: { defaultSpawnPoint: [Home], rollbackDelay: 1 }
        children:
          Home: { position: [-20, 0.12, 0] })");
    ItemBase& rock =
        SpawnRock("position: [20, 0.2, 0], components: { SphereCollider: { radius: 0.1 } }");
};

TEST_F(RollbackTest, AnItemThatStaysIsPutBackAfterTheDelay) {
    // The delay is 1 s: at 0.9 s the rock must still lie in the zone, at 1.2 s it must be home.
    Run(0.9);
    EXPECT_THAT(rock.Position(), IsNear(kInside, 0.2f));
    Run(0.3);
    EXPECT_THAT(rock.Position(), IsNear(kHome, 0.1f));
    EXPECT_FALSE(rock.IsRollingBack());
}

TEST_F(RollbackTest, LeavingTheZoneOrSwitchingItOffCallsTheMoveOff) {
    Run(0.5);
    MoveTo(rock, kOutside);
    // Ends 1.5 s after the start, past the delay of 1 s, so a wait that was merely left running
    // would have moved the rock by now.
    Run(1);
    EXPECT_THAT(rock.Position(), IsNear(kOutside, 0.2f));

    MoveTo(rock, kInside);
    Run(0.5);
    EXPECT_TRUE(rock.IsRollingBack());
    // The rock stays inside this time; only the zone goes. The wait that began on re-entry would
    // have ended during the second that follows.
    zone.SetActive(false);
    Run(1);
    EXPECT_THAT(rock.Position(), IsNear(kInside, 0.2f));
    EXPECT_FALSE(rock.IsRollingBack());
}

TEST_F(RollbackTest, AnItemPickedUpDuringTheWaitStaysInTheHand) {
    hero.PlaceAt({20, 0, -1});
    Run(0.3);
    ASSERT_TRUE(rock.IsRollingBack());
    hero.Interaction().PickupItem(&rock);
    // 1.8 s in all, well past the delay, with the hero still standing inside the box at z = -1.
    // The held rock must neither be moved nor start another wait.
    Run(1.5);
    EXPECT_TRUE(rock.GetObject().IsUnder(hero.Controller().GetObject()));
    EXPECT_FALSE(rock.IsRollingBack());
}

using ItemsInThePark = GameTest;

TEST_F(ItemsInThePark, WhatIsThrownOutOfTheCageOrFallsOffTheWorldComesBack) {
    constexpr Vec3 kCage{-20, 0, -15};
    LaunchAtQuest(0);
    Hero hero(*this);
    ItemBase& rock = hero.Hold("items/rock");
    // The hero's place for the throw is about 8.9 m from this centre, so the rock starts out
    // inside the limit of 10.
    const auto inCage = [&] { return Distance(rock.Position(), kCage) < 10; };

    hero.PlaceAt({-22.5f, 0, -23.5f}, 180);
    hero.ThrowAt({-22.5f, 6, -45});
    Run(2.5);
    // Shows that the rock really left before its return is awaited. Without this, a throw that
    // stopped at the bars would meet `inCage` at once.
    EXPECT_GT(Distance(rock.Position(), kCage), 11);
    EXPECT_TRUE(RunUntil(inCage, 2));

    rock.GetObject().SetPosition({70, 0, 70});
    EXPECT_TRUE(RunUntil(inCage, 2));
}

// A rock that has come to be inside the egg barn's wall, where nothing reaches it, comes out in
// front of its door; one that lies against the wall stays where it lies.
TEST_F(ItemsInThePark, WhatComesToBeInsideTheEggBarnComesOutInFrontOfItsDoor) {
    LaunchAtQuest(9);
    const Vec3 barn = Get("Farm/Scenery/EggBarn").Position();
    ItemBase& inside = *Spawn("{ extends: items/rock }").Find<ItemBase>();
    ItemBase& against = *Spawn("{ extends: items/rock }").Find<ItemBase>();
    inside.GetObject().SetPosition(barn + Vec3(0.8f, 1.1f, 1.2f));
    against.GetObject().SetPosition(barn + Vec3(-1.2f, 0.2f, 2.2f));
    Run(1);
    EXPECT_GT(inside.Position().z, barn.z + 2.2f) << "in front of the door";
    EXPECT_LT(Distance(Flat(inside.Position()), Flat(barn + Vec3(0, 0, 2.8f))), 1);
    // Measured over the ground only, so the rock may settle downwards but not be pushed aside.
    EXPECT_LT(Distance(Flat(against.Position()), Flat(barn + Vec3(-1.2f, 0, 2.2f))), 0.3f);
}

TEST_F(ItemsInThePark, TheGuidedItemKeepsItsOutlineUntilItIsPutAway) {
    LaunchAtQuest(1);
    QuestEvents::OnStepComplete();
    Run(0.5);
    ItemBase* guided = nullptr;
    // Finds the guided item by its lit outline, because the quest step picks it and the test does
    // not know which it is.
    for (ItemBase* item : Scene::FindAll<ItemBase>()) {
        if (item->Outline() && item->Outline()->IsEnabled()) guided = item;
    }
    ASSERT_TRUE(guided);
    const Outline& outline = *guided->Outline();
    // A copy, while `outline` is a reference: Highlight changes the colour in place, and the
    // original has to be kept to compare with.
    const Color guiding = outline.color;

    guided->Highlight(true, false);
    EXPECT_NE(outline.color, guiding);
    // Ending the highlight must fall back to the guiding colour instead of switching the outline
    // off.
    guided->Highlight(false, false);
    EXPECT_TRUE(outline.IsEnabled());
    EXPECT_EQ(outline.color, guiding);

    guided->GetObject().SetActive(false);
    EXPECT_FALSE(outline.IsEnabled());
}

}  // namespace

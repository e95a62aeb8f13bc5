/*
 * Checks what items do on contact with people, walls, water and hands. A test either hands an
 * invented contact straight to the item's pickup handler with Strike, which gives exact control of
 * the force, or throws through the hero and lets physics decide where the item hits. Rental
 * handles tell whether an item is still lent out: one that tests false means the item has gone
 * back to the pool. Several tests rent the same item again, because pooled copies must not carry
 * over what happened to them before.
 */
#include "engine/render/renderer.h"
#include "game/items/abilities/contact_reactions.h"
#include "game/items/abilities/stick_on_collision_ability.h"
#include "game/npc/equipment_slot.h"
#include "game/npc/reaction_states.h"
#include "item_fixture.h"

namespace {

using testing::Contains;

class Reactions : public ItemFixture {
protected:
    // An index into the puppet's list of muscles, so Strike depends on the order of that list.
    static constexpr size_t kTorso = 1;

    /// Reports a contact with the person's chest, of exactly that force.
    static void Strike(ItemBase& item, NPCBrain& person, float force) {
        // No physics is involved; the contact goes directly to the handler. The impulse is force
        // times the length of a step, so that dividing by the step gives the force back: with a
        // step of 0.02 s, a force of 150 would be an impulse of 3.
        Muscle& limb = *person.Body().PuppetMaster().Muscles()[kTorso];
        item.PickupHandler()->OnCollisionEnter({.collider = *limb.Colliders().front(),
                                                .body = &limb.Body(),
                                                .ownCollider = *item.Colliders().front(),
                                                .point = limb.Position(),
                                                .impulse = kForward * force * Time::PhysicsStep()});
    }
    Rental<ItemBase> ThrowAt(std::string_view path, Vec3 target) {
        ItemBase& item = Take(path);
        hero.ThrowAt(target);
        // Made before time runs, so an item that goes back to the pool on impact leaves it empty.
        // Callers use that as the answer to whether the item survived the hit.
        const Rental<ItemBase> thrown = item;
        Run(0.35);
        return thrown;
    }
    // Centred on z = 3.5 and 1 m thick, so the face towards the hero is at z = 3. The blade test
    // measures its depth from there.
    Object& Wall() {
        return Spawn("{ position: [0, 2, 3.5], components: { BoxCollider: { size: [8, 4, 1] } } }");
    }
};

TEST_F(Reactions, OnlyAThrowThatIsHardEnoughKnocksSomebodyOut) {
    VisitorBrain& visitor = Victim();
    ItemBase& rock = Rent("items/rock");
    // More than three times the force needed, but the rock has not been thrown, so it must do
    // nothing.
    Strike(rock, visitor, 500);
    // A throw without speed: it only puts the rock into its thrown state, and Strike supplies the
    // force.
    rock.OnThrow(kZero);
    Strike(rock, visitor, 149.9f);
    EXPECT_FALSE(visitor.IsKnockedOut());
    // The limit lies between 149.9 and 150.1. The weaker strike must not have used up the throw,
    // or this one would fail too.
    Strike(rock, visitor, 150.1f);
    EXPECT_TRUE(visitor.IsKnockedOut());
    Step(3);
    EXPECT_FALSE(visitor.Body().PuppetMaster().IsNormal());
}

TEST_F(Reactions, WhatIsThrownHurtsWhereItHitsAndPoopSendsThemRunning) {
    VisitorBrain& pricked = Victim();
    ThrowAt("items/cactus", kChest + kUp * 0.4f);
    EXPECT_TRUE(IsIn<NPCUpperBodyPainState>(pricked));
    // Hits the visitor who is already in pain: the poop is used up, but he does not change to the
    // dirty state. The next visitor, who is fresh, does.
    EXPECT_FALSE(ThrowAt("items/poop", kChest));
    EXPECT_FALSE(IsIn<PoopDirtyState>(pricked));
    spawner.DespawnAll();

    VisitorBrain& dirtied = Victim();
    ThrowAt("items/poop", kChest);
    EXPECT_TRUE(IsIn<PoopDirtyState>(dirtied));
    EXPECT_GT(Raised("ThrowHitVisitor Poop"), 1);
    spawner.DespawnAll();

    VisitorBrain& kneed = Victim();
    ThrowAt("items/egg", kStand + kUp * 0.75f);
    EXPECT_TRUE(IsIn<NPCLowerBodyPainState>(kneed));
}

TEST_F(Reactions, AMelonBreaksOnlyWhenThrownAndIsWholeAtItsNextRent) {
    Wall();
    // The second round checks the renewal: it has to find whole melons after one was dropped and
    // one broken in the first.
    for (int round = 0; round < 2; ++round) {
        // Dropped from 6 m and off to the side of the throwing line. Under ordinary gravity the
        // fall takes about 1.1 s, so it has landed before the check at 1.3 s.
        const Rental<ItemBase> dropped = Rent("items/ripe_watermelon", {3, 6, 0});
        Run(1.3);
        ASSERT_TRUE(dropped);
        EXPECT_TRUE(dropped->GetObject().FindObject("Mesh")->IsActive());
        Pool::Return(dropped->GetObject());

        EXPECT_FALSE(ThrowAt("items/ripe_watermelon", kChest));
        EXPECT_LT(Distance(Get("broken_watermelon/~Piece1").Position(), kChest), 1.5f);
        // The pieces have to clear themselves away, or the next round would find the old ones.
        Run(4);
        EXPECT_FALSE(Scene::FindObject("broken_watermelon"));
    }
}

TEST_F(Reactions, ASplatCallsBackOnceAndWhatTheScenePlacedIsOnlySwitchedOff) {
    Wall();
    int calls = 0;
    ItemBase& egg = hero.Hold("items/egg");
    egg.Find<ReturnPoolOnCollisionAbility>()->OnReturnedToPool = [&] { ++calls; };
    hero.ThrowAt(kChest);
    Run(0.4);
    EXPECT_EQ(calls, 1);
    // The egg was placed by the scene and not rented, so it is switched off instead of being
    // pooled. That it still exists is also what makes reading it here valid.
    EXPECT_FALSE(egg.GetObject().IsActiveSelf());
    EXPECT_THAT(sounds, Contains("EggCrack"));
}

TEST_F(Reactions, ABladeSticksTipFirstInAWallAndIsLooseAgainAtItsNextRent) {
    Wall();
    const Rental<ItemBase> knife = ThrowAt("items/knife", kChest);
    // Longer than the next test gives a blade in a person to go back, so the check below shows
    // that a wall keeps its blade.
    Run(2.5);
    ASSERT_TRUE(knife);
    // The wall's face is at z = 3, so the tip sits about 6 cm deep.
    EXPECT_NEAR(knife->GetObject().FindObject("~Tip")->Position().z, 3.06f, 0.02f);
    EXPECT_GT(knife->Forward().z, 0.95f);
    EXPECT_THAT(sounds, Contains("WoodHit"));

    Pool::Return(knife->GetObject());
    EXPECT_FALSE(Rent("items/knife").Find<RigidBody>()->IsKinematic());
}

TEST_F(Reactions, ABladeInSomebodyGoesBackToThePoolUnlessItIsTakenOutFirst) {
    // The function acts on the knife while it sticks in the visitor; the last value says whether
    // the knife must still be lent out 2.1 s later. In the true cases something has ended the
    // stay, and a pending return must not take the knife away afterwards.
    const std::tuple<const char*, std::function<void(ItemBase&)>, bool> cases[] = {
        {"left in", [](ItemBase&) {}, false},
        {"carried off", [&](ItemBase&) { spawner.DespawnAll(); }, false},
        {"picked up", [&](ItemBase& knife) { hero.Interaction().PickupItem(&knife); }, true},
        {"reset", [](ItemBase& knife) { knife.Find<StickOnCollisionAbility>()->ResetState(); },
         true},
        {"lent again",
         [](ItemBase& knife) {
             // The knife comes back and is lent out again at once. Finding it rented at the end
             // relies on the pool handing out the same copy.
             Pool::Return(knife.GetObject());
             Rent("items/knife");
         },
         true}};
    for (const auto& [name, then, stays] : cases) {
        SCOPED_TRACE(name);
        Victim();
        ItemBase& knife = *ThrowAt("items/knife", kChest);
        ASSERT_TRUE(knife.FindInParents<Muscle>());
        then(knife);
        Run(2.1);
        EXPECT_EQ(Pool::IsRented(knife.GetObject()), stays);
        EXPECT_FALSE(knife.FindInParents<Muscle>());
        // Runs after every case: the hand is emptied first, for the one that picked the knife up,
        // and Return is called even where the knife is back already.
        hero.Interaction().OnDropButton();
        Pool::Return(knife.GetObject());
        spawner.DespawnAll();
    }
}

TEST_F(Reactions, ABottleFillsOnlyInThePawKeepsWhatItHasAndReportsOnce) {
    // The box reaches 2 m to either side of the origin, so x = 8 is out of the water.
    Spawn("{ layer: Water, components: { BoxCollider: { size: [4, 4, 4], isTrigger: true } } }");
    ItemBase& bottle = Rent("items/bottle");
    const Material& water = Get<Renderer>("bottle/~Water").Materials().front();
    Run(0.3);
    EXPECT_EQ(water.fillAmount, 0);

    hero.Interaction().PickupItem(&bottle);
    Run(1);
    hero.PlaceAt({8, 0, 0});
    Run(0.5);
    // One second in the water fills half, and half a second outside takes nothing away.
    EXPECT_NEAR(water.fillAmount, 0.5f, 0.05f);
    // The first stop adds 1.15 s of filling to the half already there, which is more than enough
    // to fill it. Going out and in again with a full bottle must leave the count at 1.
    for (const Vec3 place : {kZero, Vec3{8, 0, 0}, kZero}) {
        hero.PlaceAt(place);
        Run(1.15);
        EXPECT_EQ(Raised("FillBottleWithWater "), 1);
    }
}

TEST_F(Reactions, AHatIsSmallInThePawAndFullSizeOnAHeadOrTheGround) {
    EquipmentSlot& head = *Victim().Body().GetEquipmentSlot(EquipmentSlotType::Head);
    ItemBase& hat = Take("items/hat");
    // Gives the change of size 0.4 s to finish before it measures, so calling it moves the test's
    // time on.
    const auto size = [&] {
        Run(0.4);
        return hat.GetObject().FindObject("Mesh")->LocalScale().x;
    };
    EXPECT_FLOAT_EQ(size(), 0.7f);
    hero.Interaction().OnDropButton();
    ASSERT_TRUE(head.TryEquip(hat));
    EXPECT_FLOAT_EQ(size(), 1);
    hero.Interaction().PickupItem(head.TryUnequip());
    EXPECT_FLOAT_EQ(size(), 0.7f);
    hero.Interaction().OnDropButton();
    EXPECT_FLOAT_EQ(size(), 1);
}

}  // namespace

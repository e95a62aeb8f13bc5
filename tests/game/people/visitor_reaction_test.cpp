/*
 * Puts visitors through blows, fire, healing, dragging and harpooning on the fixture's lawn, and
 * checks that they always end up carrying on or leaving. A test usually admits one visitor,
 * afflicts them through VisitorBrain, and then reads the ragdoll, the active state and the
 * recorded reports. Grabbing goes through the visitor's CharacterInteractionIK and shows in the
 * joint of the hero's right hand, which has no connected body when nothing is held.
 */
#include "engine/physics/joint.h"
#include "engine/render/particle_system.h"
#include "game/people/visitor_fixture.h"
#include "game/people/visitors/character_interaction_ik.h"
#include "game/people/visitors/npc_grab_point.h"
#include "game/player/hand_and_aim.h"

namespace {

using enum QuestConditionType;
using testing::Contains;

/// A creature that takes whatever it is given.
class Glutton final : public Component, public INPCReceiver {
public:
    // Both questions are answered yes, so a gift that fails to arrive was held back by the
    // player's side and not refused here.
    bool CanReceiveItem() const override { return true; }
    bool WantsItem(const ItemBase&) const override { return true; }
    void ReceiveItem(ItemBase&) override { ++gifts; }
    void HighlightReceiver(bool state) override { lit = state; }

    int gifts = 0;
    bool lit = false;
};

class VisitorReactionTest : public VisitorFixture {
protected:
    VisitorBrain& AdmitOne(std::string_view behaviour = "") {
        OpenPark(behaviour);
        return Admit();
    }
    static Ragdoll& RagdollOf(const VisitorBrain& visitor) { return visitor.Body().PuppetMaster(); }
    static CharacterInteractionIK& HandleOf(const VisitorBrain& visitor) {
        return *visitor.FindInChildren<CharacterInteractionIK>();
    }
    HingeJoint& Joint() { return *Get<HandPlayer>().RightHandPhysics(); }
};

TEST_F(VisitorReactionTest, LiesLimpForSomeSecondsAndThenGetsUpAndCarriesOn) {
    VisitorBrain& visitor = AdmitOne();
    int knockouts = 0;
    VisitorSpawner::OnVisitorKnockedOut.Subscribe(visitor, [&](VisitorBrain&) { ++knockouts; });
    visitor.OnHit();
    // Blows and panic that reach someone already down change nothing: the event fires once and no
    // reaction starts on the Reactive layer.
    visitor.OnHit();
    visitor.OnHitByAnimal();
    visitor.GoPanic();
    EXPECT_EQ(knockouts, 1);
    EXPECT_FALSE(visitor.Fsm().IsLayerActive(StateLayer::Reactive));

    Run(3.9);
    EXPECT_FALSE(RagdollOf(visitor).IsAlive());
    EXPECT_LT(RagdollOf(visitor).Muscles().front()->Position().y, 0.5f);
    // Together with the 3.9 seconds already run, the visitor may lie for up to 11.1 seconds before
    // getting up.
    ASSERT_TRUE(Reaches<VisitorStandupState>(visitor, 7.2));
    Run(2.1);
    EXPECT_TRUE(RagdollOf(visitor).IsNormal());
    // Either aftermath may follow, so both are accepted here; the last check then allows for
    // leaving or for going back to idling.
    EXPECT_TRUE(IsIn<VisitorPostFightState>(visitor) || IsIn<VisitorLiesCriesState>(visitor));
    EXPECT_TRUE(
        RunUntil([&] { return !departures.empty() || IsIn<VisitorIdleState>(visitor); }, 35));
}

TEST_F(VisitorReactionTest, AHealSkipsTheAftermathAndCancelsABurningRun) {
    VisitorBrain& visitor = AdmitOne();
    // The same visitor takes both turns, so the burn also tests that the first heal left nothing
    // behind.
    for (const auto afflict : {&VisitorBrain::OnHitByAnimal, &VisitorBrain::OnBurn}) {
        (visitor.*afflict)();
        Run(2.5);
        visitor.HealKnockout();
        // This is just enough for standing up. Being idle right after it means that the usual
        // aftermath was left out.
        Run(2.1);
        EXPECT_TRUE(IsIn<VisitorIdleState>(visitor));
        // A burning visitor runs for an exit, so a leftover path would carry a healed one out of
        // the park.
        EXPECT_FALSE(visitor.Body().Agent().HasPath());
        EXPECT_FALSE(visitor.Body().FireVFX().IsPlaying());
    }
}

TEST_F(VisitorReactionTest, AToughOneFlinchesAndWalksOn) {
    VisitorBrain& visitor = AdmitOne("reactionLevel: HitOnly");
    visitor.GoObserve();
    Run(0.5);
    visitor.OnHit();
    EXPECT_TRUE(IsIn<VisitorHitReactionState>(visitor));
    // Nothing sends the visitor off a second time, so arriving at the viewpoint shows that the
    // flinch kept the earlier errand.
    ASSERT_TRUE(Reaches<VisitorObserveActionState>(visitor, 6));
    EXPECT_THAT(visitor.Position(), IsNear(kViewpoint, 0.2f));
}

TEST_F(VisitorReactionTest, EveryWayOutGoesOnAfterAFall) {
    OpenPark();
    const std::function<void(VisitorBrain&)> waysOut[] = {
        &VisitorBrain::GoPanic, &VisitorBrain::GoRunDespawn, &VisitorBrain::OnBurn,
        [](VisitorBrain& visitor) { visitor.GoDespawn(DespawnReason::Normal); }};
    for (const auto& wayOut : waysOut) {
        VisitorBrain& visitor = Admit();
        wayOut(visitor);
        // The fall must come on the way and not at the entrance, so the visitor is first given
        // time to get more than 1 away.
        ASSERT_TRUE(RunUntil([&] { return Distance(visitor.Position(), kEntrance) > 1; }, 5));
        RagdollOf(visitor).Muscles()[1]->Hit(10, kRight, visitor.Position());
        EXPECT_TRUE(LeavesByAnExit(18));
    }
    // One visitor in the four burns. Falling and running on must not report the burn again.
    EXPECT_THAT(reports, Contains(Report(BurnVisitor, "")).Times(1));
}

TEST_F(VisitorReactionTest, SomeoneWhoIsDownCanBeDraggedAndDoesNotWakeUntilLetGo) {
    VisitorBrain& visitor = AdmitOne();
    CharacterInteractionIK& handle = HandleOf(visitor);
    // Someone on their feet cannot be picked up; the same call succeeds once they are down.
    EXPECT_FALSE(hero.PickUp(handle));

    visitor.OnHit();
    Run(2.5);
    hero.PlaceAt(Flat(handle.Position()) - kRight * 1.5f);
    ASSERT_TRUE(hero.PickUp(handle));
    const Vec3 fell = visitor.Position();
    SetKey(Key::S, true);
    Run(1.5);
    SetKey(Key::S, false);
    // With the walk, the hold lasts 12.5 seconds, longer than anyone lies when left alone, so
    // still being down shows that the hold stops the clock.
    Run(11);
    EXPECT_GT(Distance(visitor.Position(), fell), 5);
    EXPECT_THAT(visitor.Position(), IsNear(hero.Position(), 2.0f));
    EXPECT_TRUE(IsIn<VisitorKnockoutState>(visitor));

    TapKey(Key::E);
    EXPECT_EQ(Joint().ConnectedBody(), nullptr);
    // After the release there is a fresh wait: more than 2.9 seconds and at most 10.1.
    EXPECT_FALSE(Reaches<VisitorStandupState>(visitor, 2.9));
    EXPECT_TRUE(Reaches<VisitorStandupState>(visitor, 7.2));
}

TEST_F(VisitorReactionTest, NobodyIsOfferedSomeoneWhoIsBeingDragged) {
    VisitorBrain& visitor = AdmitOne();
    CharacterInteractionIK& handle = HandleOf(visitor);
    visitor.OnHit();
    Run(2.5);
    hero.PlaceAt(Flat(handle.Position()) - kRight * 1.5f);
    ASSERT_TRUE(hero.PickUp(handle));

    // The type has to be registered before the YAML below names it, or the spawn could not build
    // the component.
    ComponentTypes::Register<Glutton>();
    const Vec3 mouth = hero.Position() - kRight * 2.0f + kUp * 1.5f;
    Glutton& glutton = *Spawn(fmt::format(R"(
        layer: Animal
        position: [{}, {}, {}]
        components: {{ BoxCollider: {{ size: [1, 3, 1] }}, Glutton: }})",
                                          mouth.x, mouth.y, mouth.z))
                            .Find<Glutton>();
    hero.Face(mouth);
    Run(0.3);
    EXPECT_FALSE(glutton.lit);
    // The button still lets go of the visitor, but nothing is handed over.
    hero.Interaction().OnGiveButton();
    EXPECT_EQ(glutton.gifts, 0);
    EXPECT_FALSE(hero.Interaction().IsHoldingItem());
    EXPECT_EQ(Joint().ConnectedBody(), nullptr);
}

TEST_F(VisitorReactionTest, LettingGoAtOnceLeavesNoJoint) {
    VisitorBrain& visitor = AdmitOne();
    visitor.OnHit();
    hero.Interaction().PickupItem(&HandleOf(visitor));
    Step(3);
    hero.Interaction().OnDropButton();
    // Leaves time for a joint made late by the pickup to show itself after the drop.
    Run(0.3);
    EXPECT_EQ(Joint().ConnectedBody(), nullptr);
}

TEST_F(VisitorReactionTest, SomeoneGrabbedWhileBurningGetsUpAndRunsOn) {
    VisitorBrain& visitor = AdmitOne();
    visitor.OnBurn();
    hero.Interaction().PickupItem(&HandleOf(visitor));
    Run(4);
    EXPECT_FALSE(RagdollOf(visitor).IsAlive());
    // The throw button lets go as well, and the burning visitor must then finish the run to an
    // exit and not stay lying there.
    hero.Interaction().OnThrowButton();
    EXPECT_TRUE(LeavesByAnExit(10));
}

TEST_F(VisitorReactionTest, AHealShakesOffAHarpoon) {
    VisitorBrain& visitor = AdmitOne();
    NPCGrabPoint& point = *visitor.FindInChildren<NPCGrabPoint>();
    int detached = 0;
    point.OnForceDetached = [&] { ++detached; };
    // Nothing is attached yet, so a forced detach must not call back.
    point.ForceDetach();
    EXPECT_EQ(detached, 0);

    point.OnTargetDisappeared = [] {};
    point.OnHarpoonAttach();
    // Attaching fells the visitor and counts as a hold by the player, so the heal has to undo both
    // and tell the harpoon once.
    EXPECT_TRUE(visitor.IsKnockedOut() && visitor.Body().IsInteractingByPlayer());
    EXPECT_THAT(reports, Contains(Report(HarpoonAttachNPC, "")));
    visitor.HealKnockout();
    EXPECT_EQ(detached, 1);
    EXPECT_FALSE(point.IsHarpooned() || visitor.Body().IsInteractingByPlayer());
}

// The souvenir store's keeper has no limbs of her own to count what strikes her: whatever touches
// her counts, thrown or dropped.
TEST_F(VisitorReactionTest, WhatDropsOnTheStoresKeeperCountsAsAThrow) {
    OpenPark();
    const Vec3 keeper = kEntrance + Vec3(3, 0, 0);
    Assets::Load<Template>("people/greeter")->Instantiate(keeper, kNoRotation);
    // The rock is merely let go above her, with no throw by the hero, and is still reported as
    // one.
    Assets::Load<Template>("items/rock")->Instantiate(keeper + kUp * 2.3f, kNoRotation);
    Run(0.5);
    EXPECT_THAT(reports, Contains(Report(ThrowHitSomeone, "Rock")));
}

}  // namespace

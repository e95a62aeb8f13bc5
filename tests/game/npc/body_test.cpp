/*
 * Checks how one person's body takes hits, pain, poop, emotions and greetings, how it is found
 * from its colliders, and what is reset when it is switched off and on. Tests call the body or
 * start a reaction state on the brain, run the clock, and read the outcome from the body, its face
 * and its animator. The brain appends what it is asked to do to a list, and the reaction tests
 * compare that list in order.
 */
#include "engine/animation/animator.h"
#include "engine/animation/look_at.h"
#include "engine/render/renderer.h"
#include "game/core/jxw_caches.h"
#include "game/npc/electric_effect.h"
#include "game/npc/head_turners.h"
#include "game/npc/npc_skin.h"
#include "game/npc/reaction_states.h"
#include "person_fixture.h"

namespace {

using testing::ElementsAre;

class Person : public PersonFixture {
protected:
    EmotionController& face = body.Emotion();
};

TEST_F(Person, TakesAHitByItsReactionLevelAndNoneWhileKnockedOut) {
    // Four hits leave two entries: None is ignored, HitOnly gives the flinch, the first Full gives
    // the knockout, and the second Full finds the person already out.
    for (const ReactionLevel level :
         {ReactionLevel::None, ReactionLevel::HitOnly, ReactionLevel::Full, ReactionLevel::Full}) {
        brain.config.reactionLevel = level;
        body.OnHit();
    }
    EXPECT_THAT(brain.asked, ElementsAre("flinch", "knockout"));
    EXPECT_TRUE(body.CanHeal() && body.CanInteractByPlayer());
    EXPECT_FALSE(body.CanBurn() || body.CanBeHit());
}

TEST_F(Person, IsFoundFromItsLimbsAndItsRootButAMissStaysAMiss) {
    Muscle& limb = *body.PuppetMaster().Muscles()[1];
    Collider& limbCollider = *limb.Colliders()[0];
    ASSERT_TRUE(body.Brain());
    EXPECT_EQ(JXWCaches::GetNPCBrain(limbCollider), body.Brain());
    EXPECT_EQ(JXWCaches::GetBroadcaster(limb.Body()), &limb);
    // The same collider that leads to the brain is not expected to lead to the body.
    EXPECT_EQ(JXWCaches::GetNPCBody(limbCollider), nullptr);

    Object& root = limb.FindInParents<NPCRoot>()->GetObject();
    // The search from the root has to reach the body even while its object is inactive.
    body.GetObject().SetActive(false);
    EXPECT_EQ(JXWCaches::GetNPCBody(root), &body);

    Object& stray = Spawn("components: { BoxCollider: }");
    Collider& strayCollider = *stray.Find<Collider>();
    EXPECT_EQ(JXWCaches::GetNPCBrain(strayCollider), nullptr);
    // The collider now sits under a person's root, but it was already looked up without one, and
    // that earlier miss must still be the answer.
    stray.SetParent(&root);
    EXPECT_EQ(JXWCaches::GetNPCBrain(strayCollider), nullptr);
}

TEST_F(Person, IsLookedUpWithoutTheCacheKeepingTheKeysOfObjectsThatHaveGone) {
    const size_t before = JXWCaches::CachedKeys();
    for (int round = 0; round < 4; ++round) {
        std::vector<Object*> strays;
        for (int i = 0; i < 100; ++i) {
            strays.push_back(&Spawn("components: { BoxCollider: }"));
            EXPECT_EQ(JXWCaches::GetNPCBrain(*strays.back()->Find<Collider>()), nullptr);
        }
        for (Object* stray : strays) stray->Destroy();
        Step(1);
    }
    // Four rounds of 100 lookups would add 400 keys if none were dropped. The margin of 250 lets
    // some linger for a while but not pile up round after round.
    EXPECT_LT(JXWCaches::CachedKeys(), before + 250);
}

TEST_F(Person, GetsUpWhenLetGoUnlessKnockedOut) {
    for (const ReactionLevel level : {ReactionLevel::HitOnly, ReactionLevel::Full}) {
        brain.config.reactionLevel = level;
        body.OnPlayerInteractionStart();
        // Puts the person down and forbids getting up, so that recovery depends on what the end of
        // the interaction does.
        body.PuppetMaster().SetAlive(false);
        body.PuppetMaster().SetCanGetUp(false);
        Run(1);
        EXPECT_FALSE(body.Find<LookAt>()->IsEnabled());

        body.OnPlayerInteractionEnd();
        Run(5);
        EXPECT_EQ(body.PuppetMaster().IsNormal(), level == ReactionLevel::HitOnly);
        EXPECT_EQ(body.Find<LookAt>()->IsEnabled(), level == ReactionLevel::HitOnly);
    }
}

TEST_F(Person, ChangesExpressionOnlyForANoticeableDifference) {
    // 0.55 is only 0.05 away from the 0.5 on show, so the face stays at 50. 0.65 is 0.15 away and
    // is taken up as 65.
    for (const auto& [asked, shown] : {std::pair{0.5f, 50}, {0.55f, 50}, {0.65f, 65}}) {
        face.SetEmotion(Emotion::Smile, asked);
        Run(0.4);
        EXPECT_NEAR(face.Weight(Emotion::Smile), shown, 0.01);
    }
    // A blend replaces the expression before it: the smile is not in the list, so it has to fall
    // to 0.
    face.SetEmotionBlend({{Emotion::EE, 0.6f}, {Emotion::Sad, 0.4f}});
    Run(0.4);
    EXPECT_EQ(face.Weight(Emotion::Smile), 0);
    EXPECT_NEAR(face.Weight(Emotion::EE), 60, 0.01);
}

TEST_F(Person, HoldsItsEyesShutForThreeSecondsAndThenBlinksAgain) {
    const auto eyelids = [&] { return face.Weight(Emotion::Eyes_Close); };
    face.SetEmotion(Emotion::Eyes_Close, 1);
    Run(0.4);
    // With the 0.4 seconds above, the lids must stay fully shut for 2.9 seconds. The next 0.7 lead
    // past three seconds and leave time to open.
    EXPECT_FALSE(RunUntil([&] { return eyelids() < 100; }, 2.5));
    Run(0.7);
    EXPECT_EQ(eyelids(), 0);
    EXPECT_TRUE(RunUntil([&] { return eyelids() > 90; }, 5));
}

TEST_F(Person, ComesBackFromThePoolWithABlankFaceAndItsOwnSkin) {
    const SkinnedMeshRenderer& skin = *body.Find<INPCSkin>()->ActiveRenderer();
    // Copied by value, as a reference could follow the effect's changes and make the comparison at
    // the end meaningless.
    const Material own = skin.Materials()[0];
    face.SetEmotionBlend({{Emotion::Angry, 1}});
    body.Find<ElectricEffect>()->StartEffect();
    // A second start during the effect must not take the altered material for the person's own, or
    // the wrong one would be put back.
    body.Find<ElectricEffect>()->StartEffect();
    Step(5);
    EXPECT_EQ(skin.Materials()[0].flickerSpeed, 10);
    EXPECT_TRUE(body.GetObject().FindObject("XRay")->IsActive());

    body.GetObject().Root().SetActive(false);
    Run(0.5);
    body.GetObject().Root().SetActive(true);
    EXPECT_EQ(face.Weight(Emotion::Angry), 0);
    EXPECT_TRUE(skin.Materials()[0] == own);
    EXPECT_FALSE(body.GetObject().FindObject("XRay")->IsActive());
}

TEST_F(Person, ShrugsOffAPainOrLeavesByItsChanceOfBeingBrave) {
    // Chances of 1 and 0 take the luck out: the upper body pain is sure to be shrugged off and the
    // lower one to end in leaving.
    brain.config.upperBodyBraveChance = 1;
    brain.config.lowerBodyBraveChance = 0;
    brain.Transition<NPCUpperBodyPainState>(StateLayer::Reactive);
    // The pain layer is still at full weight after 3.5 seconds and gone by 3.7, so the state ends
    // in between.
    Run(3.5);
    EXPECT_EQ(body.Animator().LayerWeight(1), 1);
    Run(0.2);
    EXPECT_EQ(body.Animator().LayerWeight(1), 0);
    // Emptying the list here lets the second pain be compared on its own.
    EXPECT_THAT(std::exchange(brain.asked, {}), ElementsAre("suspend", "resume"));

    brain.Transition<NPCLowerBodyPainState>(StateLayer::Reactive, /*hitFromBehind=*/true);
    EXPECT_TRUE(body.AnimatorController().IsPlaying(VisitorAnimHash::PainAss));
    Run(2.4);
    EXPECT_THAT(brain.asked, ElementsAre("suspend", "leave after pain"));
}

TEST_F(Person, RunsFromPoopToAnExitEvenIfFelledOnTheWay) {
    const Vec3 exit{12, 0, -10};
    brain.exits = {Spawn("position: [12, 0, -10]")};
    brain.Transition<PoopDirtyState>(StateLayer::Reactive);
    // The person stays on the spot for almost three seconds before running, so the punch after one
    // more second lands on the way.
    Run(2.9);
    EXPECT_THAT(body.Position(), IsNear(kZero, 0.05));
    Run(1);
    Punch();
    ASSERT_FALSE(body.PuppetMaster().IsNormal());

    // The state may end only on arrival. The single "suspend" below shows that the fall did not
    // start the reaction afresh.
    ASSERT_TRUE(RunUntil([&] { return !brain.Fsm().ActiveState(); }, 15));
    EXPECT_THAT(body.Position(), IsNear(exit, 0.3));
    EXPECT_THAT(brain.asked, ElementsAre("suspend", "leave after poop"));
}

TEST_F(Person, LeavesOnTheSpotAfterPoopWhenThereIsNoExit) {
    brain.Transition<PoopDirtyState>(StateLayer::Reactive);
    // No exit was given to the brain, so leaving follows as soon as the wait on the spot is over.
    Run(3.1);
    EXPECT_THAT(brain.asked, ElementsAre("suspend", "leave after poop"));
}

TEST_F(Person, IsGreetedAndWatchedUntilTheyHaveLeftTheZone) {
    Object& greeter = Spawn("{extends: people/greeter, position: [0, 0, -3]}");
    const NeckLookAt& neck = *greeter.Find<NeckLookAt>();
    Step(5);
    EXPECT_EQ(greeter.Find<Animator>()->CurrentState(), VisitorAnimHash::ZooGreetings);

    Object& player = Spawn(R"({layer: Player, tag: Player, position: [2, 0, -1.5],
                               components: {SphereCollider: , RigidBody: {isKinematic: true}}})");
    Run(1.6);
    EXPECT_EQ(neck.Target(), &player);
    // The player stands towards positive x from the greeter, so a neck that really turned points
    // that way.
    EXPECT_GT(greeter.FindObject("~Neck")->Forward().x, 0.2f);
    EXPECT_EQ(greeter.Find<Animator>()->CurrentState(), VisitorAnimHash::Locomotion);

    player.SetPosition({12, 0, 0});
    Step(5);
    // With the player out of the zone, the person who is still inside becomes the target again.
    EXPECT_EQ(neck.Target(), &body.GetObject());
    // Switched off inside the zone instead of walking out of it, which must clear the target as
    // well.
    body.GetObject().Root().SetActive(false);
    Step();
    EXPECT_EQ(neck.Target(), nullptr);
}

}  // namespace

/*
 * Strikes at visitors, walls, loose crates, animals and hittable objects, and checks who reacts,
 * what is heard and what is reported to the quests. A test puts a target ahead of the hero,
 * punches, and reads the reports and sounds gathered by the fixture. Punch empties both lists
 * first, so the checks after it concern that blow alone. Blows have a cooldown, so tests that need
 * a second one to land let more than half a second pass in between.
 */
#include "game/player/melee_attack.h"

#include "engine/scene/pool.h"
#include "game/people/visitor_fixture.h"

namespace {

using enum QuestConditionType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Takes a single hit and then refuses more, which lets a test see what a blow does at a target
// that is there but cannot be hit.
class Dummy final : public Component, public IHittable {
public:
    bool CanBeHit() const override { return hits == 0; }
    void OnHit() override { ++hits; }

    int hits = 0;
};

class Beast final : public Component, public IMeleeRagdollReactable {
public:
    bool CanReactToMelee() const override { return true; }
    // Forces are summed, so a push of zero means no blow has landed, and a doubled blow would show
    // as a doubled force.
    void OnMeleeRagdollHit(Vec3 force, Vec3) override { push += force; }

    Vec3 push = kZero;
};

class MeleeAttackTest : public VisitorFixture {
protected:
    void SetUp() override {
        OpenPark();
        Run(0.6);
    }
    // Stands a box on the ground with its near face at 1.2 - 0.15 = 1.05 m. The extra text goes
    // inside the components map, and doubled braces come out of the format as single ones.
    Object& SpawnBox(std::string_view more = "") {
        return Spawn(
            fmt::format("{{ position: [0, 0.4, 1.2], components: {{ BoxCollider: {{ size: [0.3, "
                        "0.8, 0.3] }}, {} }} }}",
                        more));
    }
    // Activates the attack directly rather than through the key, and no time passes before the
    // caller reads the results.
    void Punch() {
        reports.clear();
        sounds.clear();
        Get<MeleeAttack>().Activate();
    }
};

TEST_F(MeleeAttackTest, APunchSendsAVisitorFlyingAndIsReportedOnce) {
    VisitorBrain& visitor = Admit();
    TapKey(Key::F);
    EXPECT_TRUE(visitor.IsKnockedOut());
    EXPECT_THAT(reports, ElementsAre(Report(HitSomeone, "")));
    EXPECT_THAT(sounds, Contains("Punch").Times(1));

    const Template& effect = *Assets::Load<Template>("effects/hit");
    EXPECT_EQ(Pool::CopyCount(effect), 1);
    Run(2.1);
    // The one copy of the effect is idle again after 2.1 s, so it went back to the pool by itself.
    EXPECT_EQ(Pool::IdleCount(effect), 1);
    EXPECT_GT(visitor.Position().z, kEntrance.z + 2);
}

TEST_F(MeleeAttackTest, AJumpingBlowReportsTheWeapon) {
    Admit();
    hero.Hold("items/bat");
    TapKey(Key::Space);
    // Long enough for him to be off the ground when the blow falls, so one blow yields two
    // reports, in this order.
    Run(0.2);
    Punch();
    EXPECT_THAT(reports,
                ElementsAre(Report(HitSomeone, "Bat"), Report(AttackVisitorWhileJumping, "Bat")));
}

TEST_F(MeleeAttackTest, AWallOnlyGetsASwingAndThenThereIsACooldown) {
    SpawnBox();
    Punch();
    EXPECT_THAT(sounds, ElementsAre("SwingMelee"));
    EXPECT_THAT(reports, IsEmpty());
    Run(0.4);
    Punch();
    // Still within the cooldown at 0.4 s, so not even the swing is heard. Punch cleared the sound
    // of the first blow.
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(MeleeAttackTest, ALooseCrateIsShovedAndCountsAsSomeone) {
    const Object& crate = SpawnBox("RigidBody: { mass: 2 }");
    Step(2);
    Punch();
    EXPECT_NEAR(crate.Find<RigidBody>()->Velocity().z, 2.5f, 0.3f);
    // A loose body is reported like a person, unlike the wall, which has no rigid body.
    EXPECT_THAT(reports, ElementsAre(Report(HitSomeone, "")));
}

TEST_F(MeleeAttackTest, AnAnimalIsThrownAndIsNoQuestsBusiness) {
    // The body is kinematic, so the blow is measured by the force handed to Beast and not by any
    // movement.
    const Beast& beast = SpawnBox("RigidBody: { isKinematic: true }").Add<Beast>();
    Punch();
    EXPECT_THAT(beast.push, IsNear(kForward * 12.0f, 0.01f));
    EXPECT_THAT(sounds, ElementsAre("Punch"));
    EXPECT_THAT(reports, IsEmpty());
}

// A punch goes at an animal close beside him, where the view rests on nothing or on a thing, and
// not at one that stands further off or behind him, nor past one whom the view rests on nearer.
TEST_F(MeleeAttackTest, APunchGoesAtAnAnimalCloseBesideHimUnlessTheViewIsOnOneNearer) {
    // One arrangement: where the animal stands, what fills the view ahead, and whether the punch
    // should reach the animal.
    struct Stand {
        Vec3 at;
        const char*
            ahead;  ///< The layer of what stands 1 m ahead of him, tall enough to fill the view.
        bool struck;
    };
    for (const auto [at, ahead, struck] :
         {Stand{{0.9f, 0.3f, 0.2f}, "", true}, Stand{{-0.8f, 0.3f, 0.5f}, "", true},
          Stand{{2.4f, 0.3f, 0.2f}, "", false}, Stand{{0, 0.3f, -1.1f}, "", false},
          Stand{{0.9f, 0.3f, 0.2f}, "Item", true}, Stand{{1.1f, 0.3f, 0.2f}, "Animal", false}}) {
        Object* inView = nullptr;
        if (*ahead) {
            // The near face of this box is at 1 - 0.15 = 0.85 m, closer than the animal 1.1 m to
            // the side in the last case, so the punch is not for that one.
            inView =
                &Spawn(fmt::format("{{ layer: {}, position: [0, 1.5, 1], components: {{ "
                                   "BoxCollider: {{ size: [0.6, 3, 0.3] }} }} }}",
                                   ahead));
        }
        Object& animal = Spawn(fmt::format(
            "{{ layer: Animal, position: [{}, {}, {}], components: {{ BoxCollider: {{ size: [0.3, "
            "0.5, 0.4] }}, RigidBody: {{ isKinematic: true }} }} }}",
            at.x, at.y, at.z));
        const Beast& beast = animal.Add<Beast>();
        Step(2);
        Punch();
        EXPECT_EQ(beast.push != kZero, struck) << at.x << " " << at.z << " " << ahead;
        // Switched off so that it cannot be struck in a later case. The wait below then outlasts
        // the cooldown.
        animal.SetActive(false);
        if (inView) inView->SetActive(false);
        Run(0.6);
    }
}

TEST_F(MeleeAttackTest, ATargetThatCannotBeHitShieldsWhoeverIsBehindIt) {
    const Dummy& dummy = SpawnBox().Add<Dummy>();
    Punch();
    EXPECT_EQ(dummy.hits, 1);
    EXPECT_THAT(sounds, Not(Contains("SwingMelee")));

    const VisitorBrain& visitor = Admit();
    // Waits out the cooldown, so the silence that follows is due to the dummy in the way and not
    // to a blow made too early.
    Run(0.6);
    Punch();
    EXPECT_FALSE(visitor.IsKnockedOut());
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(MeleeAttackTest, TheLumberjackStaysOnHisFeet) {
    const VisitorBrain& lumberjack = *Spawn("{ extends: people/lumberjack, position: [0, 0, 1.2] }")
                                          .FindInChildren<VisitorBrain>();
    for (int blows = 0; blows < 3; ++blows) {
        // Just over the cooldown, so each of the three blows counts and has to bring on the
        // reaction without the puppet leaving its normal state.
        Run(0.55);
        Punch();
        EXPECT_TRUE(IsIn<VisitorHitReactionState>(lumberjack));
        EXPECT_TRUE(lumberjack.Body().PuppetMaster().IsNormal());
    }
}

}  // namespace

/*
 * Lets insects and birds live through simulated seconds or minutes and checks where they are and
 * what they have done. Most insect tests spawn a round zone whose spawner puts out the insects,
 * then catch, throw, return or just watch them. Others place a single animal near an obstacle, on
 * a slope or at its roost and compare positions and timings. The last test launches the real park
 * and feeds its insects to visitors.
 */
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "game/animals/birds/birds.h"
#include "game/animals/insects/flying_insect_controller.h"
#include "game/animals/insects/ground_insect_controller.h"
#include "game/core/quest_events.h"
#include "game/npc/npc_body.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/people/visitors/visitor_spawner.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

class Wildlife : public GameTest {
protected:
    /// A sphere zone round (0, 0, 6), with one perch for butterflies.
    InsectZone& Meadow(std::string_view entries) {
        Object& zone = Spawn(fmt::format(R"(
layer: Zone
position: [0, 0, 6]
components:
  SphereCollider: {{ radius: 3, isTrigger: true }}
  InsectZone: {{ perchGroups: [{{ type: Butterfly, points: [Perch] }}] }}
  InsectSpawner: {{ entries: [{}] }}
children:
  Perch: {{ position: [2, 0.8, 0] }})",
                                         entries));
        // The insects are out after this step; callers look them up as soon as Meadow returns.
        Step();
        return *zone.Find<InsectZone>();
    }

    Hero hero = Hero::OnALawn(*this);
};

TEST_F(Wildlife, FlyersKeepToTheirZoneAndTakeTurnsOnAPerch) {
    const InsectZone& zone = Meadow("{ template: items/butterfly, count: 3 }");
    Run(2);
    std::set<const Insect*> havePerched;
    constexpr int kFrames = 60 * 90;
    for (int frame = 0; frame < kFrames; ++frame, Step()) {
        int perching = 0;
        for (const FlyingInsectController* flyer : Scene::FindAll<FlyingInsectController>()) {
            // ClampToBounds gives the nearest place inside the zone, so this is how far a flyer
            // has strayed: 0 inside, and it must stay under 1.5.
            ASSERT_LT(Distance(flyer->Position(), zone.ClampToBounds(flyer->Position())), 1.5f);
            if (!flyer->IsPerching()) continue;
            ASSERT_EQ(++perching, 1);
            havePerched.insert(flyer);
        }
    }
    EXPECT_EQ(havePerched.size(), 3u);
}

TEST_F(Wildlife, AFlyerGoesRoundAPostThatIsInItsWay) {
    // The straight way runs along x = 10 and passes 0.15 from the post's middle, inside its radius
    // of 0.4, so the bee has to turn aside.
    const Vec3 post{10.15f, 0, 4}, goal{10, 1, 8};
    Spawn("components: { CylinderCollider: { radius: 0.4, height: 8 } }").SetPosition(post);
    auto& bee = *Assets::Load<Template>("items/bee")
                     ->Instantiate({10, 1, 0}, kNoRotation)
                     .Find<FlyingInsectController>();
    const auto flyOn = [&] {
        bee.MoveToward(goal, 1);
        EXPECT_GT(Distance(Flat(bee.Position()), post), 0.4f);
        return Distance(bee.Position(), goal) < 0.5f;
    };
    EXPECT_TRUE(RunUntil(flyOn, 10));
}

TEST_F(Wildlife, AnInsectThatGoesBackFreesItsPerchAndIsReplacedOnlyIfItsEntrySaysSo) {
    const InsectZone& zone = Meadow(
        "{ template: items/butterfly, count: 1, respawnDelay: 2 }, { template: items/bug, count: 1 "
        "}");
    const FlyingInsectController* flyer = Scene::FindFirst<FlyingInsectController>();
    ASSERT_TRUE(RunUntil([&] { return flyer->IsPerching(); }, 90));
    // The first round sends back butterfly and bug, and only one insect returns, between 1.9 and
    // 2.1 seconds later. The second round shows that a replacement is replaced in its turn.
    for (int round = 0; round < 2; ++round) {
        for (const Insect* insect : Scene::FindAll<Insect>()) Pool::Return(insect->GetObject());
        EXPECT_EQ(zone.ReservedPerchCount(), 0u);
        Run(1.9);
        EXPECT_EQ(Scene::FindAll<Insect>().size(), 0u);
        Run(0.2);
        EXPECT_EQ(Scene::FindAll<Insect>().size(), 1u);
    }
}

TEST_F(Wildlife, BothKindsAreCaughtAndThrownAndMakeTheirWayHome) {
    const InsectZone& zone =
        Meadow("{ template: items/fly, count: 1 }, { template: items/spider, count: 1 }");
    for (Insect* insect : Scene::FindAll<Insect>()) {
        ItemBase& item = *insect->Find<ItemBase>();
        // The insect may move on, so a miss is followed by a fresh approach to where it is now.
        for (int attempt = 0; attempt < 5 && !hero.HeldItem(); ++attempt) {
            hero.PlaceAt(Flat(insect->Position()) - kForward * 1.6f);
            hero.PickUp(item);
        }
        ASSERT_EQ(hero.HeldItem(), &item) << item.ItemID;
        hero.PlaceAt(kZero);
        Run(0.5);
        EXPECT_LT(Distance(insect->Position(), hero.Position()), 1.5f);
        // Aims outside the zone, whose radius is 3: (5, -3) is over 10 from its middle at (0, 6).
        // The throw also empties the hero's hands for the next insect.
        hero.ThrowAt({5, 0, -3});
        Run(1.5);
        EXPECT_NE(zone.GetReturnDirection(insect->Position()), kZero);
        EXPECT_TRUE(RunUntil(
            [&] { return zone.GetReturnDirection(insect->Position() - kUp * 0.1f) == kZero; }, 90))
            << item.ItemID;
    }
}

TEST_F(Wildlife, ACrawlerFollowsASlope) {
    const Object& ramp = Spawn(R"(
position: [10, 3, 0]
rotation: [-25, 0, 0]
components: { BoxCollider: { size: [8, 1, 8], center: [0, -0.5, 0] } })");
    const Object& bug =
        Assets::Load<Template>("items/bug")->Instantiate({10, 3.2f, 0}, kNoRotation);
    Run(3);
    EXPECT_GT(Distance(bug.Position(), ramp.Position()), 0.5f);
    // The box's top runs through the ramp's own origin (centre at -0.5, height 1), so local y is
    // the height above the slope.
    EXPECT_NEAR(ramp.PointToLocal(bug.Position()).y, 0.08f, 0.01f);
    EXPECT_LT(Angle(bug.Up(), ramp.Up()), 5);
}

TEST_F(Wildlife, TheLittleBirdFliesAnArcAndTakesItsTweensWithIt) {
    Object& roosts = Spawn(R"(
children:
  Far: { position: [20, 0, 0], rotation: [0, 180, 0] }
  Bird: { extends: animals/little_bird, components: { LittleBirdController: { waypoints: [.., ../Far] } } })");
    const Object& bird = *roosts.FindObject("Bird");
    // 15 seconds of rest, then half of a flight of 20 units at 3 a second: 6.67 / 2 = 3.33. The
    // bird is then at the top of its arc, 4 up.
    Run(15 + 20.0 / 3 / 2);
    EXPECT_THAT(bird.Position(), IsNear(Vec3(10, 4, 0), 0.3f));
    Run(4);
    EXPECT_THAT(bird.Position(), IsNear(Vec3(20, 0, 0), 0.01f));
    EXPECT_THAT(bird.Forward(), IsNear(-kForward, 0.01f));

    // The bird has rested for about 0.7 seconds by now, so 16 more take it about 1.7 seconds into
    // the flight back. Its tween must end with it, since the 8 seconds after the Destroy outlast
    // that flight.
    Run(16);
    ASSERT_TRUE(Tween::AnyActive(bird));
    roosts.Destroy();
    Run(8);
}

TEST_F(Wildlife, TheParrotSleepsAndPreensButNeverTwiceRunning) {
    const Animator& animator = *Spawn("extends: animals/parrot").Find<Animator>();
    frameSeconds = 0.1;
    std::map<std::string, double> longest;
    for (int spell = 0; spell < 30; ++spell) {
        const NameHash state = animator.CurrentState();
        const double began = Time::Now();
        RunUntil([&] { return animator.CurrentState() != state; }, 60);
        for (const char* name : {"Idle", "Sleep", "Clean"}) {
            if (state == NameHash(name))
                longest[name] = std::max(longest[name], Time::Now() - began);
        }
    }
    using testing::AllOf, testing::Gt, testing::Lt;
    EXPECT_THAT(longest["Idle"], AllOf(Gt(3.7), Lt(11.6)));
    EXPECT_THAT(longest["Sleep"], AllOf(Gt(5), Lt(10.2)));
    // One preening takes about 1.6 seconds. Two running would not change the state and would be
    // measured as 3.2; the margin leaves room for a frame of 0.1.
    EXPECT_NEAR(longest["Clean"], 1.6, 0.11);
}

using WildlifeInThePark = GameTest;

TEST_F(WildlifeInThePark, AFlyAndABugCanBeFedToAVisitor) {
    LaunchAtQuest(kOpenParkQuest);
    std::vector<std::string> eaten;
    QuestEvents::OnStepByTypeCompleted.Subscribe(Scene::WhileLoaded(),
                                                 [&](QuestConditionType flag, std::string_view id) {
                                                     if (flag == QuestConditionType::FeedVisitor)
                                                         eaten.emplace_back(id);
                                                 });
    const size_t population = Scene::FindAll<Insect>().size();
    for (const Insect* insect : Scene::FindAll<Insect>()) {
        if (insect->Type != InsectType::Spider && insect->Type != InsectType::Fly) continue;
        // Each meal adds to `eaten`, so the next insect goes to the next visitor.
        const VisitorBrain& diner = *VisitorSpawner::Ins().GetActiveVisitors().at(eaten.size());
        ASSERT_TRUE(diner.Body().MouthSlot()->TryEquip(*insect->Find<ItemBase>()));
        Run(1);
    }
    EXPECT_THAT(eaten, testing::UnorderedElementsAre("Fly", "Fly", "Bug"));
    EXPECT_EQ(Scene::FindAll<Insect>().size(), population - 3);
    EXPECT_TRUE(RunUntil([&] { return Scene::FindAll<Insect>().size() == population; }, 21));
}

}  // namespace

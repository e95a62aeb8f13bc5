/*
 * Tests how a person gets about: setting off, resting, slowing down, falling, docking, climbing
 * through the gap in the wall and claiming points to stand at. A test gives the body a
 * destination, runs the clock, and reads back the position, the speed and whether the agent or the
 * obstacle is switched on. A resting person is an obstacle and not an agent, so a new destination
 * first goes through a hand-over between the two. Climbers share one link, whose lock lets a
 * single person through at a time.
 */
#include "engine/navigation/nav_mesh_obstacle.h"
#include "game/npc/agent_link_mover.h"
#include "game/npc/npc_slow_effect.h"
#include "game/npc/visitor_point_manager.h"
#include "person_fixture.h"

namespace {

class Walker : public PersonFixture {
protected:
    bool Arrives(const NPCBody& who, double seconds) {
        return RunUntil([&] { return who.HasReachedDestination(); }, seconds);
    }
    static bool IsClimbingIn(const NPCBody& who) {
        return who.AnimatorController().IsPlaying(VisitorAnimHash::EnterCage);
    }

    NavMeshAgent& agent = body.Agent();
    NavMeshObstacle& obstacle = *body.Find<NavMeshObstacle>();
};

TEST_F(Walker, BecomesAnObstacleAtRestAndSetsOffForTheFirstDestinationGiven) {
    Run(0.6);
    EXPECT_TRUE(obstacle.IsEnabled() && !agent.IsEnabled());

    body.SetDestination({4, 0, 0}, 2);
    // Comes while the first order is still pending and is dropped: the person ends at x = 4 with
    // speed 2.
    body.SetDestination({-4, 0, 0}, 5);
    // During the hand-over both are off, and the pending order already counts as having a
    // destination.
    EXPECT_FALSE(obstacle.IsEnabled() || agent.IsEnabled() || body.Follower().NeedsDestination());
    ASSERT_TRUE(Arrives(body, 3));
    EXPECT_THAT(body.Position(), IsNear(Vec3(4, 0, 0), 0.1));
    EXPECT_EQ(agent.Speed(), 2);

    body.Follower().SetAutoCarvingEnabled(false);
    // Longer than the 0.6 seconds that turned the agent off at the start, so the setting is what
    // keeps it on.
    Run(1);
    EXPECT_TRUE(agent.IsEnabled());
}

TEST_F(Walker, IgnoresOrdersWhileDownAndNeedsANewOneOnceUp) {
    body.SetDestination({10, 0, 0}, 2);
    Punch();
    body.SetDestination({-10, 0, 0}, 2);
    Run(0.3);
    EXPECT_FALSE(agent.IsEnabled() || obstacle.IsEnabled() || body.Follower().NeedsDestination());
    ASSERT_TRUE(RunUntil([&] { return body.PuppetMaster().IsNormal(); }, 8));
    // Neither the order from before the fall nor the one given during it survives.
    EXPECT_TRUE(body.Follower().NeedsDestination());
}

TEST_F(Walker, ASlowdownBegunWhileADestinationIsPendingEndsAtTheSpeedAskedFor) {
    NPCSlowEffect& slow = *body.Find<NPCSlowEffect>();
    // Lets the person come to rest, so that the order below is still pending when the slowdown
    // begins.
    Run(0.6);
    body.SetDestination({14, 0, 0}, 2);
    slow.Apply();
    Run(4);
    EXPECT_FLOAT_EQ(agent.Speed(), 0.4f);
    // Applied again after 4 seconds, which starts the time afresh: the speed is still a fifth of 2
    // after another 4.9 seconds and back to 2 by 5.1.
    slow.Apply();
    Run(4.9);
    EXPECT_FLOAT_EQ(agent.Speed(), 0.4f);
    Run(0.2);
    EXPECT_FLOAT_EQ(agent.Speed(), 2);
}

TEST_F(Walker, RejoinsTheMeshFromADockOrFromFarOffIt) {
    body.EnterDock({1, 0, 1});
    body.GetObject().SetPosition({22, 0, 0});
    Run(1);
    body.ExitDock();
    EXPECT_THAT(body.Position(), IsNear(Vec3(1, 0, 1), 0.05));

    body.Follower().EnterManualHold();
    body.GetObject().SetPosition({22, 0, 0});
    ASSERT_TRUE(body.TryWarpToNavMesh());
    // The lawn is 30 wide and ends at x = 15, so the nearest walkable spot lies just inside that
    // edge.
    EXPECT_THAT(body.Position(), IsNear(Vec3(14.6f, 0, 0), 0.4));
}

TEST_F(Walker, TwoClimbThroughTheBarsOneAtATime) {
    NPCBody& other = SpawnPerson({1, 0, 0});
    body.SetDestination({-2, 0, 12}, 5);
    other.SetDestination({2, 0, 12}, 5);

    int framesClimbing = 0;
    const auto bothThrough = [&] {
        // The puppet is switched off during a climb, so counting the disabled ones counts the
        // climbers.
        const int climbers =
            !body.PuppetMaster().IsActiveAndEnabled() + !other.PuppetMaster().IsActiveAndEnabled();
        EXPECT_LE(climbers, 1);
        framesClimbing += IsClimbingIn(body) + IsClimbingIn(other);
        return Distance(body.Position(), {-2, 0, 12}) + Distance(other.Position(), {2, 0, 12}) <
               0.3;
    };
    ASSERT_TRUE(RunUntil(bothThrough, 14));
    // A climb is expected to play for 180 frames, which makes 360 for the two, give or take 6.
    EXPECT_NEAR(framesClimbing, 2 * 180, 6);
}

TEST_F(Walker, AClimbCutShortLeavesItAtTheStartAndTheLinkFree) {
    body.SetDestination({0, 0, 12}, 5);
    ASSERT_TRUE(RunUntil([&] { return IsClimbingIn(body); }, 4));
    Run(2);
    EXPECT_GT(body.Position().z, 7.5f);

    // Stopping the mover halfway has to undo the climb: back to the link's start at z = 6.9,
    // puppet on, lock released.
    body.Find<AgentLinkMover>()->SetEnabled(false);
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, 6.9f), 0.15));
    EXPECT_TRUE(body.PuppetMaster().IsActiveAndEnabled());
    EXPECT_TRUE(Get<NavMeshLinkLock>().TryAcquire());
}

TEST_F(Walker, APointIsHeldOnlyByAnActiveOccupier) {
    VisitorPointManager& points = VisitorPointManager::Ins();
    NPCBody& other = SpawnPerson({1, 0, 0});
    // The null entry has to be passed over, which leaves two points for two people.
    const std::vector<Ref<Object>> spots = {Scene::Create("A"), nullptr, Scene::Create("B")};
    Object* first = points.GetAvailablePoint(spots, body);
    Object* second = points.GetAvailablePoint(spots, other);
    ASSERT_TRUE(first && second && first != second);

    // The point belongs to the other person, so this release must change nothing, and the next
    // request finds both points taken.
    points.ReleasePoint(second, body);
    EXPECT_EQ(points.GetAvailablePoint(spots, body), nullptr);
    // Switching the holder off frees the point without a release.
    other.GetObject().Root().SetActive(false);
    EXPECT_EQ(points.GetAvailablePoint(spots, body), second);
    points.ReleaseAllPoints(body);
    EXPECT_EQ(points.GetOccupiedPointCount(), 0);
}

}  // namespace

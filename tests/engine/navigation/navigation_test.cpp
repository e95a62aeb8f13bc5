/*
 * Tests the baked navigation mesh and the agents that walk on it, in a yard where a wall leaves
 * two ways across: a doorway and a link. The fixture spawns the yard before each test. A test then
 * adds agents, whose area mask opens one of the two ways, gives them destinations and runs frames
 * until they arrive or time runs out. Expected positions and lengths follow from the yard's
 * measures.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "support/game_test.h"

namespace {

/// A thin wall along z = 0 with a doorway at x = 8 and a link at x = -8. South of it stand a shed,
/// a low platform and a post; the north-east corner is a closed yard that is seeded all the same.
constexpr std::string_view kYard = R"(
static: true
components:
  NavMeshSurface: { size: [30, 10, 30], seeds: [[0, 0, -3], [13, 0, 13]], layers: { except: [Item] } }
  BoxCollider#ground: { size: [30, 1, 30], center: [0, -0.5, 0] }
  BoxCollider#west: { size: [22.25, 2, 0.04], center: [-3.875, 1, 0] }
  BoxCollider#east: { size: [6.25, 2, 0.04], center: [11.875, 1, 0] }
  BoxCollider#shed: { size: [4, 3, 4], center: [-10, 1.5, -10] }
  BoxCollider#platform: { size: [2, 0.2, 2], center: [0, 0.1, -12] }
  CylinderCollider: { radius: 1, height: 2, center: [10, 1, -10] }
  BoxCollider#yardSouth: { size: [5, 2, 0.2], center: [12.5, 1, 10] }
  BoxCollider#yardWest: { size: [0.2, 2, 5], center: [10, 1, 12.5] }
  BoxCollider#trigger: { center: [0, 0.5, 10], isTrigger: true }
  NavMeshVolume#doorway: { area: CageDoorway, size: [2, 1, 1], center: [8, 0, 0] }
  NavMeshVolume#pond: { area: NotWalkable, size: [2, 1, 2], center: [-10, 0, 10] }
children:
  Link: { position: [-8, 0, 0], components: { NavMeshLink: { area: CageLink } } }
  Loose: { position: [2, 0.5, 10], static: false, components: { BoxCollider: {} } }
  OtherLayer: { position: [4, 0.5, 10], layer: Item, components: { BoxCollider: {} } }
)";

// Leaves the doorway as the one way through the wall; the other mask leaves the link.
constexpr std::string_view kByDoor = "areaMask: { except: [CageLink] }";
constexpr std::string_view kByLink = "areaMask: { except: [CageDoorway] }";

class NavigationTest : public GameTest {
protected:
    NavMeshAgent& SpawnAgent(Vec3 at, std::string_view fields = kByDoor) {
        return *Spawn(fmt::format("position: [{}, {}, {}]\ncomponents:\n  NavMeshAgent: {{ {} }}\n"
                                  "  NavMeshObstacle: {{ enabled: false }}",
                                  at.x, at.y, at.z, fields))
                    .Find<NavMeshAgent>();
    }
    /// Turns the agent into an obstacle, or back.
    static void Park(NavMeshAgent& agent, bool parked) {
        // On the way back the agent is enabled before its obstacle goes, so it wakes up inside the
        // hole it cut itself. The test of an agent in its own hole rests on this order.
        agent.SetEnabled(!parked);
        agent.Find<NavMeshObstacle>()->SetEnabled(parked);
    }
    bool Arrives(NavMeshAgent& agent, double seconds = 15) {
        return RunUntil([&] { return agent.HasArrived(); }, seconds);
    }
    static bool IsWalkable(Vec3 point) {
        return Navigation::SamplePosition(point, 0.1f).has_value();
    }

    Ref<Object> yard = Spawn(kYard);
};

TEST_F(NavigationTest, OnlyReachableGroundClearOfStaticSolidsIsBaked) {
    // The shed's roof is flat but has no seed and no way up, so it gets no mesh, while the
    // platform is a step of just 0.2. The point by the post is 1.2 off on both axes, which is 1.7
    // from the centre of a cylinder of radius 1.
    const std::tuple<const char*, Vec3, bool> cases[] = {
        {"open ground", {3, 0, -5}, true},        {"beside the wall", {3, 0, -0.6f}, true},
        {"at the wall", {3, 0, -0.1f}, false},    {"in the shed", {-10, 0, -10}, false},
        {"on the shed", {-10, 3, -10}, false},    {"in the post", {10, 0, -10}, false},
        {"by the post", {11.2f, 0, -8.8f}, true}, {"on the platform", {0, 0.2f, -12}, true},
        {"the pond", {-10, 0, 10}, false},        {"the seeded yard", {13, 0, 13}, true},
        {"a trigger", {0, 0, 10}, true},          {"a loose box", {2, 0, 10}, true},
        {"another layer", {4, 0, 10}, true}};
    for (const auto& [what, point, walkable] : cases)
        EXPECT_EQ(IsWalkable(point), walkable) << what;

    // Reaches down 1 unit to the ground; from 2.1 up, the ground is beyond the range of 2.
    EXPECT_THAT(*Navigation::SamplePosition({3, 1, -5}, 2), IsNear(Vec3(3, 0, -5), 1e-3));
    EXPECT_FALSE(Navigation::SamplePosition({3, 2.1f, -5}, 2));
}

TEST_F(NavigationTest, PathsAreShortAndRespectAreas) {
    const auto except = [](std::string_view area) {
        // `~` widens the bits to int, so the cast cuts them back to 16.
        return NavAreaMask{static_cast<uint16_t>(~NavAreaMask::Of(NavArea::Named(area)).bits)};
    };
    const Vec3 from{-2, 0, -3}, to{-2, 0, 3};
    // By the link each leg is sqrt(36 + 4) = 6.3, and 2 for the link itself makes 14.7. By the
    // doorway each leg is about 10. The mask of `{}` opens neither, so that path ends on the near
    // side.
    EXPECT_NEAR(Navigation::FindPath(from, to, except("CageDoorway")).length, 14.7, 0.5);
    EXPECT_NEAR(Navigation::FindPath(from, to, except("CageLink")).length, 20.6, 0.8);
    EXPECT_EQ(Navigation::FindPath(from, to, NavAreaMask::Of({})).status, PathStatus::Partial);
    // Nothing stands between these points, so the path has no corners but its two ends.
    EXPECT_EQ(Navigation::FindPath({-13, 0, -2}, {13, 0, -7}).corners.size(), 2u);
    EXPECT_EQ(Navigation::FindPath({50, 0, 0}, to).status, PathStatus::Invalid);
}

TEST_F(NavigationTest, AnAgentWalksRoundWallsAndComesExactlyToRestAtAnyFrameRate) {
    for (double rate : {15, 60, 144}) {
        frameSeconds = 1 / rate;
        NavMeshAgent& agent = SpawnAgent({0, 0, 3});
        EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
        agent.SetDestination({0, 0, -12});
        EXPECT_GT(agent.RemainingDistance(), 20);
        ASSERT_TRUE(Arrives(agent, 8.5)) << rate;
        Run(0.2);
        EXPECT_THAT(agent.Position(), IsNear(Vec3(0, 0.2f, -12), 0.05));
        // The last stretch runs from the doorway at x = 8, z = 0 to x = 0, z = -12, hence this
        // direction.
        EXPECT_LT(Angle(agent.Forward(), {-8, 0, -12}), 20);
        EXPECT_EQ(agent.Velocity(), kZero);
        EXPECT_EQ(agent.RemainingDistance(), 0);
        agent.GetObject().SetActive(false);
    }
}

TEST_F(NavigationTest, AGoalOutOfReachEndsAtTheNearestPoint) {
    NavMeshAgent& agent = SpawnAgent({5, 0, 12});
    agent.SetDestination({11, 0, 13});
    Step();
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(Distance(agent.Position(), {11, 0, 13}), 3.5);

    // Beyond the field, whose edge is at z = 15; the mesh ends a little inside it.
    agent.SetDestination({0, 0, 200});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(agent.Position(), IsNear(Vec3(0, 0, 14.7f), 0.5));
}

TEST_F(NavigationTest, APathOfNoLengthIsSeenByOneUpdate) {
    NavMeshAgent& agent = SpawnAgent({3, 0, -5});
    std::vector<bool> seen;
    // A tween gives the order from inside the first frame. Though the path has no length, it must
    // still be there when that frame ends, and be gone after the next.
    Tween::Delay(agent, 0, [&] { agent.SetDestination(agent.Position()); });
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        seen.push_back(agent.HasPath());
    }
    EXPECT_THAT(seen, testing::ElementsAre(true, false, false));
}

TEST_F(NavigationTest, ManyChasersThatAskEveryFrameAllKeepMoving) {
    std::vector<Ref<NavMeshAgent>> agents;
    for (float z = -2; z > -9; z -= 1) agents.emplace_back(SpawnAgent({-7, 0, z}));
    for (int frame = 0; frame < 120; ++frame) {
        for (NavMeshAgent* agent : agents) {
            // The goal creeps on by 0.03 a frame, so each order is a new one. The distance must be
            // usable at once, before the next step, and the orders must not hold the agents up:
            // they have to cover 5.5 units in 2 s.
            agent->SetDestination({8 + frame * 0.03f, 0, agent->Position().z});
            ASSERT_GT(agent->RemainingDistance(), 5);
        }
        Step();
    }
    for (NavMeshAgent* agent : agents) EXPECT_GT(agent->Position().x, -1.5);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndLeavesItsFacingAlone) {
    NavMeshAgent& agent = SpawnAgent({-5, 0, -5}, "stoppingDistance: 1");
    agent.SetDestination({5, 0, -5});
    Run(1);
    agent.SetStopped(true);
    agent.GetObject().SetRotation(kNoRotation);
    Run(2);
    EXPECT_LT(agent.Position().x, -1);
    EXPECT_EQ(agent.Rotation(), kNoRotation);
    EXPECT_TRUE(agent.HasPath());

    agent.SetStopped(false);
    ASSERT_TRUE(Arrives(agent));
    // The goal is at x = 5 and the stopping distance is 1.
    EXPECT_NEAR(agent.Position().x, 4, 0.05);
}

TEST_F(NavigationTest, AnAgentFollowsOutsideMovesAndIgnoresOrdersOffTheMesh) {
    NavMeshAgent& agent = SpawnAgent({0, 0, -5});
    agent.SetDestination({0, 0, 5});
    Step(5);
    // Puts the agent past the wall, 3 units from its goal. Two seconds leave no time for the old
    // way round by the doorway, so it has to plan anew from here.
    agent.GetObject().SetPosition({0, 0, 2});
    ASSERT_TRUE(Arrives(agent, 2));

    // Six units up there is no mesh in reach, so the order fails and the agent stays. `Warp` names
    // a point near the ground and sets it down there.
    agent.GetObject().SetPosition({0, 6, 0});
    agent.SetDestination({5, 0, 5});
    Step(5);
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Invalid);
    EXPECT_EQ(agent.Position(), Vec3(0, 6, 0));
    EXPECT_TRUE(agent.Warp({3, 0.5f, 3}));
    EXPECT_THAT(agent.Position(), IsNear(Vec3(3, 0, 3), 1e-3));

    agent.SetStopped(true);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.Warp({5, 0, 5}));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Invalid);
    agent.GetObject().SetPosition({4, 1, 4});
    agent.SetEnabled(true);
    EXPECT_THAT(agent.Position(), IsNear(Vec3(4, 0, 4), 1e-3));
    EXPECT_FALSE(agent.IsStopped());

    yard->Destroy();
    agent.SetDestination({5, 0, 5});
    Step(2);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(NavigationTest, AnObstacleBlocksTheWayUntilItGoes) {
    NavMeshAgent& walker = SpawnAgent({8, 0, -8});
    NavMeshAgent& blocker = SpawnAgent({8, 0, 0});
    walker.SetDestination({8, 0, 5});
    Step(10);
    // The doorway is 1.5 wide, so an obstacle in its middle shuts it. The walker gets no new order
    // here or below: its path must be renewed by itself, first as Partial and later as Complete.
    Park(blocker, true);
    Run(0.1);
    EXPECT_FALSE(IsWalkable({8, 0, 0.4f}));
    EXPECT_EQ(walker.GetPathStatus(), PathStatus::Partial);

    blocker.GetObject().SetActive(false);
    Run(0.1);
    EXPECT_EQ(walker.GetPathStatus(), PathStatus::Complete);
    ASSERT_TRUE(Arrives(walker));
    EXPECT_THAT(walker.Position(), IsNear(Vec3(8, 0, 5), 0.05));
}

TEST_F(NavigationTest, AnAgentEnabledInItsOwnHoleStaysWhereItIs) {
    // On the corner of four tiles.
    const Vec3 spot{-0.6f, 0, -7.8f};
    NavMeshAgent& agent = SpawnAgent(spot);
    Park(agent, true);
    Run(0.2);
    ASSERT_FALSE(IsWalkable(spot));
    Park(agent, false);
    agent.SetDestination({4, 0, -4});
    // Checked before another frame has run: the agent must not be pushed out to the edge of its
    // hole, and its path must already be complete.
    EXPECT_THAT(agent.Position(), IsNear(spot, 1e-3));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
    EXPECT_TRUE(Arrives(agent, 3));
}

TEST_F(NavigationTest, LinksAreCrossedAutomaticallyOrByHand) {
    NavMeshAgent& agent = SpawnAgent({-5, 0, -4}, kByLink);
    agent.SetDestination({-5, 0, 4});
    ASSERT_TRUE(Arrives(agent, 5));
    EXPECT_THAT(agent.Position(), IsNear(Vec3(-5, 0, 4), 0.05));

    agent.SetAutoTraverseLinks(false);
    for (float side : {-1.0f, 1.0f}) {
        agent.SetDestination({-5, 0, 4 * side});
        // Serves as a wait: with automatic crossing off, the agent walks to the link and stands at
        // its start until the 4 s are over.
        ASSERT_FALSE(Arrives(agent, 4));
        ASSERT_TRUE(agent.IsOnLink());
        const LinkCrossing crossing = *agent.CurrentLink();
        EXPECT_THAT(crossing.start, IsNear(Vec3(-8, 0, -side), 0.15));
        EXPECT_EQ(crossing.link->Area(), NavArea::Named("CageLink"));

        // Left at the start it hops to the end; carried past the middle, it goes on from there.
        const Vec3 resumesAt = side < 0 ? crossing.end : Vec3(-8, 0, 0.7f);
        if (side > 0) agent.GetObject().SetPosition(resumesAt);
        Step(5);
        agent.CompleteLink();
        EXPECT_THAT(agent.Position(), IsNear(resumesAt, 0.01));
        ASSERT_TRUE(Arrives(agent, 3));
        EXPECT_THAT(agent.Position(), IsNear(Vec3(-5, 0, 4 * side), 0.05));
    }

    yard->FindObject("Link")->SetActive(false);
    agent.SetDestination({-5, 0, -4});
    Step(2);
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassWithoutTouching) {
    NavMeshAgent& left = SpawnAgent({-5, 0, -5});
    NavMeshAgent& right = SpawnAgent({5, 0, -5});
    left.SetDestination(right.Position());
    right.SetDestination(left.Position());
    float nearest = kInfinity;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Keeps the smallest distance over the whole run, since the end positions alone would
            // not show a collision.
            nearest = std::min(nearest, Distance(left.Position(), right.Position()));
            return left.HasArrived() && right.HasArrived();
        },
        4.5));
    EXPECT_GT(nearest, 0.55);
}

TEST_F(NavigationTest, TwoCrowdsGetThroughOneDoorwayToOneSpotEachAndAlikeInEveryRun) {
    std::vector<Vec3> ends[2];
    for (std::vector<Vec3>& end : ends) {
        std::vector<Ref<NavMeshAgent>> agents;
        for (int i = 0; i < 16; ++i) {
            // Even agents start north and odd ones south, 8 on each side. Each side shares one
            // goal across the doorway, so the crowds meet in it and then have to settle around
            // their goals.
            const float side = i % 2 == 0 ? 1 : -1;
            agents.emplace_back(SpawnAgent({4 + i * 0.5f, 0, 3 * side}));
            agents.back()->SetDestination({7, 0, -6 * side});
        }
        ASSERT_TRUE(
            RunUntil([&] { return std::ranges::all_of(agents, &NavMeshAgent::HasArrived); }, 20));
        for (NavMeshAgent* agent : agents) {
            EXPECT_THAT(agent->Position(), IsNear(agent->Destination(), 1.3));
            end.push_back(agent->Position());
        }
        Restart();
        // The fixture spawns the yard once per test, so the second run needs its own.
        Spawn(kYard);
    }
    // Compares the positions exactly, so a difference between the runs shows however small it is.
    EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace

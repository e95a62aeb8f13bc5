/*
 * Checks how the spawner paces arrivals, takes visitors back and reuses them, remembers recent
 * victims and hands out skins. Most tests call SpawnVisitor and DespawnVisitor themselves or
 * through the fixture, while the pacing test leaves autoSpawn to work and measures the time
 * between arrivals. Visitors return to a pool, so the same object can come back as somebody new,
 * and nothing of its last visit may show. The last test needs no park and draws durations from a
 * default config.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/scene/pool.h"
#include "game/people/visitor_fixture.h"
#include "game/people/visitors/ai_random_skin.h"

namespace {

using VisitorSpawnerTest = VisitorFixture;

const std::string& SkinOf(const VisitorBrain& visitor) {
    return visitor.Find<AIRandomSkin>()->CurrentSkinName();
}

TEST_F(VisitorSpawnerTest, HurriesWhileTheParkIsEmptyAndSlowsAsItFills) {
    VisitorSpawner& spawner =
        OpenPark("",
                 "autoSpawn: true, gameStartDelay: 1, minSpawnInterval: 1, maxSpawnInterval: 1,"
                 "minActiveVisitors: 2, maxActiveVisitors: 5");
    std::vector<double> gaps;
    for (int count = 1; count <= 5; ++count) {
        const double before = Time::Now();
        // The result is not checked here: a visitor who never came would show up below as a gap of
        // 3 s.
        RunUntil([&] { return spawner.GetActiveVisitorCount() == count; }, 3);
        gaps.push_back(Time::Now() - before);
    }
    // First the start delay of 1 s. With one visitor in, below the minimum of 2, the interval is
    // halved; with two or three it is the plain 1 s; with four of five it is half as long again.
    EXPECT_THAT(gaps, testing::Pointwise(testing::DoubleNear(0.05), {1.0, 0.5, 1.0, 1.0, 1.5}));
    // Longer than the longest gap of 1.5 s, so a sixth visitor would have come by now.
    Run(2);
    EXPECT_EQ(spawner.GetActiveVisitorCount(), 5);

    spawner.DespawnAll();
    Run(1.9);
    EXPECT_EQ(spawner.GetActiveVisitorCount(), 0);
    EXPECT_TRUE(RunUntil([&] { return spawner.GetActiveVisitorCount() > 0; }, 3.2));
}

TEST_F(VisitorSpawnerTest, WithoutATemplateItComplainsOnceAndSpawnsNobody) {
    VisitorSpawner& spawner = OpenPark("", "autoSpawn: true, gameStartDelay: 0, visitorPrefab: ~");
    Step(5);
    EXPECT_EQ(spawner.SpawnVisitor(), nullptr);
    EXPECT_EQ(ClaimFaults("Visitor prefab not assigned"), 1);
}

TEST_F(VisitorSpawnerTest, SomeoneTakenBackWhileDownReturnsAsNew) {
    VisitorSpawner& spawner =
        OpenPark("headSlotChance: 2, headItemPrefabs: [items/hat]", "maxActiveVisitors: 1");
    VisitorBrain& visitor = Admit();
    visitor.GoObserve();
    Run(2);
    visitor.OnHit();
    Run(2);
    spawner.DespawnVisitor(&visitor);
    // Taking back someone already gone must change nothing: one departure and one hat in the pool.
    spawner.DespawnVisitor(&visitor);
    EXPECT_EQ(departures.size(), 1);
    EXPECT_EQ(Pool::IdleCount(*Assets::Load<Template>("items/hat")), 1);

    // The pool hands out the very same object, so only the spawn id tells the new visitor from the
    // old.
    ASSERT_EQ(&Admit(), &visitor);
    EXPECT_EQ(visitor.SpawnId(), 2);
    EXPECT_TRUE(IsIn<VisitorIdleState>(visitor) && visitor.Body().PuppetMaster().IsNormal());
    EXPECT_THAT(visitor.Position(), IsNear(kEntrance, 0.1f));
    visitor.GoObserve();
    EXPECT_TRUE(Reaches<VisitorObserveActionState>(visitor, 6));
}

TEST_F(VisitorSpawnerTest, OneWhoWasPlacedInTheSceneLeavesNothingBehind) {
    OpenPark();
    const Ref<Object> root = Spawn("{ extends: people/lumberjack, position: [5, 0, 0] }");
    Step(2);
    root->FindInChildren<VisitorBrain>()->GoRunDespawn();
    Step(2);
    // The Ref reads as null once its object is destroyed, which shows that the whole root went and
    // not just the character in it.
    EXPECT_EQ(root, nullptr);
}

TEST_F(VisitorSpawnerTest, ASpreeIsTwoDifferentVictimsWithinFifteenSeconds) {
    VisitorSpawner& spawner = OpenPark();
    VisitorBrain& first = Admit();
    VisitorBrain& second = Admit();
    VisitorBrain* const staff = nullptr;
    EXPECT_FALSE(spawner.IsSpree(&first));
    first.OnHit();
    second.OnHitByAnimal();
    Run(14.9);
    // IsSpree asks whether hitting this one would make a second, different victim. The first is
    // still the last one counted, as a hit by an animal does not count, so the second and the
    // staff would make a spree and she herself would not.
    EXPECT_FALSE(spawner.IsSpree(&first));
    EXPECT_TRUE(spawner.IsSpree(&second) && spawner.IsSpree(staff));
    Run(0.2);
    EXPECT_FALSE(spawner.IsSpree(&second));

    spawner.OnVisitorHitted(staff);
    EXPECT_TRUE(spawner.IsSpree(&first));
    EXPECT_FALSE(spawner.IsSpree(staff));
}

// Twelve visitors share thirteen skins. Each round frees two, so the two who return choose among
// three. After the rounds a thirteenth takes the last free skin, and a fourteenth must still get
// one, though it is a twin's.
TEST_F(VisitorSpawnerTest, NobodyHasATwinWhileAnySkinIsFree) {
    constexpr int kSkins = 13;
    VisitorSpawner& spawner = OpenPark();
    for (int i = 0; i < kSkins - 1; ++i) spawner.SpawnVisitor();
    // In pairs, so that some come back to find their last skin on the other.
    for (int round = 0; round < 30; ++round) {
        spawner.DespawnVisitor(spawner.GetActiveVisitors().front());
        spawner.DespawnVisitor(spawner.GetActiveVisitors().front());
        spawner.SpawnVisitor();
        spawner.SpawnVisitor();
        std::set<std::string> worn;
        for (const VisitorBrain* visitor : spawner.GetActiveVisitors())
            worn.insert(SkinOf(*visitor));
        ASSERT_EQ(worn.size(), kSkins - 1) << "in round " << round;
    }
    spawner.SpawnVisitor();
    EXPECT_THAT(SkinOf(*spawner.SpawnVisitor()), testing::Not(testing::IsEmpty()));

    for (const VisitorBrain* visitor : spawner.GetActiveVisitors()) {
        visitor->Voice()->PlayVoice(99);
        EXPECT_TRUE(visitor->Find<AudioSource>()->IsPlaying()) << SkinOf(*visitor) << " is mute";
    }
}

TEST(VisitorBehaviorConfigTest, DurationsVaryButAreNeverTiny) {
    const VisitorBehaviorConfig config;
    for (int i = 0; i < 100; ++i) {
        EXPECT_NEAR(config.GetRandomDuration(10), 10, 2);
        // The range tops out at 0.3 s, below the floor, so every draw must come out as exactly
        // half a second.
        EXPECT_EQ(config.GetRandomDuration(Vec2(0, 0.3f)), 0.5f);
    }
}

}  // namespace

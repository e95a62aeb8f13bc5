/*
 * Checks how farm animals pick activities, use marked points, fall and get up, and turn on people
 * or run from them. Most tests work on a bare lawn: they mark a spot, add an animal whose settings
 * go over the shipped ones, knock it over or move the hero, and let time run until the expected
 * state shows. The spot is marked first, so that the animal's first errand can find it. The tests
 * that launch the park check its real points, walls and cage.
 */
#include <numeric>

#include "engine/animation/animator.h"
#include "game/animals/farm/animal_ragdoll.h"
#include "game/animals/farm/animal_states.h"
#include "game/animals/farm/chicken_brain.h"
#include "game/animals/farm/dog_brain.h"
#include "game/animals/farm/sheep_brain.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/people/police/security_brain.h"
#include "game/people/visitor_fixture.h"

namespace {

using testing::ElementsAreArray;

bool Plays(const AnimalBrain& animal, NameHash state) {
    return animal.Find<Animator>()->CurrentState() == state;
}

// The expected counts fit shares of four turns, rounded half to even and raised to at least one.
// Weights 1 and 7 give 0.5 and 3.5, so 1 and 4; 5 and 3 give 2.5 and 1.5, so 2 and 2. With no
// weight at all, the entries share equally.
TEST(AnimalSchedule, ARoundHoldsEachEntryByItsWeightAndAtLeastOnce) {
    const std::pair<std::vector<float>, std::vector<int>> cases[] = {
        {{1, 7}, {1, 4}}, {{5, 3}, {2, 2}}, {{0, 1}, {1, 4}}, {{0, 0, 0}, {1, 1, 1}}};
    for (const auto& [weights, expected] : cases) {
        std::vector<AnimalActivityEntry> entries(weights.size());
        for (size_t i = 0; i < weights.size(); ++i) entries[i].weight = weights[i];
        AnimalSchedule schedule(entries);
        for (int round = 0; round < 3; ++round) {
            std::vector<int> turns(weights.size());
            for (int n = std::reduce(expected.begin(), expected.end()); n > 0; --n) {
                // Next returns a reference into `entries`, so the distance from the start of the
                // vector is the index. That holds only while the vector stays alive and in place.
                ++turns[&schedule.Next() - entries.data()];
            }
            EXPECT_THAT(turns, ElementsAreArray(expected));
        }
    }
}

/// The visitors' lawn, on which every kind of point that is asked for has one spot.
class FarmAnimals : public VisitorFixture {
protected:
    // Has to agree with the position in MarkSpot, whose rotation of 90 degrees makes an animal on
    // the spot face kRight.
    static constexpr Vec3 kSpot{8, 0, -6};

    FarmAnimals() {
        OpenPark();
        Run(0.5);  // Until he may punch.
        hero.Knockout().OnTakeHit.Subscribe(hero.Knockout(), [this] { ++hits; });
    }

    FarmPointRegistry& MarkSpot(std::string_view type) {
        return *Spawn(fmt::format(R"(
components: {{ FarmPointRegistry: {{ groups: [{{ type: {}, points: . }}] }} }}
children: {{ Spot: {{ position: [8, 0, -6], rotation: [0, 90, 0] }} }})",
                                  type))
                    .Find<FarmPointRegistry>();
    }
    /// `settings` go over the shipped ones.
    template <class Brain = AnimalBrain>
    Brain& Add(std::string species, Vec3 at, std::string_view settings = "activities: []") {
        // Each animal gets a config file of its own, numbered by `added`, so two animals of one
        // species can have different settings in the same test.
        const std::string config = fmt::format("test/animal_{}", ++added);
        WriteAsset("data/" + config + ".yaml",
                   fmt::format("{{ extends: animals/{}, {} }}", species, settings));
        const std::string brain = char(std::toupper(species[0])) + species.substr(1) + "Brain";
        Object& animal =
            Spawn(fmt::format("{{ extends: animals/{}, position: [{}, {}, {}], components: {{ {}: "
                              "{{ _config: {} }} }} }}",
                              species, at.x, at.y, at.z, brain, config));
        Step();
        return *animal.Find<Brain>();
    }
    static void Nudge(AnimalBrain& animal) { animal.OnMeleeRagdollHit(kRight, animal.Position()); }
    bool GetsUp(const AnimalBrain& animal) {
        return RunUntil([&] { return !animal.IsRagdolled(); }, 2.5);
    }

    int hits = 0;
    int added = 0;
};

class EachFarmAnimal : public FarmAnimals, public testing::WithParamInterface<const char*> {};

TEST_P(EachFarmAnimal, TumblesWhenPunchedAndGetsUpWhereItLies) {
    constexpr Vec3 kInFront{0, 0, 1.5f};
    AnimalBrain& animal = Add(GetParam(), kInFront);
    const AnimalRagdoll& ragdoll = *animal.Find<AnimalRagdoll>();
    const float standingHeight = ragdoll.HipPosition().y;
    TapKey(Key::F);
    // At 1.9 seconds the animal still lies and can be measured: hips below 85% of their standing
    // height but above the ground, and thrown from z = 1.5 to somewhere between 2.2 and 7.5.
    Run(1.9);
    const Vec3 lying = ragdoll.HipPosition();
    EXPECT_LT(lying.y, standingHeight * 0.85f);
    EXPECT_GT(lying.y, 0);
    EXPECT_GT(lying.z, kInFront.z + 0.7f);
    EXPECT_LT(lying.z, kInFront.z + 6);

    ASSERT_TRUE(GetsUp(animal));
    EXPECT_TRUE(animal.Agent().IsOnNavMesh());
    EXPECT_THAT(animal.Position(), IsNear(Flat(lying), 0.4f));
    EXPECT_NEAR(ragdoll.HipPosition().y, standingHeight, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(, EachFarmAnimal,
                         testing::Values("chicken", "cow", "dog", "pig", "sheep"));

TEST_F(FarmAnimals, OnlyAChickenOrASheepSaysThatItsEntriesHaveNoWeight) {
    for (const char* species : {"chicken", "sheep", "pig", "dog", "cow"}) {
        Add(species, kSpot, "activities: [{ weight: 0 }, { weight: 0 }]");
    }
    Step();
    EXPECT_TRUE(Logged("[ChickenBrain] All weights are 0 on '"));
    EXPECT_TRUE(Logged("[SheepBrain] All weights are 0 on '"));
    // Exactly two such messages mean that pig, dog and cow stayed silent about the same entries.
    EXPECT_EQ(ClaimFaults("', falling back to equal distribution."), 2);
}

TEST_F(FarmAnimals, AHitDuringTheGetUpStartsTheFallAgain) {
    AnimalBrain& cow = Add("cow", kSpot, "activities: [{ animStateName: Moo }]");
    Nudge(cow);
    // At 2.2 seconds the cow is getting up but still counts as down. The second hit starts the
    // time afresh: 2.3 seconds later it is still down, and by 2.5 it plays Moo.
    Run(2.2);
    Nudge(cow);
    Run(2.3);
    EXPECT_TRUE(cow.IsRagdolled());
    Run(0.2);
    EXPECT_TRUE(Plays(cow, "Moo"));
}

TEST_F(FarmAnimals, OneThatFindsNoFreePointTakesItAsSoonAsItsHolderIsKnockedOver) {
    const FarmPointRegistry& registry = MarkSpot("EggNest");
    const auto kLay = "activities: [{ animStateName: Sit, pointType: EggNest }]";
    // The first hen is farther from the nest but is added first, so it holds the reservation while
    // it is still on its way.
    AnimalBrain& first = Add("chicken", {-8, 0, -6}, kLay);
    AnimalBrain& second = Add("chicken", {6, 0, -4}, kLay);
    Run(0.5);
    EXPECT_TRUE(Plays(second, "Idle"));

    Nudge(first);
    ASSERT_TRUE(RunUntil([&] { return Plays(second, "Sit"); }, 3));
    EXPECT_THAT(second.Position(), IsNear(kSpot, 0.1f));
    EXPECT_THAT(second.Forward(), IsNear(kRight, 0.01f));
    // The first hen no longer holds the nest, so knocking it over again must leave the second
    // one's reservation alone.
    Nudge(first);
    EXPECT_EQ(registry.ReservedCount(), 1);
    Nudge(second);
    EXPECT_EQ(registry.ReservedCount(), 0);
}

TEST_F(FarmAnimals, ThePointOfAnIdleOrAFailedWanderIsGivenBack) {
    const FarmPointRegistry& registry = MarkSpot("GrassPoint");
    for (const auto kind : {"isIdle", "isWander"}) {
        AnimalBrain& sheep = Add(
            "sheep", kSpot,
            fmt::format("activities: [{{ {}: true, pointType: GrassPoint, duration: [0.2, 0.2] }}]",
                        kind));
        // It could not set out again if it had kept the only one.
        Run(0.6);
        EXPECT_FALSE(sheep.State<AnimalWaitState>()) << kind;
        Nudge(sheep);
        EXPECT_EQ(registry.ReservedCount(), 0) << kind;
        // Once up again, this sheep would compete with the next one for the only point.
        sheep.GetObject().Destroy();
    }
}

TEST_F(FarmAnimals, ADogOnItsPointOrFarOffTheMeshDoesNotWalkOnTheSpot) {
    MarkSpot("DogFoodBowlPoint");
    // The second place is over 32 units from the bowl, so eating within two seconds means that the
    // dog did without the walk.
    for (const Vec3 at : {kSpot, Vec3{40, 0, 0}}) {
        AnimalBrain& dog = Add("dog", at, "activities: [{ type: Eat }]");
        EXPECT_TRUE(RunUntil([&] { return Plays(dog, "Eat"); }, 2));
        dog.GetObject().Destroy();
        Step();
    }
}

TEST_F(FarmAnimals, APigPausesBeforeAnErrandAndRunsFromThePlayerAfterAFall) {
    MarkSpot("PigFieldPoint");
    AnimalBrain& pig = Add("pig", {-2, 0, 0}, "activities: [{ type: Rollover }]");
    Run(1.8);
    EXPECT_THAT(sounds, testing::ElementsAre("PigIdle"));
    EXPECT_TRUE(pig.State<AnimalIdleState>());
    Nudge(pig);
    ASSERT_TRUE(GetsUp(pig));
    // The flight must be over within 2.6 seconds of getting up. By 2.4 it must have brought the
    // pig past x = -6.5, away from the hero at the origin.
    Run(2.4);
    EXPECT_LT(pig.Position().x, -6.5f);
    Run(0.2);
    EXPECT_TRUE(pig.State<AnimalIdleState>());
}

TEST_F(FarmAnimals, AChickenHopsAFenceOnItsWay) {
    // The obstacle stands right between the hen at z = 2.2 and the nest at z = -6, and the link
    // leads across it from 1.8 to -1.8.
    Spawn(R"({ position: [8, 0, 0], components: { NavMeshObstacle: { radius: 1 },
               NavMeshLink: { area: AnimalLink, startPoint: [0, 0, 1.8], endPoint: [0, 0, -1.8] } } })");
    MarkSpot("EggNest");
    Run(0.2);
    AnimalBrain& hen =
        Add("chicken", {8, 0, 2.2f}, "activities: [{ animStateName: Sit, pointType: EggNest }]");
    ASSERT_TRUE(RunUntil([&] { return Plays(hen, "Jump"); }, 1));
    Run(0.62);
    EXPECT_NEAR(hen.Position().z, -1.8f, 0.2f);
    EXPECT_TRUE(RunUntil([&] { return Plays(hen, "Sit"); }, 4));
}

TEST_F(FarmAnimals, ASheepButtsThePlayerOnceAndThenSparesHimUntilItIsHit) {
    hero.Hold("items/bat");
    auto& sheep = Add<SheepBrain>("sheep", {0, 0, -5}, "activities: [], attackChance: 1");
    ASSERT_TRUE(RunUntil([&] { return Plays(sheep, "Attack"); }, 2));
    Run(1.7);
    EXPECT_EQ(hits, 1);
    // Going away and coming back must not give a new chance to a sheep that has had its butt, even
    // with attackChance at 1.
    hero.PlaceAt({0, 0, 10});
    Run(0.1);
    hero.PlaceAt({0, 0, 2});
    Run(0.1);
    EXPECT_FALSE(sheep.IsCharging());

    Nudge(sheep);
    EXPECT_TRUE(RunUntil([&] { return hits == 2; }, 6));
}

TEST_F(FarmAnimals, ASheepFellsAVisitorButForgetsOneWhoHasLeft) {
    hero.PlaceAt({-12, 0, -12});
    VisitorBrain& gone = Admit();
    auto& sheep = Add<SheepBrain>("sheep", {0, 0, 7}, "activities: [], attackChance: 1");
    ASSERT_TRUE(RunUntil([&] { return sheep.IsCharging(); }, 0.1));
    // He goes while the sheep is charging at him, so it must drop him and not find him again as an
    // alternative.
    VisitorSpawner::Ins().DespawnVisitor(&gone);
    Step();
    EXPECT_FALSE(sheep.IsCharging());
    EXPECT_EQ(sheep.FindAlternativeTarget(), nullptr);

    const VisitorBrain& victim = Admit();
    ASSERT_TRUE(RunUntil([&] { return victim.IsKnockedOut(); }, 4));
    EXPECT_FALSE(victim.Body().PuppetMaster().IsNormal());
}

TEST_F(FarmAnimals, ADogSitsUnderAPlayerOutOfReachAndBitesOnceWhenHeComesDown) {
    Spawn(
        "{ layer: Ground, position: [-8, 1, 0], components: { BoxCollider: { size: [2, 2, 2] } } "
        "}");
    // The box is centred at y = 1 and is 2 high, so its top is at y = 2, where the hero is put.
    hero.PlaceAt({-8, 2, 0});
    auto& dog = Add<DogBrain>("dog", {-4, 0, 0});
    Nudge(dog);
    ASSERT_TRUE(RunUntil([&] { return Plays(dog, "Sit"); }, 3));
    hero.PlaceAt(kZero);
    ASSERT_TRUE(RunUntil([&] { return !dog.IsChasing(); }, 4));
    EXPECT_EQ(hits, 1);
}

TEST_F(FarmAnimals, ADogCountsDifferentVisitorsKnockedOutWithoutAPause) {
    auto& dog = Add<DogBrain>("dog", kSpot, "visitorKoThreshold: 2, visitorCounterResetTime: 1");
    VisitorBrain& first = Admit();
    VisitorBrain& second = Admit();
    first.OnHit();
    // OnHit has already reported him; a second report of the same visitor must not reach the
    // threshold of 2.
    VisitorSpawner::NotifyVisitorKnockedOut(first);
    // 1.1 seconds is more than the reset time of 1, so the second visitor starts a new count. The
    // third follows 0.8 seconds after him, which makes 2 and sets the dog on the player.
    Run(1.1);
    second.OnHit();
    EXPECT_FALSE(dog.IsChasing());
    Run(0.8);
    Admit().OnHit();
    EXPECT_TRUE(dog.IsChasing());
    EXPECT_TRUE(RunUntil([&] { return hits == 1; }, 5));
}

using Farm = GameTest;

TEST_F(Farm, EveryKindHasPointsThatCanBeWalkedTo) {
    Launch();
    // A kind added to FarmPointType fails here until the park has two reachable points for it.
    for (const Enumerator& kind : Enumerators<FarmPointType>()) {
        const auto points = FarmPointRegistry::Ins().GetAllPoints(FarmPointType(kind.value));
        EXPECT_GE(points.size(), 2) << kind.name;
        for (const Object* point : points) {
            const NavPath path = Navigation::FindPath({9, 0, 22}, point->Position());
            ASSERT_EQ(path.status, PathStatus::Complete) << point->Path();
            EXPECT_THAT(path.corners.back(), IsNear(point->Position(), 0.3f)) << point->Path();
        }
    }
}

TEST_F(Farm, AnAnimalBlownAgainstTheParkWallGetsUpOnTheMeshInsideIt) {
    // The inner faces of the barriers round the park, which stop a tumbling animal.
    constexpr float kWestWall = -42.2f;
    constexpr float kNorthWall = 42.2f;
    // Each animal is thrown at a wall from nearby: the first pig starts 0.7 from the west wall,
    // the sheep 1.2 from both walls and towards their corner.
    const struct {
        std::string_view animal;
        Vec3 at;
        Vec3 away;
    } cases[] = {
        {"FarmAnimals/Pigs/1", {-41.5f, 0, 8.7f}, -kRight},
        {"FarmAnimals/Pigs/0", {-38.5f, 0, 13.4f}, -kRight},
        {"FarmAnimals/Sheep/0", {-41, 0, 41}, Normalized(-kRight + kForward)},
    };
    Launch();
    for (const auto& [path, at, away] : cases) {
        auto& animal = Get<AnimalBrain>(path);
        ASSERT_TRUE(animal.Agent().Warp(at)) << path;
        Step();
        // A rocket that also fells a person goes over each of a pig's seven colliders twice.
        for (int blow = 0; blow < 14; ++blow) {
            animal.OnMeleeRagdollHit(away * 20.0f, animal.Position() + kUp * 0.4f);
        }
        ASSERT_TRUE(RunUntil([&] { return !animal.IsRagdolled(); }, 3)) << path;
        const Vec3 stands = animal.Position();
        EXPECT_TRUE(animal.Agent().IsOnNavMesh()) << path;
        EXPECT_GT(stands.x, kWestWall) << path;
        EXPECT_LT(stands.z, kNorthWall) << path;
        // Being on the mesh would not rule out a piece that is cut off from the rest; a complete
        // path from inside the park does.
        EXPECT_EQ(Navigation::FindPath({9, 0, 22}, stands).status, PathStatus::Complete) << path;
    }
}

TEST_F(Farm, TheCagedChickenTakesTheGuardsPunchAndRunsToTheMiddle) {
    LaunchAtQuest(4);
    const auto& hen = Get<ChickenBrain>("FarmAnimals/CagedChicken");
    hen.Agent().Warp({-13, 0, -13});
    Get<SecurityBrain>().Body().PuppetMaster().Teleport({-11, 0, -15}, kNoRotation);
    LawEnforcementManager::Ins().SetPoliceCombatState();
    ASSERT_TRUE(RunUntil([&] { return hen.State<AnimalFleeState>() != nullptr; }, 20));
    // This hen must run from the blow without falling over, unlike the punched one in the next
    // test.
    EXPECT_FALSE(hen.IsRagdolled());
    Run(3.5);
    EXPECT_THAT(hen.Position(), IsNear(Get("FarmAnimals/MiddleCage").Position(), 2));
}

TEST_F(FarmAnimals, APunchedChickenCountsAsTeasedOnceAndHopsBeforeItRuns) {
    AnimalBrain& hen = Add("chicken", {0, 0, 1.5f});
    int teases = 0;
    QuestEvents::OnStepByType2Completed.Subscribe(
        hen, [&](QuestConditionType2 type, std::string_view id) {
            // The comparison adds 1 for a match and 0 for any other step.
            teases += type == QuestConditionType2::TeaseChicken && id == "Chicken";
        });
    TapKey(Key::F);
    // However many of its parts the blow meets.
    EXPECT_EQ(teases, 1);
    ASSERT_TRUE(GetsUp(hen));
    // Measured from the origin, where the hero stands: a hen that gets up 3 units away should be
    // about 9 away at the end.
    const float stoodAt = Length(hen.Position());
    Run(1);
    EXPECT_TRUE(Plays(hen, "JumpShort"));
    Run(2.5);
    EXPECT_NEAR(Length(hen.Position()), stoodAt + 6, 0.3f);
}

}  // namespace

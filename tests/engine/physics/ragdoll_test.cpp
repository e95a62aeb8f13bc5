/*
 * Throws, drags and revives ragdolls and checks that they stay whole, above ground and able to
 * stand again. A person has two halves side by side: the muscles, reached through Limb, are
 * simulated bodies, and the skeleton under Character, reached through Bone, is animated. The tests
 * strike muscles, let time run and compare the two halves. Whether a ragdoll may get up and
 * whether it is alive are states that last, so a test sets them before the run that depends on
 * them.
 */
#include "engine/physics/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/joint.h"
#include "physics_fixture.h"

namespace {

class RagdollTest : public PhysicsFixture {
protected:
    Ragdoll& Person(Vec3 at, float yaw = 0, float balance = 5) {
        // The spawned text overrides only the balance of the shared template. The place is given
        // afterwards by Teleport, which moves both halves together.
        Object& root =
            Spawn(fmt::format("{{extends: people/ragdoll, children: {{Ragdoll: {{components: "
                              "{{Ragdoll: {{balance: {}}}}}}}}}}}",
                              balance));
        Ragdoll& ragdoll = *root.FindInChildren<Ragdoll>();
        ragdoll.Teleport(at, FromEuler({0, yaw, 0}));
        return ragdoll;
    }
    static Object& Character(const Ragdoll& ragdoll) {
        return *ragdoll.GetObject().FindObject("../Character");
    }
    static Object& Bone(const Ragdoll& ragdoll, const std::string& name) {
        return *Character(ragdoll).FindObject("~" + name);
    }
    static Muscle& Limb(const Ragdoll& ragdoll, std::string_view name) {
        return *ragdoll.GetObject().FindObject(name)->Find<Muscle>();
    }

    /// Hits the first `count` muscles, as a sweep or a blast does.
    static void Strike(Ragdoll& ragdoll, Vec3 force, size_t count) {
        // `count` must not exceed the number of muscles, as `first` does not check it for the
        // caller; the tests go up to 11.
        for (Muscle* muscle : ragdoll.Muscles().first(count)) {
            muscle->Hit(10, force, muscle->Position());
        }
    }

    /// The bones are never stretched, so a limb that is not at its bone has left its socket.
    static void ExpectWholeAndAboveGround(const Ragdoll& ragdoll, float tolerance) {
        for (const Muscle* muscle : ragdoll.Muscles()) {
            const std::string& name = muscle->GetObject().Name();
            // Muscles and bones share their names but for this pair.
            const Object& bone = Bone(ragdoll, name == "Torso" ? "Spine" : name);
            EXPECT_THAT(muscle->Position(), IsNear(bone.Position(), tolerance)) << name;
            EXPECT_GT(muscle->Colliders()[0]->WorldSolid().center.y, 0.02f) << name;
        }
    }
};

TEST_F(RagdollTest, EveryFallEndsAboveGroundWholeAndOnItsFeet) {
    constexpr int kCrowd = 10;
    const auto any = [](float most) { return Random::Range(-most, most); };
    // Makes five lanes 6 m apart, each with a wall at z = 4, a low block at z = -3 and a row of
    // bars halfway to the next lane.
    for (int x = -12; x <= 12; x += 6) {
        Block({x, 1.5f, 4}, {3, 3, 0.1f});
        Block({x, 0.25f, -3}, {2, 0.5f, 0.6f});
        for (int i = 0; i < 8; ++i) {
            Make("Bar", {x + 3, 1.5f, i * 0.3f - 1}, "CylinderCollider: {radius: 0.03, height: 3}");
        }
    }
    std::vector<Ragdoll*> crowd;
    for (int i = 0; i < kCrowd; ++i) crowd.push_back(&Person(kZero));
    const NameHash poses[] = {"Run", "Idle", "Applause", "Ass Showing", "Puke", "Teasing Gorilla"};

    for (int round = 0; round < 20 && !HasFailure(); ++round) {
        // The screen's fade triples both the time scale and the step.
        Time::SetScale(round % 4 == 3 ? 3 : 1);
        // The step grows with the scale, and the runs below are divided by it, so a round at scale
        // 3 simulates the same 4 s in as many steps.
        Time::SetPhysicsStep(Time::kDefaultPhysicsStep * Time::Scale());
        for (int i = 0; i < kCrowd; ++i) {
            // Two people share a lane: numbers 6 and 7 both get 3 * 6 - 12 = 6 for x, and z = -1
            // and 1. The random 2 m still leaves them a metre from the bars.
            crowd[i]->Teleport({i / 2 * 6 - 12 + any(2), 0, i % 2 * 2 - 1},
                               FromEuler({0, any(180), 0}));
            Character(*crowd[i]).Find<Animator>()->Play(poses[(round + i) % std::size(poses)]);
        }
        Run(Random::Range(0.1f, 0.8f));
        for (Ragdoll* ragdoll : crowd) {
            // The upper bound of an integer range is left out, so this picks an index from 0 to 3,
            // and the strike below hits 1 to 11 muscles.
            const float force = std::array{5, 20, 1200, 3000}[Random::Range(0, 4)];
            // Getting up is forbidden before the blow, so that after 4 s everybody is still lying
            // there to be looked at.
            ragdoll->SetCanGetUp(false);
            Strike(*ragdoll, Normalized({any(1), any(0.5f), any(1)}) * force, Random::Range(1, 12));
            ragdoll->SetAlive(false);
        }
        Run(4 / Time::Scale());
        for (Ragdoll* ragdoll : crowd) {
            EXPECT_EQ(ragdoll->State(), RagdollState::Unpinned);
            EXPECT_LT(Length(Limb(*ragdoll, "Hips").Body().Velocity()), 0.5f);
            ExpectWholeAndAboveGround(*ragdoll, 0.04f);
            ragdoll->SetCanGetUp(true);
            ragdoll->SetAlive(true);
        }
        Run(2 / Time::Scale());
        for (Ragdoll* ragdoll : crowd) {
            EXPECT_TRUE(ragdoll->IsNormal());
            EXPECT_GT(Bone(*ragdoll, "Head").Position().y - Character(*ragdoll).Position().y, 1.4f);
            // The tolerance shrinks from 4 cm to 1 mm, because a limb of someone back on his feet
            // has to sit at its bone, not just hang near it.
            ExpectWholeAndAboveGround(*ragdoll, 0.001f);
        }
        // Standing people must cost the simulation nothing, whatever they went through in the
        // round.
        EXPECT_EQ(Physics::AwakeBodyCount(), 0);
    }
}

TEST_F(RagdollTest, EachWeaponThrowsAPersonAFittingDistance) {
    const struct {
        const char* weapon;
        float force;
        size_t muscles;
        float least, most;
    } cases[] = {
        {"bullet", 5, 1, 0.3f, 2}, {"punch", 5, 6, 3, 6},     {"rock", 1200, 1, 2, 5},
        {"nail", 3000, 1, 2, 5},   {"rocket", 20, 11, 7, 14},
    };
    Ragdoll& ragdoll = Person(kZero);
    for (const auto& [weapon, force, muscles, least, most] : cases) {
        // Each throw starts at z = 0 and goes backwards, so -z of the character is the distance.
        // Reading it there also shows that the character follows its fallen body.
        ragdoll.Teleport(kZero, kNoRotation);
        Run(0.2);
        ragdoll.SetCanGetUp(false);
        Strike(ragdoll, kForward * -force, muscles);
        EXPECT_TRUE(RunUntil([&] { return Limb(ragdoll, "Hips").Body().IsSleeping(); }, 8))
            << weapon;
        EXPECT_THAT(-Character(ragdoll).Position().z,
                    testing::AllOf(testing::Gt(least), testing::Lt(most)))
            << weapon;
        EXPECT_LT(Bone(ragdoll, "Head").Position().y, 0.5f) << weapon;
    }
}

TEST_F(RagdollTest, GetsUpByItselfFromTheWayItLiesWithoutAJump) {
    std::set<bool> sidesSeen;
    // The sign turns the blow round, so that one person falls forwards and the other backwards;
    // the set at the end proves that both ways of getting up were seen.
    for (const float push : {-5, 5}) {
        Ragdoll& ragdoll = Person({push, 0, 0}, 30);
        std::string events;
        ragdoll.lostBalance.Subscribe(ragdoll, [&] { events += "lost "; });
        ragdoll.regainedBalance.Subscribe(ragdoll, [&] { events += "regained"; });
        Run(0.2);
        Strike(ragdoll, Character(ragdoll).Forward() * push, 3);
        EXPECT_TRUE(Character(ragdoll).Find<Collider>()->IsPassable());
        ASSERT_TRUE(RunUntil([&] { return ragdoll.State() == RagdollState::GettingUp; }, 3.1));

        // Hips that face downwards mean lying on the belly, and the animation has to match.
        const bool onBelly = Bone(ragdoll, "Hips").Forward().y < 0;
        sidesSeen.insert(onBelly);
        EXPECT_EQ(Character(ragdoll).Find<Animator>()->CurrentState(),
                  NameHash(onBelly ? "GetUpFront" : "GetUpBack"));
        // The character must already be turned to suit the animation: on the belly the head lies
        // ahead of it, on the back behind it.
        const Vec3 head = Bone(ragdoll, "Head").Position() - Character(ragdoll).Position();
        EXPECT_GT(Dot(head, Character(ragdoll).Forward()) * (onBelly ? 1 : -1), 0.3f);
        while (!ragdoll.IsNormal()) {
            const Vec3 before = Bone(ragdoll, "Head").Position();
            Step();
            // A jump from the lying pose to the animated one would show as a head that moves more
            // than 10 cm in a frame.
            ASSERT_THAT(Bone(ragdoll, "Head").Position(), IsNear(before, 0.1f));
        }
        EXPECT_EQ(events, "lost regained");
        EXPECT_FALSE(Character(ragdoll).Find<Collider>()->IsPassable());
    }
    EXPECT_EQ(sidesSeen.size(), 2);
}

TEST_F(RagdollTest, OneWithBalanceOnlyStaggersAndKeepsUpWithItsRun) {
    Ragdoll& ragdoll = Person(kZero, 0, 15);
    Object& character = Character(ragdoll);
    character.Find<Animator>()->Play("Run");
    float swayed = 0;
    for (int frame = 0; frame < 90; ++frame, Step()) {
        // Runs along z at 5 m/s for frames of a sixtieth. The blow goes along x, so x of the head
        // shows the stagger apart from the run.
        character.SetPosition(kForward * (frame * 5 / 60.0f));
        if (frame == 20)
            Limb(ragdoll, "Head").Hit(10, kRight * 1200.0f, Bone(ragdoll, "Head").Position());
        ASSERT_TRUE(ragdoll.IsNormal());
        ASSERT_THAT(Bone(ragdoll, "Hips").Position(),
                    IsNear(character.Position() + kUp * 0.9f, 0.4f));
        swayed = std::max(swayed, Bone(ragdoll, "Head").Position().x);
    }
    EXPECT_GT(swayed, 0.08f);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);
}

TEST_F(RagdollTest, IsDraggedBehindAHandThroughTurnsAndLetGo) {
    for (const int rate : {20, 144}) {
        frameSeconds = 1.0 / rate;
        // The integer division gives x = 4 and x = 28, which keeps the second person clear of the
        // first, who is still lying about.
        Ragdoll& ragdoll = Person({rate / 5, 0, 0});
        ragdoll.SetAlive(false);
        Run(8);
        const Vec3 start = Character(ragdoll).Position() + Vec3(2, 0.7f, 0);
        Object& hand = Make("Hand", start, "RigidBody: {isKinematic: true}, HingeJoint: ");
        HingeJoint& hinge = *hand.Find<HingeJoint>();
        RigidBody& held = Limb(ragdoll, "Forearm.R").Body();
        hinge.Connect(&held);
        // With the anchor at zero the forearm's own origin is drawn to the hand, which is why the
        // two positions can be compared directly.
        hinge.SetConnectedAnchor(kZero);
        Run(1);
        EXPECT_THAT(held.Position(), IsNear(start, 0.05f));

        for (float t = 0; t < 6; t += frameSeconds, Step()) {
            const Quat heading = FromEuler({0, 150 * std::sin(2 * t), 0});
            hand.SetPose(hand.Position() + heading * kForward * (7.0f / rate), heading);
            // The hand moves 7 / rate a frame, and the limit grows by two such frames: 1.1 m at 20
            // frames a second, about 0.5 m at 144.
            ASSERT_THAT(held.Position(), IsNear(hand.Position(), 0.4f + 14.0f / rate));
            ASSERT_LT(Bone(ragdoll, "Hips").Position().y, 2);
        }
        hinge.Connect(nullptr);
        Run(3);
        EXPECT_LT(held.Position().y, 0.5f);
        ExpectWholeAndAboveGround(ragdoll, 0.04f);
    }
}

TEST_F(RagdollTest, OnePutAwayInMidAirComesBackStandingAndStill) {
    Ragdoll& ragdoll = Person(kZero);
    Step();
    Strike(ragdoll, kForward * 20.0f, 11);
    ragdoll.SetAlive(false);
    Run(0.3);
    Object& root = ragdoll.GetObject().Root();
    root.SetActive(false);
    root.SetActive(true);
    // Nothing sets it alive again here: switching the root off and on and the teleport have to
    // undo both the death and the flight.
    ragdoll.Teleport({20, 0, 0}, kNoRotation);
    Run(0.5);
    EXPECT_TRUE(ragdoll.IsAlive() && ragdoll.IsNormal());
    EXPECT_THAT(Limb(ragdoll, "Head").Position(), IsNear(Vec3(20, 1.53f, 0), 0.1f));
}

}  // namespace

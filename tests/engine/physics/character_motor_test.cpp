/*
 * Drives a character motor through small scenes of boxes, bars and slopes, and checks where its
 * feet end up, how evenly they travel and what its controller is told. Walker is that controller:
 * a test sets its wish, and it counts the steps spent off stable ground. StandAt, Walk, Tremble
 * and Feet work through the fixture's two pointers, so a test with another character has to
 * redirect both. StandAt ends the old motion before a new walk; Walk leaves its wish in force, so
 * Tremble after it measures a character that still pushes.
 */
#include "engine/physics/character_motor.h"

#include "engine/base/random.h"
#include "physics_fixture.h"

namespace {

/// Steers as a player's controller does: brisk on the ground, ballistic in the air.
class Walker final : public Component, public ICharacterController {
public:
    void UpdateRotation(Quat&, float) override {}
    void UpdateVelocity(Vec3& velocity, float seconds) override {
        CharacterMotor& motor = *Find<CharacterMotor>();
        const GroundStatus& ground = motor.Ground();
        // The early return leaves a jump asked for in the air pending until the ground is stable
        // again.
        if (!ground.isStable) {
            ++stepsInAir;
            velocity += Vec3(0, -30, 0) * seconds;
            return;
        }
        // Turns a vector along the ground without shortening it, so a wish of 6 m/s stays 6 m/s up
        // a slope.
        const auto along = [&](Vec3 v) {
            return motor.DirectionTangentToSurface(v, ground.normal) * Length(v);
        };
        velocity = Lerp(along(velocity), along(wish), BlendFactor(15, seconds));
        if (std::exchange(jumps, false)) {
            motor.ForceUnground();
            velocity.y = 10;
        }
    }
    void OnMovementHit(const MotorHit& hit) override {
        if (onHit) onHit(hit);
    }

    Vec3 wish = kZero;
    bool jumps = false;
    int stepsInAir = 0;
    std::function<void(const MotorHit&)> onHit;
};

class CharacterMotorTest : public PhysicsFixture, public testing::WithParamInterface<int> {
protected:
    CharacterMotorTest() {
        frameSeconds = 1.0 / GetParam();
        Object& hero = Make("Hero", kZero, "CharacterMotor: ", "Player");
        motor = hero.Find<CharacterMotor>();
        walker = &hero.Add<Walker>();
        motor->SetController(walker);
    }

    // Clears the counter last, so that settling during the 0.3 s is not taken for steps in the
    // air.
    void StandAt(Vec3 feet) {
        walker->wish = kZero;
        motor->SetVelocity(kZero);
        motor->GetObject().SetPosition(feet);
        Run(0.3);
        walker->stepsInAir = 0;
    }

    /// Fails if the capsule is ever inside anything.
    void Walk(Vec3 wish, double seconds) {
        walker->wish = wish;
        for (double t = 0; t < seconds; t += frameSeconds) {
            Step();
            // One slot is enough, as a single overlap fails the step. The assertion returns from
            // Walk alone; a caller that must stop as well has to check for it.
            Collider* inside[1];
            ASSERT_TRUE(
                motor->Overlap(inside, motor->TransientPosition(), kNoRotation, LayerMask::All())
                    .empty())
                << "in " << inside[0]->GetObject().Path();
        }
    }

    /// How far the drawn position wanders while it keeps doing what it does.
    float Tremble() {
        Bounds seen;
        for (double t = 0; t < 0.5; t += frameSeconds, Step()) seen.Add(Feet());
        return Length(seen.Size());
    }

    /// Rises toward +z from the ground at z = 2, for 8 m along its face.
    void Ramp(float x, float degrees) {
        // The offset puts the near edge of the top at (x, 0, 2), as the box is 1 m thick and 8 m
        // long. At 15 degrees the far edge is 8 * sin 15 = 2.07 m up.
        const Quat tilt = FromEuler({-degrees, 0, 0});
        Block(Vec3(x, 0, 2) + tilt * Vec3(0, -0.5f, 4), {4, 1, 8}, {-degrees, 0, 0});
    }

    Vec3 Feet() const { return motor->Position(); }

    CharacterMotor* motor;
    Walker* walker;
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, CharacterMotorTest, testing::Values(20, 144));

TEST_P(CharacterMotorTest, IsDrawnMovingEvenlyOverSeamsAndAlongAWallOfManyBoxes) {
    // The floor's top is at y = 1 and the wall's face at x = 0.5. Starting at x = -0.02 with a
    // radius of 0.5, the capsule is 2 cm from the wall, and the 2 m/s sideways keeps it pressed
    // there.
    for (int i = 0; i < 20; ++i) {
        Block({0, 0.5f, i}, {4, 1, 1});
        Block({1, 2, i}, {1, 2, 1});
    }
    StandAt({-0.02f, 1, 0});
    Walk({2, 0, 5}, 1);
    const Vec3 start = Feet();
    Step();
    const Vec3 stride = Feet() - start;
    EXPECT_GT(stride.z / frameSeconds, 4.5);
    // One stride at full speed is the measure for the rest, so a catch at a seam or a frame
    // without movement fails.
    while (Feet().z < 17) {
        const Vec3 before = Feet();
        Step();
        ASSERT_THAT(Feet() - before, IsNear(stride, 0.001f));
    }
    EXPECT_NEAR(Feet().y, 1.01f, 0.002f);
}

TEST_P(CharacterMotorTest, ClimbsStepsUpToItsLimitAtAnyPaceAndComesDownWithoutLeavingThem) {
    float x = 0;
    for (const float rise : {0.03f, 0.15f, 0.25f, 0.34f}) {
        x += 12;
        // Step i has its top at (i + 1) * rise and its front at z = 2 + 0.45 * i. A rise of 0.25
        // ends at 1 m, and the feet 1 cm above that, at 1.01.
        for (int i = 0; i < 4; ++i) Block({x, rise * (i + 0.5f), 12 + i * 0.45f}, {10, rise, 20});
        for (const Vec3 wish : {Vec3(0, 0, 1), Vec3(0, 0, 8), Vec3(2, 0, 4)}) {
            SCOPED_TRACE(fmt::format("rise {}, speed {}", rise, wish.z));
            StandAt({x - 2, 0, 0});
            Walk(wish, 0.2 + 5 / wish.z);
            EXPECT_GT(Feet().z, 4.7f);
            EXPECT_NEAR(Feet().y, 4 * rise + 0.01f, 0.002f);
            Walk(-wish, 0.4 + 5 / wish.z);
            EXPECT_NEAR(Feet().y, 0.01f, 0.002f);
            EXPECT_EQ(walker->stepsInAir, 0);
        }
    }
}

TEST_P(CharacterMotorTest, StepsOverALogButNotOntoAHighLedgeOrUnderALowLintel) {
    Make("Log", {0, 0.12f, 2}, "CylinderCollider: {radius: 0.12, height: 4, axis: X}");
    Block({0, 0.2f, 6}, {4, 0.4f, 2});
    StandAt(kZero);
    Walk(kForward * 4.0f, 2);
    // The ledge begins at z = 5 and the radius is 0.5, hence 4.5. The height of 0.01 shows that it
    // came down again behind the log.
    EXPECT_THAT(Feet(), IsNear(Vec3(0, 0.01f, 4.5f), 0.02f));

    // The step of 0.3 m is lower than the 0.34 m climbed in the test before, but the lintel's
    // underside at 2.1 leaves only 1.8 m above it, so it is the headroom that stops the character.
    Block({10, 0.15f, 3}, {4, 0.3f, 2});
    Block({10, 2.6f, 3}, {4, 1, 2});
    StandAt({10, 0, 0});
    Walk(kForward * 4.0f, 2);
    EXPECT_LT(Feet().z, 2);
    EXPECT_LT(Tremble(), 0.002f);
}

TEST_P(CharacterMotorTest, WalksAndStandsOnGentleSlopesAndIsTurnedBackBySteepOnes) {
    for (const float degrees : {15, 35, 50}) {
        SCOPED_TRACE(degrees);
        Ramp(degrees, degrees);
        StandAt({degrees, 0, 0});
        Walk(kForward * 6.0f, 1.2);
        // Of the 7.2 m walked, 2 m are flat; what remains, less the time to get up to speed, is
        // more than 4 m along the face.
        EXPECT_GT(Feet().y, 4 * std::sin(Radians(degrees)));
        Walk(kZero, 1);
        EXPECT_LT(Tremble(), 0.001f);
        Walk(kForward * -8.0f, 1.3);
        EXPECT_NEAR(Feet().y, 0.01f, 0.002f);
        EXPECT_EQ(walker->stepsInAir, 0);
    }

    Ramp(0, 65);
    StandAt(kZero);
    Walk(kForward * 8.0f, 1);
    EXPECT_LT(Feet().y, 0.02f);
    EXPECT_LT(Tremble(), 0.002f);
    EXPECT_EQ(walker->stepsInAir, 0);
    // At z = 4 the face is 2 * tan 65 = 4.29 m high, so a drop from 6 m lands on the slope and
    // must slide down to the lawn.
    StandAt({0, 6, 4});
    Walk(kZero, 1.5);
    EXPECT_NEAR(Feet().y, 0.01f, 0.002f);
}

TEST_P(CharacterMotorTest, RestsStillInCornersOfAnyAngleAndWalksOutAgain) {
    for (const float half : {15, 45, 70}) {
        SCOPED_TRACE(half);
        const Vec3 apex{half - 20, 1, 5};
        for (const float side : {-half, half}) {
            Block(apex + FromEuler({0, side, 0}) * Vec3(0, 0, -3), {0.2f, 2, 6}, {0, side, 0});
        }
        StandAt({apex.x + 0.3f, 0, -2});
        Walk({0.5f, 0, 8}, 2);
        // Half the wall's thickness, the radius and the gap make 0.1 + 0.5 + 0.01 = 0.61 m from
        // the capsule's axis to each wall's middle. Along the bisector that is 0.61 / sin(half),
        // or 0.86 m at 45 degrees.
        EXPECT_NEAR(Feet().z, apex.z - 0.61f / std::sin(Radians(half)), 0.05f);
        EXPECT_LT(Tremble(), 0.002f);
        Walk(kForward * -8.0f, 0.5);
        EXPECT_LT(Feet().z, 1.5f);
    }
}

TEST_P(CharacterMotorTest, SlidesAlongThinBarsAndNeverGetsThroughThem) {
    // The gaps are 0.3 - 0.06 = 0.24 m, too narrow for the capsule, but at 200 m/s a twentieth of
    // a second covers 10 m.
    for (int i = -20; i < 60; ++i) {
        Make("Bar", {i * 0.3f, 2, 3}, "CylinderCollider: {radius: 0.03, height: 4}");
    }
    StandAt(kZero);
    Walk(kForward * 200.0f, 0.5);
    EXPECT_LT(Feet().z, 2.6f);
    Walk(kForward * 6.0f, 0.5);
    EXPECT_LT(Tremble(), 0.002f);
    Walk({5, 0, 3}, 2);
    EXPECT_GT(Feet().x, 7);
    EXPECT_LT(Feet().z, 2.6f);
}

TEST_P(CharacterMotorTest, LandsOnAThinFloorFromAnyHeightAndStandsWedgedInACrevice) {
    Block({0, 3, 0}, {4, 0.02f, 4});
    // A fall of 197 m under the walker's 30 takes about 3.6 s and ends near 109 m/s, onto a floor
    // 2 cm thick.
    StandAt({0, 200, 0});
    Walk(kZero, 4);
    EXPECT_NEAR(Feet().y, 3.02f, 0.002f);

    // The slabs lean apart towards the top, each 75 degrees steep. One alone is steeper than the
    // ramp that the character slides off; between both it must count as standing.
    for (const float side : {-1, 1})
        Block({10 + side * 0.6f, 3, 0}, {0.1f, 4, 4}, {0, 0, -side * 15});
    StandAt({10, 6, 0});
    Walk(kZero, 1);
    EXPECT_GT(Feet().y, 2);
    EXPECT_TRUE(motor->Ground().isStable);
    EXPECT_LT(Tremble(), 0.002f);
}

TEST_P(CharacterMotorTest, TellsOfAWallLowOnTheCapsuleBeforeLosingItsSpeed) {
    Block({0, 2, 3}, {4, 4, 1});
    StandAt(kZero);
    int hits = 0;
    walker->onHit = [&](const MotorHit& hit) {
        // Later hits may come when the wall has already taken the speed, so the first alone is
        // judged.
        if (hits++ > 0) return;
        EXPECT_FALSE(hit.isStable);
        EXPECT_THAT(hit.point, IsNear(Vec3(0, 0.51f, 2.5f), 0.01f));
        EXPECT_THAT(hit.normal, IsNear(-kForward, 0.001f));
        EXPECT_GT(motor->Velocity().z, 5.5f);
    };
    Walk(kForward * 6.0f, 1);
    EXPECT_GT(hits, 0);
}

TEST_P(CharacterMotorTest, ShovesLightThingsAsideAndPushesHeavyOnesAlong) {
    RigidBody& pebble = Loose({0.1f, 0.05f, 1}, "SphereCollider: {radius: 0.05}");
    RigidBody& crate = Loose({0, 0.5f, 4}, "BoxCollider: ", "mass: 25");
    StandAt(kZero);
    walker->wish = kForward * 3.0f;
    // Steps by hand, since Walk would fail on any overlap. The radius and half the crate make 1 m,
    // so 5 cm of overlap pass here.
    for (double t = 0; t < 3; t += frameSeconds, Step()) {
        ASSERT_GT(pebble.Position().y, 0.03f);
        ASSERT_GT(crate.Position().z - Feet().z, 0.95f);
    }
    EXPECT_GT(Distance(pebble.Position(), {0.1f, 0.05f, 1}), 0.3f);
    EXPECT_GT(crate.Position().z, 5);
}

TEST_P(CharacterMotorTest, IsNotSqueezedThroughAWallBySomeoneWalkingIntoIt) {
    Block({0, 2, 0.6f}, {20, 4, 0.1f});
    Object& person = Make("Person", {0, 1, -2},
                          "CapsuleCollider: {radius: 0.3}, RigidBody: {isKinematic: true}", "NPC");
    StandAt(kZero);
    // The wall's face is at 0.55, so the feet can reach 0.05. The person walks on to 0.2, into the
    // character's very place.
    while (person.Position().z < 0.2f) {
        person.SetPosition(person.Position() + kForward * static_cast<float>(3 * frameSeconds));
        Step();
        ASSERT_LT(Feet().z, 0.06f);
    }
}

TEST_P(CharacterMotorTest, RoamsAHeapOfClutterWithoutEnteringAnyOfIt) {
    const auto any = [](float most) { return Random::Range(-most, most); };
    for (int i = 0; i < 120; ++i) {
        const char* shapes[] = {"BoxCollider: {size: [1.5, 0.6, 1]}",
                                "SphereCollider: ", "CylinderCollider: {radius: 0.2}"};
        Make("Clutter", {any(9), any(0.6f), any(9)}, shapes[i % 3], "Default",
             {any(60), any(180), any(60)});
    }
    StandAt({0, 5, 0});
    float travelled = 0;
    for (int leg = 0; leg < 150; ++leg) {
        const Vec3 from = Feet();
        walker->jumps = leg % 4 == 0;
        // Walk's assertion ends only Walk; the wrapper ends the test too.
        ASSERT_NO_FATAL_FAILURE(Walk(Normalized(Flat(Vec3(any(8), 0, any(8)) - from)) * 7.0f, 0.5));
        travelled += Distance(from, Feet());
        if (leg % 25 == 24) ASSERT_TRUE(RunUntil([&] { return motor->Ground().isStable; }, 3));
    }
    EXPECT_GT(travelled, 150);
}

// Walked head-on into the bars a little beside a doorway, or into a post, it steps aside and goes
// through or past; farther from the doorway than it looks, against a plain wall, or into a
// corner, it stays where the wall stops it, and never passes through the bars.
TEST_P(CharacterMotorTest, StepsAsideIntoAWayPastWhatItWalksHeadOnInto) {
    Object& slipper = Make("Slipper", {0, 0, -10}, "CharacterMotor: {edgeSlip: 0.9}", "Player");
    // The helpers act on `motor` and `walker`, so both change over to the new character.
    motor->GetObject().SetActive(false);
    motor = slipper.Find<CharacterMotor>();
    walker = &slipper.Add<Walker>();
    motor->SetController(walker);

    // Bars across z = 3 but for a doorway 1.4 m wide round x = 0.
    for (int i = -40; i < 40; ++i) {
        const float x = i * 0.2f + 0.1f;
        if (std::abs(x) > 0.7f) {
            Make("Bar", {x, 2, 3}, "CylinderCollider: {radius: 0.04, height: 4}");
        }
    }
    struct Case {
        float x;
        bool through;
    };
    // Its capsule, a metre wide, passes with its middle within 0.16 m of the doorway's.
    for (const auto [x, through] : {Case{0.5f, true}, Case{0.9f, true}, Case{-1.0f, true},
                                    Case{1.3f, false}, Case{-3, false}}) {
        // From 0.9 it has to shift about 0.74 m, within the `edgeSlip` of 0.9; from 1.3 about 1.14
        // m, beyond it.
        StandAt({x, 0, 1});
        Walk(kForward * 5.0f, 2.5);
        EXPECT_EQ(Feet().z > 3.5f, through) << "from " << x << " m across";
    }
    // A post in the open, walked into head-on.
    Block({0, 1, -6}, {0.3f, 2, 0.3f});
    // Clearing the post takes 0.15 + 0.5 - 0.05 = 0.6 m to the side, which the slip allows.
    StandAt({0.05f, 0, -8});
    Walk(kForward * 5.0f, 2);
    EXPECT_GT(Feet().z, -5);
    // A corner.
    Block({10, 1, 3}, {4, 2, 0.2f});
    Block({8, 1, 1}, {0.2f, 2, 4});
    StandAt({9, 0, 1});
    Walk(Normalized(Vec3(-1, 0, 1)) * 5.0f, 1.5);
    EXPECT_LT(Tremble(), 0.002f);
}

// Past the end of a wall farther aside than somebody is wide, it steps aside; past something as
// wide that has a body of its own, a crowd or a cart, only as far as `bodySlip`: walked up to a
// visitor to give her something, it slid on round her.
TEST_P(CharacterMotorTest, StepsFurtherAsidePastAWallThanPastABody) {
    // The two limits lie on either side of the 1.5 m needed below, so the same walk succeeds past
    // the wall and fails past the body.
    Object& slipper =
        Make("Slipper", {0, 0, -10}, "CharacterMotor: {edgeSlip: 1.7, bodySlip: 0.9}", "Player");
    motor->GetObject().SetActive(false);
    motor = slipper.Find<CharacterMotor>();
    walker = &slipper.Add<Walker>();
    motor->SetController(walker);
    for (const bool body : {false, true}) {
        const float x = body ? 10 : 0;
        // Two metres wide: the way past its end lies 1.5 m aside.
        Object& wide =
            Make("Wide", {x, 1, 3},
                 body ? "BoxCollider: {size: [2, 2, 0.4]}, RigidBody: {isKinematic: true}"
                      : "BoxCollider: {size: [2, 2, 0.4]}");
        StandAt({x, 0, 1});
        Walk(kForward * 5.0f, 2.5);
        EXPECT_EQ(Feet().z > 3.5f, !body) << (body ? "a body" : "a wall");
        wide.SetActive(false);
    }
}

}  // namespace

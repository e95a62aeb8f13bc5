/*
 * Tests the animator and the head-turning component, mostly on small skeletons whose poses can be
 * worked out by hand. A test spawns a puppet, gives orders, advances frames with `Step` or seconds
 * with `Run`, and reads the bones back through `Bone` and `X`, which need `puppet` to be set.
 * Frames last a sixtieth of a second, so 30 of them play 0.5 s of a clip at normal speed.
 */
#include "engine/animation/animator.h"

#include "engine/animation/look_at.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

namespace {

/// Each state puts Arm and Leg somewhere along x, so that a pose reads as one number.
constexpr std::string_view kPuppetGraph = R"(
type: AnimatorGraph
parameters: { Height: Float, Tired: Bool, Poke: Trigger }
layers:
  - states:
      Rest: { empty: true }
      One: { keys: { Arm: { position: { 0: [1, 0, 0] } }, Leg: { position: { 0: [1, 0, 0] } } } }
      Ramp: { ease: Linear, keys: { Arm: { position: { 0: [0, 0, 0], 2: [4, 0, 0] } } } }
      Loop: { ease: Linear, loops: true, keys: { Arm: { position: { 0: [0, 0, 0], 1: [1, 0, 0] } } } }
      Flinch: { next: Rest, keys: { Arm: { position: { 0: [0, 0, 0], 0.5: [1, 0, 0] } } } }
      Spin: { ease: Linear, keys: { Arm: { rotation: { 0: [0, 0, 0], 1: [0, 360, 0] } } } }
    transitions:
      - { to: Flinch, when: Poke }
      - { to: Loop, when: [Height > 2, not Tired] }
      - { from: Loop, to: One, when: Tired, exitTime: 2 }
  - mask: [Arm]
    weight: 0
    states:
      Still: { empty: true }
      Raise: { keys: { Arm: { position: { 0: [9, 0, 0] } }, Leg: { position: { 0: [9, 0, 0] } } } }
)";

class AnimatorTest : public GameTest {
protected:
    AnimatorTest() { WriteAsset("data/puppet.yaml", kPuppetGraph); }

    Animator& SpawnPuppet() {
        puppet = Spawn(R"(
components: { Animator: { graph: puppet } }
children: { Body: { children: { Arm: {}, Leg: { position: [-1, 0, 0] } } } })");
        return *puppet->Find<Animator>();
    }
    Animator& SpawnPerson() {
        puppet = Spawn(R"(
model: people/skeleton
components: { Animator: { graph: animators/people } })");
        return *puppet->Find<Animator>();
    }
    Object& Bone(const std::string& name) { return *puppet->FindObject("~" + name); }
    float X(const std::string& bone) { return Bone(bone).LocalPosition().x; }

    Ref<Object> puppet;
};

TEST_F(AnimatorTest, ClipsLoopOrHoldAndUnkeyedBonesGoBackToRest) {
    Animator& animator = SpawnPuppet();
    animator.Play("One");
    Step();
    EXPECT_EQ(X("Leg"), 1);

    animator.Play("Loop");
    // 135 frames are 2.25 s of a one-second loop, so the arm is a quarter along its third pass.
    Step(135);
    EXPECT_NEAR(X("Arm"), 0.25, 1e-3);
    EXPECT_NEAR(animator.NormalizedTime(), 2.25, 1e-3);
    EXPECT_EQ(X("Leg"), -1);

    animator.Play("Ramp");
    animator.SetSpeed(2);
    Step(30);
    EXPECT_NEAR(X("Arm"), 2, 1e-3);
    Step(100);
    EXPECT_EQ(X("Arm"), 4);

    animator.Play("Spin");
    // The speed of 2 outlives `Play`, so 15 frames play 0.5 s, which is half of the 360-degree
    // turn.
    Step(15);
    EXPECT_THAT(Bone("Arm").Forward(), IsNear(-kForward, 1e-3));
}

TEST_F(AnimatorTest, FadesAreInSecondsOrInFractionsOfTheCurrentState) {
    Animator& animator = SpawnPuppet();
    animator.CrossFadeSeconds("One", 0.5f);
    EXPECT_EQ(animator.CurrentState(), NameHash("One"));
    Step(15);
    EXPECT_NEAR(X("Leg"), 0, 1e-3);

    animator.Play("Ramp");
    // Here 0.5 is a share of `Ramp`, the state being left, which lasts 2 s, so the fade takes 60
    // frames. Halfway the leg is midway between its rest at -1 and the 1 of `One`.
    animator.CrossFade("One", 0.5f);
    Step(30);
    EXPECT_NEAR(X("Leg"), 0, 1e-3);
    Step(31);
    EXPECT_FALSE(animator.IsFading());
}

TEST_F(AnimatorTest, InterruptedAndRestartedFadesNeverPop) {
    Animator& animator = SpawnPuppet();
    // Ten frames end before a 30-frame fade does, so the next one starts from a mixed pose. `Ramp`
    // gets 70 frames, which carry the arm to about 2.3, from where a jump would show. The list
    // also fades `Ramp` into itself.
    for (const char* state : {"Ramp", "Ramp", "One", "Rest", "Ramp", "One"}) {
        animator.CrossFadeSeconds(state, 0.5f);
        EXPECT_EQ(animator.NormalizedTime(), 0);
        for (int frames = state == std::string("Ramp") ? 70 : 10; frames > 0; --frames) {
            const float before = X("Arm");
            Step();
            ASSERT_NEAR(X("Arm"), before, 0.15) << state;
        }
    }
}

TEST_F(AnimatorTest, LayersShowByWeightInsideTheirMask) {
    Animator& animator = SpawnPuppet();
    animator.Play("One");
    animator.Play("Raise");
    // Half weight gives 1 + 0.5 * (9 - 1) = 5. `Raise` keys the leg to 9 as well, but the mask
    // lists just the arm, so the leg stays at 1.
    for (const auto& [weight, arm] : {std::pair{0.0f, 1}, {0.5f, 5}, {1.0f, 9}}) {
        animator.SetLayerWeight(1, weight);
        Step();
        EXPECT_EQ(X("Arm"), arm);
        EXPECT_EQ(X("Leg"), 1);
    }
    animator.Play("Still");
    Step();
    EXPECT_EQ(X("Arm"), 1);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndExitTime) {
    Animator& animator = SpawnPuppet();
    // `Flinch` lasts 0.5 s and its transition names no `from`, so a second poke starts it again.
    // 20 frames later it is at 0.333 / 0.5 = 0.667; a trigger left set would have kept returning
    // it to 0.
    animator.SetTrigger("Poke");
    Step(20);
    EXPECT_EQ(animator.CurrentState(), NameHash("Flinch"));
    animator.SetTrigger("Poke");
    Step(20);
    EXPECT_NEAR(animator.NormalizedTime(), 0.667, 0.01) << "a trigger restarts, once";
    Step(20);
    EXPECT_EQ(animator.CurrentState(), NameHash("Rest"));

    animator.SetFloat("Height", 3);
    Step(60);
    EXPECT_NEAR(animator.NormalizedTime(), 1, 0.01) << "a lasting condition does not restart";
    // `Loop` has played 60 frames. With 55 more it is at 115, short of the 120 that `exitTime: 2`
    // asks of a one-second clip; 10 more pass it. `Tired` also shuts the transition back to
    // `Loop`.
    animator.SetBool("Tired", true);
    Step(55);
    EXPECT_EQ(animator.CurrentState(), NameHash("Loop"));
    Step(10);
    EXPECT_EQ(animator.CurrentState(), NameHash("One"));
}

TEST_F(AnimatorTest, UnknownNamesOnlyLog) {
    Animator& animator = SpawnPuppet();
    animator.Play("One");
    // An unknown state, a state on another layer, an unknown parameter and two uses of a missing
    // layer make the five faults.
    animator.Play("Nope");
    animator.Play("Raise", 0);
    animator.Play("One", 7);
    animator.SetFloat("Nope", 1);
    animator.SetLayerWeight(7, 1);
    EXPECT_EQ(ClaimFaults("puppet has no"), 5);
    EXPECT_EQ(animator.CurrentState(), NameHash("One"));
}

TEST_F(AnimatorTest, DisablingFreezesItAndReactivatingStartsAfresh) {
    Animator& animator = SpawnPuppet();
    animator.Play("Ramp");
    Step(30);
    animator.SetEnabled(false);
    Bone("Arm").SetLocalPosition({7, 0, 0});
    Step(30);
    EXPECT_EQ(X("Arm"), 7);
    // The clock resumes from 0.5 s, so 30 more frames reach 1 s and x = 2. Restarting would give
    // 1, and running on while disabled 3.
    animator.SetEnabled(true);
    Step(30);
    EXPECT_NEAR(X("Arm"), 2, 1e-3);

    animator.SetLayerWeight(1, 1);
    // Enabling alone resumed above, so the reset here comes from the object going inactive in
    // between.
    animator.SetEnabled(false);
    puppet->SetActive(false);
    puppet->SetActive(true);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState(), NameHash("Rest"));
    EXPECT_EQ(animator.LayerWeight(1), 0);
}

TEST_F(AnimatorTest, FarPosesAreHeldButStillRewrittenEveryFrame) {
    // From 80 units away the pose is sampled anew just 8 to 12 times in 60 frames. The arm moves
    // steadily in `Ramp`, so a new sample gives a new x and the size of the set counts them.
    Spawn("{ position: [0, 0, -80], components: { Camera: {} } }");
    Animator& animator = SpawnPuppet();
    const auto distinctPoses = [&] {
        animator.Play("Ramp");
        std::set<float> poses;
        for (int frame = 0; frame < 60; ++frame) {
            // Spoils the leg before the frame; it reads -1 again only if the held pose is written
            // out.
            Bone("Leg").SetLocalPosition({7, 0, 0});
            Step();
            EXPECT_EQ(X("Leg"), -1);
            poses.insert(X("Arm"));
        }
        EXPECT_NEAR(animator.NormalizedTime(), 0.5, 1e-3);
        return poses.size();
    };
    EXPECT_THAT(distinctPoses(), testing::AllOf(testing::Ge(8u), testing::Le(12u)));
    animator.SetAlwaysSampled(true);
    EXPECT_EQ(distinctPoses(), 60u);
}

TEST_F(AnimatorTest, ABlendLiesBetweenItsNeighbours) {
    Animator& animator = SpawnPerson();
    const auto thighAt = [&](float speed) {
        animator.SetFloat("Speed", speed);
        Step();
        return Bone("Thigh.R").LocalRotation();
    };
    animator.SetSpeed(0);
    const Quat idle = thighAt(-1);
    const Quat walk = thighAt(0.5f);
    ASSERT_GT(Angle(idle, walk), 10);
    // 0.25 lies halfway from 0 to 0.5, hence the 0.5 in `Slerp`. Below the blend's range, -1
    // counts as its lower end.
    EXPECT_LT(Angle(thighAt(0.25f), Slerp(idle, walk, 0.5f)), 0.5);
}

TEST_F(AnimatorTest, ABlendByTwoParametersGoesByTheirLength) {
    WriteAsset("data/wander.yaml", R"(
type: AnimatorGraph
clips: people/clips
parameters: { Ahead: Float, Aside: Float }
layers: [{ states: { Wander: { blendBy: [Ahead, Aside], blend: { Idle: 0, Walk: 1 } } } }])");
    puppet = Spawn("{ model: people/skeleton, components: { Animator: { graph: wander } } }");
    Animator& animator = *puppet->Find<Animator>();
    animator.SetSpeed(0);
    const auto thighAt = [&](float ahead, float aside) {
        animator.SetFloat("Ahead", ahead);
        animator.SetFloat("Aside", aside);
        Step();
        return Bone("Thigh.R").LocalRotation();
    };
    const Quat idle = thighAt(0, 0);
    const Quat half = thighAt(0.5f, 0);
    ASSERT_GT(Angle(idle, half), 5);
    // (0.3, -0.4) and (-0.5, 0) both have length 0.5, so they must give the pose of (0.5, 0).
    EXPECT_LT(Angle(thighAt(0.3f, -0.4f), half), 0.5);
    EXPECT_LT(Angle(thighAt(-0.5f, 0), half), 0.5);
}

TEST_F(AnimatorTest, APlantedFootStaysPutAtAnyWalkingSpeed) {
    Animator& animator = SpawnPerson();
    animator.Play("Walk");
    for (float speed : {1.2f, 2.0f, 3.5f}) {
        int plantedFrames = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const Vec3 before = Bone("Foot.R").Position();
            // `before` is taken ahead of this move, so a foot that just rode along would cover
            // `speed` per second. Planted means under 15% of that, such as 0.3 at speed 2, so the
            // stride has to match the object's movement.
            puppet->SetPosition(puppet->Position() + kForward * speed / 60.0f);
            Step();
            plantedFrames += Distance(Bone("Foot.R").Position(), before) * 60 < speed * 0.15f;
        }
        EXPECT_GT(plantedFrames, 30) << speed;
    }
}

TEST_F(AnimatorTest, RootMotionCarriesTheObjectAndNeverThePose) {
    Animator& animator = SpawnPerson();
    puppet->SetRotation(FromEuler({0, 90, 0}));
    // The pass without root motion goes first, as it leaves the object at the origin, from which
    // the second is measured. Turned by 90 degrees, the object travels along +x.
    for (bool apply : {false, true}) {
        animator.SetApplyRootMotion(apply);
        animator.CrossFadeSeconds("Enter Cage", 0.2f);
        Run(3.5);
        EXPECT_THAT(puppet->Position(), IsNear(Vec3(apply ? 2.2f : 0, 0, 0), 0.01));
        EXPECT_THAT(Bone("Root").LocalPosition(), IsNear(kZero, 1e-4));
    }
}

TEST_F(AnimatorTest, TheHerosGraphSettlesOnOneStateForEachWayOfMoving) {
    puppet = Spawn("{ model: hero/quilo, components: { Animator: { graph: animators/hero } } }");
    Animator& animator = *puppet->Find<Animator>();
    // Each row sets one parameter and the earlier ones stay set, so the order matters. `Fall` is
    // still 1 when `Climb` drops to 0, and a `ForwardVelocity` of -3 brings `Backpedal` back once
    // the fall ends.
    const std::tuple<const char*, float, const char*> steps[] = {
        {"Fall", 1, "Fall"},
        {"Climb", 1, "ClimbWallIdle"},
        {"ForwardVelocity", -3, "ClimbWall"},
        {"SurfaceType", 1, "ClimbTree"},
        {"StrafeVelocity", 2, "ClimbTree"},
        {"ForwardVelocity", 0, "ShimmyTree"},
        {"Climb", 0, "Fall"},
        {"Fall", 0, "Locomotion"},
        {"ForwardVelocity", -3, "Backpedal"},
        {"Fall", 1, "Fall"},
        {"Fall", 0, "Backpedal"},
        {"ForwardVelocity", 2, "Locomotion"}};
    for (const auto& [parameter, value, state] : steps) {
        animator.SetFloat(parameter, value);
        Run(1);
        EXPECT_EQ(animator.CurrentState(), NameHash(state)) << state;
        EXPECT_FALSE(animator.IsFading()) << state;
    }
}

TEST_F(AnimatorTest, AFaultyGraphIsRejectedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ states: { Dance: {} } }", "unknown clip 'Dance'"},
        {"{ everyClip: true, start: Dance }", "unknown state 'Dance'"},
        {"{ everyClip: true, mask: [Tentacle] }", "unknown bone 'Tentacle'"},
        {"{ everyClip: true, transitions: [{ to: Fly, when: Angry }] }", "parameter 'Angry'"},
        {"{ everyClip: true, transitions: [{ to: Fly, when: Speed >= 1 }] }", "not a condition"},
        {"{ states: { Fly: { sped: 2 } } }", "sped"},
        {"{ states: { A: { keys: { B: { scale: { 1: 1, 0: 2 } } } } } }", "to rise"},
    };
    for (const auto& [layer, problem] : cases) {
        Restart();
        // The layer lands on the fourth line of the file, the one the message must name.
        WriteAsset("data/faulty.yaml", fmt::format("type: AnimatorGraph\nclips: animals/bee\n"
                                                   "parameters: {{ Speed: Float }}\nlayers: [{}]",
                                                   layer));
        EXPECT_THAT([] { Assets::Load<AnimatorGraph>("faulty"); },
                    testing::ThrowsMessage<LoadError>(testing::AllOf(
                        testing::HasSubstr("faulty.yaml:4"), testing::HasSubstr(problem))));
    }
}

TEST_F(AnimatorTest, AHeadFollowsItsTargetWithinLimitsAndWithoutPilingUp) {
    Object& target = Scene::Create("Target");
    puppet = Spawn(R"(
rotation: [0, 90, 0]
components: { LookAt: { bones: [Neck, Neck/Head], maxYaw: 60 } }
children: { Neck: { children: { Head: {} } } })");
    LookAt& lookAt = *puppet->Find<LookAt>();
    lookAt.SetTarget(&target);
    const auto headYawFor = [&](float targetYaw) {
        target.SetPosition(FromEuler({0, 90 + targetYaw, 0}) * kForward * 3.0f);
        Run(2);
        return SignedAngle(kRight, Bone("Head").Forward(), kUp);
    };
    EXPECT_NEAR(headYawFor(40), 40, 0.5);
    // The two bones share the turn: the neck takes 20 of the 40 degrees and the head the rest.
    EXPECT_NEAR(SignedAngle(kRight, Bone("Neck").Forward(), kUp), 20, 0.5);
    EXPECT_NEAR(headYawFor(-90), -60, 0.5);
    EXPECT_NEAR(headYawFor(170), 0, 0.5);
    lookAt.SetWeight(0.5f);
    EXPECT_NEAR(headYawFor(40), 20, 0.5);
    // No animator rewrites these bones, so the component itself has to undo its turn. If each
    // frame built on the last, the angles above would have kept growing.
    lookAt.SetEnabled(false);
    EXPECT_NEAR(headYawFor(40), 0, 0.01);
}

}  // namespace

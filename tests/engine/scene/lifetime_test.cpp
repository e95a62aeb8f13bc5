/*
 * Checks when component hooks run and when the things an object owns come to an end: events,
 * tweens, routines, pooled rentals and whole scenes. Probe writes a line to the shared `calls` log
 * from its hooks, and the tests compare that log with an exact sequence. Make and TakeCalls empty
 * the log, so an expectation covers only what happened since the last of them. Much of the order
 * tested depends on whether a change takes effect at once or at the next Step.
 */
#include "engine/scene/pool.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

PerRun<std::vector<std::string>> calls;

class Probe : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("order", order);
        fields.Add("hideAtCreation", hideAtCreation);
    }
    int Order() const override { return order; }
    // An entry is the object's name and the event, such as "a enable" for object a.
    void Note(std::string_view what) {
        calls->push_back(fmt::format("{} {}", GetObject().Name(), what));
    }
    void Hear() { Note("heard"); }

    Routine CountFrames() {
        // A shared_ptr runs its deleter even when it holds null, so this one works as a scope
        // guard. "unwound" is logged when the routine's locals are destroyed, however it ends.
        const std::shared_ptr<void> unwinding(nullptr, [this](void*) { Note("unwound"); });
        for (;;) {
            // The count starts at 1, so the default stopAt of -1 is not met. After Stop the body
            // still runs on to the co_await, and it is not resumed from there.
            if (++frames == stopAt) counting.Stop();
            co_await NextFrame();
        }
    }
    // Waits in turn on another routine, on a tween and on a physics step. The tween has no
    // callback and serves only as a delay.
    Routine WaitInTurn() {
        co_await WaitForBothClocks();
        co_await After(1, nullptr);
        co_await NextPhysicsStep();
        Note("done");
    }
    Routine WaitForBothClocks() {
        co_await RealSeconds(1);
        Note("real");
        co_await Seconds{1};
        Note("game");
    }

    using Component::After, Component::StartRoutine, Component::StartTask;

    // Set by the test from what StartRoutine returns. The first count happens before that return,
    // so stopAt must be 2 or more for Stop to reach the running routine.
    RoutineHandle counting;
    int frames = 0;
    int stopAt = -1;
    int updates = 0;

private:
    void OnCreate() override {
        Note("create");
        // Switches the object off from inside its own creation, so that OnEnable should not
        // follow.
        if (hideAtCreation) GetObject().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { ++updates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int order = 0;
    bool hideAtCreation = false;
};

class Lifetimes : public GameTest {
protected:
    Lifetimes() { ComponentTypes::Register<Probe>(); }

    // Steps once so that the creation hooks have run, then clears the log. That drops the entries
    // of other probes too, so call it before the events under test.
    Probe& Make(std::string name) {
        Probe& probe = Scene::Create(std::move(name)).Add<Probe>();
        Step();
        calls->clear();
        return probe;
    }
    // Hands over the entries and leaves the log empty in one move.
    std::vector<std::string> TakeCalls() { return std::exchange(*calls, {}); }
};

TEST_F(Lifetimes, HooksRunPhaseByPhaseInTheirDeclaredOrder) {
    Object& root = Spawn(R"(
children:
  a: { components: { Probe: { order: 1 } } }
  b: { components: { Probe: } }
  shy: { components: { Probe: { hideAtCreation: true } } }
  off: { active: false, components: { Probe: } })");
    Step();
    // All creations come first, then all enables, then the first frames. Within a phase the lower
    // order goes first, so b and shy (0) precede a (1). The object that is off gets no hook, and
    // shy gets only its creation.
    EXPECT_THAT(TakeCalls(), ElementsAre("b create", "shy create", "a create", "b enable",
                                         "a enable", "b first", "a first"));
    root.Destroy();
    // Destroy only marks the tree; the hooks run in the next Step.
    EXPECT_THAT(*calls, IsEmpty());
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("b disable", "a disable", "a destroy", "b destroy", "shy destroy"));
}

TEST_F(Lifetimes, AComponentIsUpdatedOnceAFrameHoweverOftenItIsSwitched) {
    Probe& probe = Make("a");
    for (const bool on : {false, true, false, true}) probe.SetEnabled(on);
    Step(2);
    probe.SetEnabled(false);
    Step(2);
    probe.SetEnabled(true);
    Step();
    // One update comes from the step in Make, two from the first Step(2), none while switched off
    // and one at the end. The four switches before the first step add nothing.
    EXPECT_EQ(probe.updates, 4);
}

TEST_F(Lifetimes, WhatADestroyedObjectOwnedIsHarmless) {
    const Ref<Probe> probe = Make("a");
    Event<> event;
    event.Subscribe(probe.Get(), &Probe::Hear);
    // The callback holds a bare pointer, so it must not run once the probe is gone.
    const Tween call = probe->After(0.1f, [raw = probe.Get()] { raw->Note("late"); });
    // The owner here is the scene, which lives on; the tween has to end because its target was
    // destroyed.
    const Tween move = Tween::Move(Scene::WhileLoaded(), probe->GetObject(), kOne, 1);
    const RoutineHandle task = probe->StartTask(probe->CountFrames());

    probe->GetObject().Destroy();
    Step();
    // Make also clears the disable, destroy and unwound entries of the first probe, so anything
    // logged from here on comes from a leftover.
    Make("successor");
    event();
    Run(1);
    // Handles may outlive their work: completing or stopping what has already ended must have no
    // effect.
    call.Complete();
    task.Stop();

    EXPECT_FALSE(probe || move.IsActive() || task.IsRunning() || event.HasHandlers());
    EXPECT_THAT(*calls, IsEmpty());
}

TEST_F(Lifetimes, AnEventRunsOverASnapshot) {
    Probe &a = Make("a"), &b = Make("b"), &c = Make("c");
    auto event = std::make_unique<Event<int>>();
    // While it runs, this handler removes itself and one of b's subscriptions and adds a new one
    // for a. The call in progress still goes to b, c and b as they stood when it began.
    event->Subscribe(&a, [&](int) {
        event->UnsubscribeAll(&a);
        event->Unsubscribe(&b, &Probe::Hear);
        event->Subscribe(&a, &Probe::Hear);
    });
    event->Subscribe(&b, &Probe::Hear);
    event->Subscribe(&c, &Probe::Hear);
    event->Subscribe(&b, &Probe::Hear);
    (*event)(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("b heard", "c heard", "b heard"));

    // Destroys the event from within its own call; c, which comes later in the snapshot, is still
    // told.
    event->Subscribe(&a, [&](int) { event.reset(); });
    event->Subscribe(&c, &Probe::Hear);
    (*event)(2);
    // The first call left b, c, a: the later of b's two subscriptions was the one removed. The
    // resetting handler and another c were added after them.
    EXPECT_THAT(TakeCalls(), ElementsAre("b heard", "c heard", "a heard", "c heard"));
}

TEST_F(Lifetimes, ARoutineMayStopItself) {
    Probe& probe = Make("a");
    probe.stopAt = 3;
    probe.counting = probe.StartRoutine(probe.CountFrames());
    EXPECT_EQ(probe.frames, 1);
    Step(10);
    EXPECT_EQ(probe.frames, 3);
    EXPECT_THAT(*calls, ElementsAre("a unwound"));
}

TEST_F(Lifetimes, DeactivationUnwindsRoutinesButNotTasks) {
    Probe& probe = Make("a");
    const RoutineHandle routine = probe.StartRoutine(probe.CountFrames());
    const RoutineHandle task = probe.StartTask(probe.CountFrames());
    probe.GetObject().SetActive(false);
    // Both happen inside SetActive, without a Step, and the hook runs before the routine is
    // unwound. Only one "unwound" appears because the task goes on.
    EXPECT_THAT(*calls, ElementsAre("a disable", "a unwound"));
    probe.GetObject().SetActive(true);
    // Switching the object on again does not revive the routine.
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(task.IsRunning());
}

TEST_F(Lifetimes, ARoutineWaitsOnEitherClockAndOnOtherWork) {
    Probe& probe = Make("a");
    Time::SetScale(0);
    probe.StartRoutine(probe.WaitInTurn());
    Run(5);
    // With the scale at 0 only the real second can pass; the routine is then held at its wait for
    // a game second.
    EXPECT_THAT(TakeCalls(), ElementsAre("a real"));
    Time::SetScale(2);
    Run(0.9);
    // At scale 2, 0.9 real seconds are 1.8 game seconds: enough for the first game second, but not
    // for the further one that After waits for. The next 0.2 bring the total to 2.2.
    EXPECT_THAT(TakeCalls(), ElementsAre("a game"));
    Run(0.2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a done"));
}

TEST_F(Lifetimes, ARentalEndsWithTheReturnAndASecondReturnDoesNothing) {
    WriteAsset("templates/ball.yaml", "children: { part: { components: { Probe: } } }");
    const Template& ball = *Assets::Load<Template>("ball");
    Pool::Prewarm(ball, 1);
    // A prewarmed copy lies idle without any hook having run.
    EXPECT_THAT(*calls, IsEmpty());

    Object& object = Pool::Rent(ball, kOne, kNoRotation);
    const Rental<Probe> rental = object.FindInChildren<Probe>();
    // The tween belongs to this rental, so it must end with the return even though the same object
    // is soon in use again.
    Tween::Delay(rental, 0.5f, [] { calls->push_back("stale"); });
    Step();
    EXPECT_TRUE(Pool::Return(object));
    // Returning twice still reports true, but the pool must hold the object once, or it could be
    // rented to two users.
    EXPECT_TRUE(Pool::Return(object));
    EXPECT_EQ(Pool::IdleCount(ball), 1);

    EXPECT_EQ(&Pool::Rent(ball, kZero, kNoRotation), &object);
    Run(1);
    EXPECT_FALSE(rental);
    // The second rental only enables the part again; creation and first frame are not repeated.
    EXPECT_THAT(*calls, ElementsAre("part create", "part enable", "part first", "part disable",
                                    "part enable"));
    EXPECT_FALSE(Pool::Return(Scene::Create("stranger")));
}

TEST_F(Lifetimes, ReparentingKeepsTheWorldPoseUnderAScaledBone) {
    Object& bone = Spawn("{ position: [1, 2, 3], rotation: [0, 90, 0], scale: [2, 3, 4] }");
    Object& item = Spawn("{ position: [5, 0, 0], scale: 0.5 }");
    item.SetParent(&bone);
    // The world pose is unchanged by the new parent, despite the bone's turn and uneven scale.
    // Afterwards the item follows the bone up by one.
    EXPECT_THAT(item.Position(), IsNear(Vec3(5, 0, 0), 1e-4f));
    EXPECT_THAT(item.Forward(), IsNear(kForward, 1e-4f));
    EXPECT_THAT(item.WorldScale(), IsNear(Vec3(0.5f), 1e-4f));
    bone.SetPosition({1, 3, 3});
    EXPECT_THAT(item.Position(), IsNear(Vec3(5, 1, 0), 1e-4f));
}

TEST_F(Lifetimes, ABackgroundLoadWaitsForLeaveAndSparesKeptRoots) {
    WriteAsset("scenes/Next.yaml", "objects: { new: { components: { Probe: } } }");
    Make("old");
    const Ref<Object> kept = Make("kept").GetObject();
    kept->KeepAcrossScenes();
    // False holds the loaded scene back until AllowActivation, so a second of running leaves the
    // old scene untouched.
    Scene::LoadInBackground("Next", false);
    Run(1);
    EXPECT_TRUE(Scene::IsNextSceneReady());
    EXPECT_THAT(*calls, IsEmpty());

    Scene::AllowActivation();
    Step();
    // The old scene is taken down before the new one is created, and the kept object gets no hook
    // at all.
    EXPECT_THAT(*calls, ElementsAre("old disable", "old destroy", "new create", "new enable"));
    EXPECT_TRUE(kept && kept->IsActive());
}

TEST_F(Lifetimes, SuspendedClocksGoOnWithoutAJump) {
    Scope advert;
    Time::Suspend(advert);
    Run(10);
    advert.End();
    Run(1);
    // The ten suspended seconds count for nothing on either clock, so both read 1 and not 11.
    EXPECT_NEAR(Time::Now(Clock::Game), 1, 1e-6);
    EXPECT_NEAR(Time::Now(Clock::Real), 1, 1e-6);
}

}  // namespace

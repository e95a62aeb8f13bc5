/*
 * Exercises the layered state machine, the single-slot machine and the state pool with a state
 * that logs its own calls. A Probe writes its name and the call to the fixture's log and then runs
 * an optional hook, through which a test can change states from inside a callback. Heard returns
 * the log and empties it, so an expectation covers what happened since the previous one. The order
 * of the entries is what counts.
 */
#include <set>

#include "game/npc/layered_fsm.h"
#include "game/npc/npc_state_machine.h"
#include "game/npc/npc_state_pool.h"
#include "support/game_test.h"

namespace {

using enum StateLayer;
using testing::ElementsAre;

class Probe final : public INPCState {
public:
    using INPCState::After;
    using INPCState::Leave;

    Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Note(std::string_view what) { log.push_back(name + " " + std::string(what)); }

    std::function<void(Probe&)> onEnter, onUpdate, onExit;

private:
    void OnEnter() override { Do("enter", onEnter); }
    void OnUpdate() override { Do("update", onUpdate); }
    void OnExit() override { Do("exit", onExit); }
    // Notes the call before running the hook, so that whatever the hook sets off is logged after
    // it.
    void Do(std::string_view what, const std::function<void(Probe&)>& hook) {
        Note(what);
        if (hook) hook(*this);
    }

    std::vector<std::string>& log;
    std::string name;
};

class StateMachines : public GameTest {
protected:
    std::shared_ptr<Probe> Rent(std::string name) { return pool.Rent(log, std::move(name)); }
    std::vector<std::string> Heard() { return std::exchange(log, {}); }

    // Declared first and so destroyed last, because the probes held by the pool and the machine
    // keep a reference to it.
    std::vector<std::string> log;
    NPCStatePool<Probe> pool;
    LayeredFSM fsm;
};

TEST_F(StateMachines, OnlyTheTopLayerRunsAndThoseBelowStayEntered) {
    fsm.Update();
    EXPECT_EQ(fsm.ActiveState(), nullptr);

    // The higher layer is filled first. The walk still enters beneath it but gets no update until
    // the pain has left, and it is not entered a second time then.
    fsm.ChangeState(Rent("pain"), Reactive);
    fsm.ChangeState(Rent("walk"), Activity);
    fsm.Update();
    fsm.ExitLayer(Reactive);
    fsm.Update();
    EXPECT_THAT(Heard(),
                ElementsAre("pain enter", "walk enter", "pain update", "pain exit", "walk update"));
}

TEST_F(StateMachines, ExitAllGoesDownAndAlsoEndsWhatAnExitStarts) {
    auto knockout = Rent("knockout");
    // Starts one state in the layer being left and one in the layer below while ExitAll is under
    // way. Both have to be ended too, from the top down, before the walk.
    knockout->onExit = [&](Probe&) {
        fsm.ChangeState(Rent("again"), Interrupt);
        fsm.ChangeState(Rent("stand"), Reactive);
    };
    fsm.ChangeState(Rent("walk"), Activity);
    fsm.ChangeState(std::move(knockout), Interrupt);
    Heard();

    fsm.ExitAll();
    EXPECT_THAT(Heard(), ElementsAre("knockout exit", "again enter", "stand enter", "again exit",
                                     "stand exit", "walk exit"));
    EXPECT_EQ(fsm.ActiveState(), nullptr);
}

TEST_F(StateMachines, AStateThatEndsItselfIsNotReusedUntilItsCallReturns) {
    // The first change already lets go of the running state. If the pool took it for free, a later
    // Rent could rebuild it under another name, and the note at the end would no longer read
    // "first is whole".
    const auto replaceTwice = [&](Probe& self) {
        fsm.ChangeState(Rent("second"), Activity);
        fsm.ChangeState(Rent("third"), Activity);
        self.Leave();
        self.Note("is whole");
    };
    const std::function<void(Probe&)> ways[] = {
        [&](Probe& state) { state.onEnter = replaceTwice; },
        [&](Probe& state) { state.onUpdate = replaceTwice; },
        [&](Probe& state) {
            // A delay of 0 still waits for the clock, which is why the loop below also takes a
            // step.
            state.onEnter = [&](Probe& self) { self.After(0, [&] { replaceTwice(self); }); };
        }};
    for (const auto& arrange : ways) {
        auto first = Rent("first");
        arrange(*first);
        // Moved in, so that the test holds no reference of its own that would keep the state from
        // being reused.
        fsm.ChangeState(std::move(first), Activity);
        fsm.Update();
        Step();
        EXPECT_THAT(Heard(), testing::Contains("first is whole"));
        fsm.ExitAll();
        EXPECT_THAT(Heard(), ElementsAre("third exit"));
    }
}

TEST_F(StateMachines, ADelayedCallBelongsToOneEntry) {
    const auto state = Rent("wait");
    state->onEnter = [](Probe& self) { self.After(1, [&] { self.Note("rings"); }); };
    fsm.ChangeState(state, Activity);
    // The first call would be due at 1 second, but the state is entered again at 0.6, so nothing
    // rings by 1.2. The second entry's call is due at 1.6 and has rung by 1.8.
    Run(0.6);
    fsm.ChangeState(state, Activity);
    Run(0.6);
    EXPECT_THAT(Heard(), ElementsAre("wait enter", "wait exit", "wait enter"));
    Run(0.6);
    EXPECT_THAT(Heard(), ElementsAre("wait rings"));
}

TEST_F(StateMachines, APoolReusesWhatWasLetGoAndNeverWhatIsHeld) {
    // The rented pointer dies at the end of this line, which frees the state. The raw address is
    // kept for comparison and not followed.
    const Probe* letGo = Rent("gone").get();
    std::set<std::shared_ptr<Probe>> held = {Rent("held")};
    EXPECT_EQ(held.begin()->get(), letGo);
    for (int i = 1; i < 12; ++i) held.insert(Rent("held"));
    // A set drops duplicates, so a size of 12 means that no held state was given out twice.
    EXPECT_EQ(held.size(), 12u);
}

TEST_F(StateMachines, TheSingleSlotIgnoresAChangeToTheSameType) {
    NPCStateMachine machine;
    machine.OnStateChanged.Subscribe(Scene::WhileLoaded(), [&] { log.push_back("changed"); });
    machine.ChangeState(nullptr);
    machine.ChangeState(Rent("awake"));
    // A different object but the same type, so it is neither entered nor announced. Setting null
    // on the empty machine above is just as silent.
    machine.ChangeState(Rent("twin"));
    machine.Update();
    machine.ChangeState(nullptr);
    EXPECT_THAT(Heard(),
                ElementsAre("awake enter", "changed", "awake update", "awake exit", "changed"));
}

}  // namespace

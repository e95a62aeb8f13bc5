/*
 * Plays the guard and the officer against the hero in the otherwise empty park. The fixture places
 * the hero on the avenue, finds the guard and counts the blows the hero takes. The tests then
 * start a pursuit through knockouts or directly through LawEnforcementManager, and read the
 * outcome from the guard's state layers: pursuit on the Reactive layer, patrol and breaks on the
 * Activity layer.
 */
#include "engine/physics/ragdoll.h"
#include "game/core/quest_events.h"
#include "game/npc/npc_point_manager.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/people/police/security_states.h"
#include "game/people/police/swat_brain.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/people/visitors/visitor_spawner.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

constexpr Vec3 kAvenue{8, 0, -31};

class Police : public GameTest {
protected:
    // The hero member is built before this body runs, but the guard can be looked up only once the
    // park has been launched.
    Police() {
        LaunchIntoTheEmptyOpenPark();
        hero.PlaceAt(kAvenue);
        hero.Knockout().SetSafeRoom(false);
        guard = Get<SecurityBrain>();
        hero.Knockout().OnTakeHit.Subscribe(guard, [this] { ++hits; });
    }

    template <class State>
    State* Doing(StateLayer layer = StateLayer::Reactive) const {
        return guard->Fsm().GetState<State>(layer);
    }
    // Chasing and fighting are separate states, so a test that looked at one alone would take the
    // change between them for the end of the pursuit.
    bool Pursues() const { return Doing<SecurityChaseState>() || Doing<SecurityCombatState>(); }
    static LawEnforcementManager& Law() { return LawEnforcementManager::Ins(); }
    /// Knocks somebody off their feet without knocking them out.
    static void Trip(const NPCBrain& brain) {
        brain.Body().PuppetMaster().Muscles()[0]->Hit(1000, kRight, brain.Position());
    }

    Hero hero{*this};
    Ref<SecurityBrain> guard;
    int hits = 0;
};

TEST_F(Police, TwoVisitorsDownBringTheGuardWhoseFourthPunchEndsIt) {
    Run(15);
    VisitorSpawner::Ins().SpawnVisitor()->OnHit();
    EXPECT_FALSE(Pursues());
    Run(1);
    VisitorSpawner::Ins().SpawnVisitor()->OnHit();
    EXPECT_TRUE(Pursues());

    // The wait stops at the fourth hit, so the next checks see the guard just after that blow: no
    // pursuit left, patrol already running.
    ASSERT_TRUE(RunUntil([&] { return hits == 4; }, 30));
    EXPECT_FALSE(Pursues());
    EXPECT_TRUE(Doing<SecurityPatrolState>(StateLayer::Activity));
}

TEST_F(Police, FellingTheGuardBringsOneOfficerAndTheGuardComesBackForMore) {
    std::vector<QuestConditionType> signals;
    QuestEvents::OnStepByTypeCompleted.Subscribe(
        guard, [&](QuestConditionType flag, std::string_view) { signals.push_back(flag); });
    // Whatever the guard was doing is ended first, so that he does not walk out of reach while the
    // hero is set 1.4 in front of him.
    guard->Fsm().ExitAll();
    Run(0.5);
    hero.PlaceAt(guard->Position() + guard->Forward() * 1.4f);
    hero.Face(guard->Position() + kUp);
    TapKey(Key::F);
    ASSERT_TRUE(guard->IsKnockedOut());
    // ElementsAre also fixes the order and allows no further signal: the general one comes first,
    // then the one for the guard.
    EXPECT_THAT(signals, testing::ElementsAre(QuestConditionType::HitSomeone,
                                              QuestConditionType::HitSecurity));
    EXPECT_TRUE(Law().IsSWATActive());
    // With an officer already out, a second request is refused.
    EXPECT_FALSE(Law().TrySpawnSWAT());

    hero.Knockout().SetSafeRoom(true);
    EXPECT_TRUE(RunUntil([&] { return Pursues(); }, 10));
    EXPECT_TRUE(guard->Body().PuppetMaster().IsNormal());
}

TEST_F(Police, AnOfficerTrippedOnHisWayBackStillLeavesAndCanBeCalledAgain) {
    // The second round shows that the first one really freed the place: TrySpawnSWAT would fail
    // again if the tripped officer still counted as active.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Law().TrySpawnSWAT());
        Run(2);
        const SWATBrain& officer = Get<SWATBrain>();
        EXPECT_LT(Distance(officer.Position(), hero.Position()), 8);
        Law().ReturnPatrolLawEnforcement();
        Run(0.5);
        Trip(officer);
        ASSERT_TRUE(RunUntil([] { return !Law().IsSWATActive(); }, 15));
    }
}

TEST_F(Police, TheGuardReachesHisDonutAndHisRadioEvenIfHeFallsOnTheWay) {
    for (const auto& [go, key] : {std::pair{&SecurityBrain::GoRadio, "RadioPosition"},
                                  {&SecurityBrain::GoEatDonut, "DonutShelf"}}) {
        (guard->*go)();
        Run(1);
        Trip(*guard);
        ASSERT_TRUE(RunUntil(
            [&] { return Doing<SecurityBreakState>(StateLayer::Activity)->HasArrived(); }, 30))
            << key;
        Run(1);
        const Object& point = *NPCPointManager::Ins().Get(key);
        EXPECT_LT(Distance(guard->Position(), point.Position()), 0.6f) << key;
        EXPECT_LT(Angle(guard->Rotation(), point.Rotation()), 5) << key;
    }
}

TEST_F(Police, TheGuardGoesAboutHisDayClearOfTheFountainWhereThePlazasMissionSendsHim) {
    // A player who hits people there, as that mission asks, should not fell the guard passing by.
    const Vec3 fountain = Scene::FindObject("QuestPlaces/Plaza")->Position();
    int samples = 0;
    int nearby = 0;
    // Takes 600 samples half a second apart, five minutes in all. Fewer than 30 of them, under 15
    // seconds, may be within 8 of the fountain.
    for (; samples < 600; ++samples) {
        Run(0.5);
        nearby += Distance(Flat(guard->Position()), Flat(fountain)) < 8;
    }
    EXPECT_LT(nearby, samples / 20) << nearby;
}

TEST_F(Police, ThePursuitEndsAfterItsTimeInCombatHoweverOftenItIsRenewed) {
    Assets::Load<SecurityBrainConfig>("police/guard")->engageDuration = 2;
    Law().SetPoliceCombatState();
    ASSERT_TRUE(RunUntil([&] { return Doing<SecurityCombatState>() != nullptr; }, 10));
    // The renewal comes 1.5 seconds into a fight of 2. If it restarted the clock, the fight would
    // last until 3.5; the check at 2.7 finds it over.
    Run(1.5);
    Law().SetPoliceCombatState();
    Run(1.2);
    EXPECT_FALSE(Pursues());
    EXPECT_EQ(guard->PlayerTarget(), nullptr);
}

TEST_F(Police, NobodyPunchesAHeroInThePond) {
    hero.PlaceAt({27, 0.1f, -14});
    Run(0.2);
    EXPECT_TRUE(hero.Knockout().IsUnreachable());
    Law().SetPoliceCombatState();
    Run(10);
    EXPECT_EQ(hits, 0);
    // Back on dry ground he can be attacked again, so the quiet ten seconds were due to the pond
    // and not to a lasting change in the hero.
    hero.PlaceAt(kAvenue);
    Run(0.2);
    EXPECT_TRUE(hero.Knockout().CanAttack());
}

}  // namespace

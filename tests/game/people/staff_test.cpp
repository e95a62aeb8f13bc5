/*
 * Follows the staff through their work, knockouts and departures, mostly by way of one farmer, and
 * checks when their troubles bring the guard. The fixture launches the empty park and finds her;
 * tests start an activity from her config or strike her, then step the game and watch her states,
 * docking and position. Many waits come in pairs, one ending just before a deadline and one just
 * after, so changing a duration in the game means changing both. Tests that need a certain outcome
 * set the loaded config's chance to 0 or 1 first.
 */
#include <map>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/pool.h"
#include "game/npc/npc_point_manager.h"
#include "game/npc/reaction_states.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/people/police/security_states.h"
#include "game/people/staff/activity_schedule.h"
#include "game/people/staff/farm_reaction_states.h"
#include "game/people/staff/farmer_mary_brain.h"
#include "game/people/staff/mechanic_brain.h"
#include "game/people/staff/owner_farmer_brain.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/people/visitors/visitor_spawner.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

// With weights 1, 1, 2 the average is 4/3, so twice the share is 1.5, 1.5 and 3, dealt as 2, 2 and
// 3 copies. With 1 and 0.01 it is about 3.96 and 0.04, giving 4 and, by the minimum, 1. Weights
// that are all zero have no average to divide by and give one copy each.
TEST(ActivitySchedule, DealsEachEntryByItsWeightAndAtLeastOnce) {
    struct Case {
        std::vector<float> weights;
        std::vector<int> copies;
    };
    // Twice the average share, rounded with halves to the even number.
    for (const Case& each : {Case{{1, 1, 2}, {2, 2, 3}}, Case{{5}, {2}}, Case{{0, 0}, {1, 1}},
                             Case{{1, 0.01f}, {4, 1}}}) {
        std::vector<ActivityEntry> activities(each.weights.size());
        for (size_t i = 0; i < activities.size(); ++i) activities[i].weight = each.weights[i];
        ActivitySchedule schedule;
        schedule.Build(activities);
        // Two whole rounds, across the shuffle between them.
        std::map<int, int> dealt;
        int total = 0;
        for (const int copies : each.copies) total += copies;
        // For copies 2, 2, 3 this draws 14 times and expects 4, 4 and 6. Only the totals over
        // whole rounds are fixed; the order within a round is left open.
        for (int draw = 0; draw < 2 * total; ++draw) ++dealt[schedule.Next()];
        for (size_t i = 0; i < each.copies.size(); ++i) {
            EXPECT_EQ(dealt[static_cast<int>(i)], 2 * each.copies[i]) << "entry " << i;
        }
    }
}

class Staff : public GameTest {
protected:
    Staff() {
        LaunchIntoTheEmptyOpenPark();
        mary = Get<FarmerMaryBrain>();
    }

    static bool Pursues(const SecurityBrain& guard) {
        return guard.Fsm().GetState<SecurityChaseState>(StateLayer::Reactive) ||
               guard.Fsm().GetState<SecurityCombatState>(StateLayer::Reactive);
    }

    // The name must be in her config, since the search result is dereferenced unchecked. The
    // reference points into the loaded config, so its activity list must not be resized while a
    // test holds it.
    static const ActivityEntry& MaryPlays(std::string_view name) {
        const std::vector<ActivityEntry>& activities =
            Assets::Load<NPCBrainConfig>("staff/mary")->activities;
        return *std::ranges::find(activities, name, &ActivityEntry::animStateName);
    }
    static const Object& DartLane() { return *NPCPointManager::Ins().Get("MaryDartsLane"); }
    /// Starts her darts; false unless she is soon docked on the very spot of her lane.
    bool DockMaryAtHerDartLane() {
        mary->StartActivity(MaryPlays("PlayDarts"));
        return RunUntil(
            [&] {
                // Being docked is not enough: she must also be within 0.01 of the lane.
                return mary->Body().IsDocked() &&
                       Distance(mary->Position(), DartLane().Position()) < 0.01f;
            },
            60);
    }

    Ref<FarmerMaryBrain> mary;
};

// The visitor's knockout alone would not start a pursuit; it does so here because a staff knockout
// came just before. The two staff knockouts together are not enough.
TEST_F(Staff, TwoStaffKnockoutsNeverCallTheGuardButAStaffAndAVisitorKnockoutDo) {
    const SecurityBrain& guard = Get<SecurityBrain>();
    Run(16);
    mary->OnHit();
    Get<MechanicBrain>().OnHit();
    ASSERT_TRUE(mary->IsKnockedOut());
    EXPECT_FALSE(Pursues(guard));
    Run(1);
    VisitorSpawner::Ins().SpawnVisitor()->OnHit();
    EXPECT_TRUE(Pursues(guard));
}

TEST_F(Staff, AHoldStartsTheKnockoutsCountAgainAndTheGuardIsHeldDownTheSame) {
    SecurityBrain& guard = Get<SecurityBrain>();
    // The list type is spelled out because the two pointers have different classes and would not
    // deduce to a common one.
    for (NPCBrain* person : std::initializer_list<NPCBrain*>{mary.Get(), &guard}) {
        person->OnHit();
        ASSERT_TRUE(person->IsKnockedOut());
        // Held from half way through the reel: it neither goes limp nor wakes while held.
        Run(0.5);
        person->Body().OnPlayerInteractionStart();
        Run(8);
        EXPECT_TRUE(person->Body().PuppetMaster().IsAlive());
        person->Body().OnPlayerInteractionEnd();
        // The reel lasts one second. Half of it had passed before the hold, yet she is still up
        // 0.9 seconds after the release and limp at 1.1, so the count began anew.
        Run(0.9);
        EXPECT_TRUE(person->Body().PuppetMaster().IsAlive());
        Run(0.2);
        EXPECT_FALSE(person->Body().PuppetMaster().IsAlive());
        // Held again while limp, then the whole five seconds from the release.
        Run(3);
        person->Body().OnPlayerInteractionStart();
        Run(4);
        person->Body().OnPlayerInteractionEnd();
        // Three limp seconds went by before this hold. Had they counted, the person would wake two
        // seconds after the release; instead the knockout lasts past 4.9 and ends by 5.1.
        Run(4.9);
        EXPECT_TRUE(person->IsKnockedOut());
        EXPECT_TRUE(RunUntil([&] { return !person->IsKnockedOut(); }, 0.2));
    }
}

TEST_F(Staff, OneWhoHasHadEnoughRunsOffAndComesBackAtHerPostAfterHerOwnDelay) {
    NPCBrainConfig& config = *Assets::Load<NPCBrainConfig>("staff/mary");
    // A chance of 1 makes the departure certain, and the short delay keeps the wait for her return
    // small.
    config.despawnChance = 1;
    config.despawnRespawnDelay = 3;
    const Object& post = Get("Staff/Arrival/0");

    mary->OnHit();
    ASSERT_TRUE(mary->IsKnockedOut());
    // One second to go limp, then the knockout and the stand-up.
    Run(5.9);
    EXPECT_TRUE(mary->IsKnockedOut());
    ASSERT_TRUE(
        RunUntil([&] { return mary->Fsm().GetState<FarmStandupState>(StateLayer::Reactive); }, 1));
    // Standing up takes about two seconds: it is still going on at 1.9 and must have given way to
    // the next state within another half second.
    Run(1.9);
    EXPECT_TRUE(mary->Fsm().GetState<FarmStandupState>(StateLayer::Reactive));
    ASSERT_TRUE(RunUntil(
        [&] { return mary->Fsm().GetState<OwnerPostFightState>(StateLayer::Reactive); }, 0.5));
    ASSERT_TRUE(RunUntil(
        [&] { return mary->Fsm().GetState<OwnerDespawnRunState>(StateLayer::Reactive); }, 6.5));
    // Tripped on the way, she gets up and runs on.
    Run(1);
    mary->Body().PuppetMaster().Muscles()[0]->Hit(1000, kRight, mary->Position());
    ASSERT_TRUE(RunUntil([&] { return !mary->IsActiveAndEnabled(); }, 60));

    // The delay of 3 is bracketed: still away at 2.8, back by 3.3.
    Run(2.8);
    EXPECT_FALSE(mary->IsActiveAndEnabled());
    ASSERT_TRUE(RunUntil([&] { return mary->IsActiveAndEnabled(); }, 0.5));
    EXPECT_THAT(mary->Position(), IsNear(post.Position(), 0.3f));
    EXPECT_FALSE(mary->IsKnockedOut());
    EXPECT_TRUE(mary->Body().PuppetMaster().IsNormal());

    // Every later leave, such as after pain, waits that long too.
    mary->RequestDespawn();
    // This request switches her off at once, without the run to an exit.
    EXPECT_FALSE(mary->IsActiveAndEnabled());
    EXPECT_TRUE(RunUntil([&] { return mary->IsActiveAndEnabled(); }, 3.5));
}

TEST_F(Staff, AnUntouchedDartGoesBackSixSecondsAfterItsThrowButOneThatThePlayerTookStays) {
    Hero hero{*this};
    const ActivityEntry& darts = MaryPlays("PlayDarts");
    const Object& hand = *mary->GetObject().FindObject("~DartHold");
    for (const bool taken : {false, true}) {
        // The second round needs her free of the dock from the first, or the new activity would
        // begin where the old one stood.
        ASSERT_TRUE(RunUntil([&] { return !mary->Body().IsDocked(); }, 10));
        mary->StartActivity(darts);
        ASSERT_TRUE(RunUntil([&] { return !hand.Children().empty(); }, 60));
        const Ref<ItemBase> dart = hand.Children()[0]->Find<ItemBase>();
        ASSERT_TRUE(dart);
        // The clock for the following waits starts when the dart leaves her hand, not when it
        // appears there.
        ASSERT_TRUE(RunUntil([&] { return !dart->GetObject().IsUnder(hand); }, 1));
        // The dart cannot be taken at 2.9 seconds and can at 3.1, which leaves the player about
        // three seconds before it goes back.
        Run(2.9);
        EXPECT_FALSE(dart->CanInteract());
        Run(0.2);
        ASSERT_TRUE(dart->CanInteract());
        if (taken) {
            hero.PlaceAt(Flat(dart->Position()) + kRight * 1.2f);
            ASSERT_TRUE(hero.PickUp(*dart));
        }
        Run(2.6);
        EXPECT_TRUE(Pool::IsRented(dart->GetObject()));
        Run(0.4);
        // An untouched dart has been returned to the pool by now, while the one in the hero's hand
        // must still be rented; otherwise the pool could hand out an object he is holding.
        EXPECT_EQ(Pool::IsRented(dart->GetObject()), taken);
    }
}

TEST_F(Staff, OneFelledAtHerPlaceOfWorkFallsThereAndLaterWalksOnFromTheMesh) {
    // Without this she might leave the park after the knockout instead of walking on.
    Assets::Load<NPCBrainConfig>("staff/mary")->despawnChance = 0;
    ASSERT_TRUE(DockMaryAtHerDartLane());
    mary->OnHit();
    EXPECT_FALSE(mary->Body().IsDocked());
    // The hit undocks her at once. A few steps later she must still be at the lane, not moved to
    // the nearest part of the mesh.
    Step(3);
    EXPECT_THAT(mary->Position(), IsNear(DartLane().Position(), 0.1f));
    ASSERT_TRUE(RunUntil([&] { return mary->IsWalking(); }, 20));
    const Vec3 from = mary->Position();
    Run(3);
    EXPECT_GT(Distance(mary->Position(), from), 1);
}

TEST_F(Staff, PainAsSheSlidesBackToTheMeshOnlyPutsTheSlideOff) {
    Assets::Load<NPCBrainConfig>("staff/mary")->upperBodyBraveChance = 1;
    mary->StartActivity(MaryPlays("PlayDarts"));
    ASSERT_TRUE(
        RunUntil([&] { return mary->Body().IsDocked() && !mary->Fsm().ActiveState(); }, 60));
    Step(3);
    mary->Transition<NPCUpperBodyPainState>(StateLayer::Reactive);
    ASSERT_TRUE(RunUntil([&] { return !mary->Fsm().ActiveState(); }, 10));
    // When the pain ends, the slide is taken up again and finishes at the return position, and the
    // next state follows almost at once. Were it dropped, she would stay docked with nothing to
    // do.
    EXPECT_TRUE(RunUntil([&] { return !mary->Body().IsDocked(); }, 1));
    EXPECT_THAT(mary->Position(), IsNear(mary->Body().DockReturnPos(), 0.05f));
    EXPECT_TRUE(RunUntil([&] { return mary->Fsm().ActiveState(); }, 0.1));
}

TEST_F(Staff, TheOwnerTellsWhoFelledHimAndOnlyWhatThePlayerDidIsHeldAgainstHim) {
    const SecurityBrain& guard = Get<SecurityBrain>();
    const Ref<OwnerFarmerBrain> owner = Get<OwnerFarmerBrain>();
    std::vector<bool> byPlayer;
    OwnerFarmerBrain::OnOwnerKnockedOut.Subscribe(owner,
                                                  [&](bool each) { byPlayer.push_back(each); });
    Run(16);
    owner->OnKnockoutByAnimal();
    owner->OnKnockoutByAnimal();
    owner->OnHit();
    // The second animal and the player's hit find him already down and are not reported, so one
    // entry stands for all three.
    EXPECT_THAT(byPlayer, testing::ElementsAre(false));
    // This is the first knockout that counts against the player, so it does not bring the guard.
    // The owner's next one, after he wakes, is the second and does.
    VisitorSpawner::Ins().SpawnVisitor()->OnHit();
    EXPECT_FALSE(Pursues(guard));

    ASSERT_TRUE(RunUntil([&] { return !owner->IsKnockedOut(); }, 7));
    owner->OnHit();
    EXPECT_THAT(byPlayer, testing::ElementsAre(false, true));
    EXPECT_TRUE(Pursues(guard));
}

TEST_F(Staff, OneSoiledAtHerPlaceOfWorkRunsOffFromTheMesh) {
    ASSERT_TRUE(DockMaryAtHerDartLane());
    mary->Transition<PoopDirtyState>(StateLayer::Reactive);
    // She has to leave the dock before she can run, so the undocking is awaited apart from her
    // disappearance.
    EXPECT_TRUE(RunUntil([&] { return !mary->Body().IsDocked(); }, 10));
    EXPECT_TRUE(RunUntil([&] { return !mary->IsActiveAndEnabled(); }, 60));
}

}  // namespace

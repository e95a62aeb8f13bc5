/*
 * Fires, throws and sprays the weapons in the real park and checks whom they hit, what the quests
 * hear and whether shots go back to their pools. The Weapons fixture launches a quest, stops the
 * flow of visitors, puts the hero on a clear stretch and records quest events in `signals` and
 * `shocks`. A test takes a weapon, stands somebody at a known place, fires and runs time. Placing
 * a person empties `signals`, so it has to come before the shot whose events are to be read.
 * GrenadeQuest starts at another quest, and Taser adds a weapon in hand and a visitor ahead.
 */
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "game/animals/farm/animal_ragdoll.h"
#include "game/animals/farm/chicken_brain.h"
#include "game/animals/farm/cow_brain.h"
#include "game/animals/farm/dog_brain.h"
#include "game/animals/farm/pig_brain.h"
#include "game/animals/farm/sheep_brain.h"
#include "game/core/quest_events.h"
#include "game/core/ui_manager.h"
#include "game/items/weapons/explosives.h"
#include "game/items/weapons/gun_table.h"
#include "game/items/weapons/projectiles.h"
#include "game/npc/electric_effect.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/people/police/security_brain.h"
#include "game/people/police/swat_brain.h"
#include "game/people/visitors/character_interaction_ik.h"
#include "game/people/visitors/visitor_reaction_states.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/screens/toilet_action.h"
#include "game/screens/ui_game_play.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

using enum QuestConditionType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// On the path to the farm, with ten clear metres to the north.
constexpr Vec3 kStand{8.5f, 0, -7};
// An offset from somebody's feet to the chest, to be added to a position, and not a place in the
// park.
constexpr Vec3 kChest{0, 1.2f, 0};

/// The open park without its crowd.
class Weapons : public GameTest {
protected:
    // The order matters: automatic spawning stops before the path is cleared, so nobody new walks
    // in, and the subscriptions come last, so events from launching are not recorded.
    explicit Weapons(int quest = kOpenParkQuest) {
        LaunchAtQuest(quest);
        VisitorSpawner::Ins().SetAutoSpawn(false);
        ClearThePath();
        // No gun fires within its own interval of the game's start.
        Run(0.6);
        QuestEvents::OnStepByTypeCompleted.Subscribe(
            hero.Interaction(), [this](QuestConditionType type, std::string_view id) {
                signals.emplace_back(type, id);
            });
        // Shocks go to a list of their own and the other events of this kind are dropped, so tests
        // can compare `signals` as an exact list.
        QuestEvents::OnStepByType2Completed.Subscribe(
            hero.Interaction(), [this](QuestConditionType2 type, std::string_view id) {
                if (type == QuestConditionType2::ElectricShockVisitor) shocks.emplace_back(id);
            });
    }

    // Also called between the cases of a loop. It removes the visitors and puts the hero back, but
    // leaves the weapon in his hand, which Take replaces.
    void ClearThePath() {
        VisitorSpawner::Ins().DespawnAll();
        hero.PlaceAt(kStand);
        // Keeps the police off him.
        hero.Knockout().SetSafeRoom(true);
    }
    ItemBase& Take(std::string_view weapon) {
        // The old weapon may or may not have come from a pool, hence the call that handles both.
        // The two steps let the hand come free before the next one is put in it.
        if (hero.HeldItem()) Pool::ReturnOrDestroy(hero.HeldItem()->GetObject());
        Step(2);
        return hero.Hold(fmt::format("items/{}", weapon));
    }
    /// Has somebody wait there, facing south.
    void Stand(NPCBrain& person, Vec3 at) {
        // The states and the movement end before the teleport, so that nothing the person was
        // doing walks them away from the new place.
        person.Fsm().ExitAll();
        person.Body().StopMovement();
        person.Body().PuppetMaster().Teleport(at, AngleAxis(180, kUp));
        Step(2);
        // From here on only what happens after the placing is recorded. Placing somebody between a
        // shot and its check would lose the shot's events.
        signals.clear();
    }
    VisitorBrain& VisitorAt(Vec3 at) {
        VisitorBrain& visitor = *VisitorSpawner::Ins().SpawnVisitor();
        Step(2);
        Stand(visitor, at);
        return visitor;
    }
    VisitorBrain& VisitorAhead(float distance) { return VisitorAt(kStand + kForward * distance); }
    // Returns right after the key is tapped, so the caller has to let time run before looking for
    // a hit.
    void FireAt(Vec3 point) {
        hero.AimAt(point);
        TapKey(Key::F);
    }

    // Copies made minus copies idle gives the number lent out; zero means that all have come back.
    static int Out(std::string_view path) {
        const Template& source = *Assets::Load<Template>(path);
        return Pool::CopyCount(source) - Pool::IdleCount(source);
    }
    // Rents instead of spawning, so what it puts out is counted by Out under the same path.
    static Object& Put(std::string_view path, Vec3 at) {
        return Pool::Rent(*Assets::Load<Template>(path), at, kNoRotation);
    }
    // Wider than being knocked out: a nail brings a visitor down, and this turns true, while
    // IsKnockedOut stays false.
    static bool IsDown(const NPCBrain& person) { return !person.Body().PuppetMaster().IsNormal(); }
    static bool IsBurning(const NPCBrain& person) {
        return person.Fsm().GetState<VisitorOnFireState>(StateLayer::Interrupt) != nullptr;
    }

    Hero hero{*this};
    std::vector<std::pair<QuestConditionType, std::string>> signals;
    std::vector<std::string> shocks;
};

TEST_F(Weapons, EveryGunFellsTheVisitorInTheMiddleOfTheScreenAndSaysWhichItWas) {
    const struct {
        const char *gun, *shot, *id;
        float distance;
        bool knocksOut = true;
    } cases[] = {{"gun", "shots/bullet", "Gun", 9},
                 {"gun", "shots/bullet", "Gun", 0.85f},
                 {"balloon_gun", "shots/pellet", "BalloonGun", 6},
                 {"bubble_gun", "shots/bubble", "BubbleGun", 4},
                 {"nail_gun", "shots/nail", "NailGun", 6, false},
                 {"nail_gun", "shots/nail", "NailGun", 0.85f, false}};
    // The distance of 0.85 m is a case of its own because the visitor then stands almost at the
    // muzzle.
    for (const auto& [gun, shot, id, distance, knocksOut] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} m", gun, distance));
        ClearThePath();
        Take(gun);
        const VisitorBrain& visitor = VisitorAhead(distance);
        FireAt(visitor.Position() + kChest);
        EXPECT_TRUE(RunUntil([&] { return IsDown(visitor); }, 1));
        // The first signal, with an empty ID, comes from firing alone; the second, with the gun's
        // name, comes from the hit.
        EXPECT_THAT(signals, ElementsAre(Pair(ShootVisitor, ""), Pair(ShootVisitor, id)));
        EXPECT_EQ(visitor.IsKnockedOut(), knocksOut);
        EXPECT_TRUE(RunUntil([&] { return Out(shot) == 0; }, 2.1));
    }
}

TEST_F(Weapons, TheGuardCountsAsSecurityAndAHitOnALimbAlwaysSaysGun) {
    // The guard already lives in the park and is fetched, not spawned, so clearing away the
    // visitors leaves him.
    SecurityBrain& guard = Get<SecurityBrain>();
    Take("balloon_gun");
    Stand(guard, kStand + kForward * 4.0f);
    FireAt(guard.Position() + kChest);
    Run(1.5);
    // Aims at a single muscle of the guard after he has been hit. The balloon gun then reports
    // "Gun" instead of its own name, as the last expected pair shows.
    FireAt(guard.Body().PuppetMaster().Muscles()[0]->Body().CenterOfMass());
    Run(0.4);
    EXPECT_THAT(signals, ElementsAre(Pair(ShootVisitor, ""), Pair(ShootSecurity, "BalloonGun"),
                                     Pair(ShootVisitor, ""), Pair(ShootSecurity, "Gun")));
}

TEST_F(Weapons, AShotLandsInTheMiddleOfTheScreenPastTheBarsAndWhatIsBehindTheHero) {
    constexpr Vec3 kInsideTheBars{-23.5f, 0, -24.8f};
    constexpr Vec3 kOutside{-23.5f, 0, -32};
    hero.PlaceAt(kInsideTheBars, 180);
    Take("gun");
    hero.AimAt(kOutside);
    // Taken after aiming, because the ray depends on where the camera looks. The ball is put on it
    // 2 m from the camera, on the stretch behind the hero, and the shot must not be stopped by it.
    const Ray sight = Camera::Main()->ViewportPointToRay(Vec2(0.5f));
    Spawn("{ layer: Item, components: { SphereCollider: { radius: 0.2 } } }")
        .SetPosition(sight.At(2));
    TapKey(Key::F);
    // A second shot without any time between. It must be refused, so there is one signal only.
    hero.HeldItem()->ActivateAbility();
    EXPECT_THAT(signals, ElementsAre(Pair(ShootVisitor, ""))) << "the second was too soon";

    ASSERT_TRUE(RunUntil([] { return Out("effects/bullet_impact") == 1; }, 1));
    // The aim went to a point on the ground outside the bars, so the impact has to be close to it
    // and face upwards.
    EXPECT_LT(Distance(Get<ImpactScript>().Position(), kOutside), 0.6f);
    EXPECT_LT(Angle(Get<ImpactScript>().Forward(), kUp), 5);
    EXPECT_EQ(Out("shots/bullet"), 0);
    EXPECT_TRUE(RunUntil([] { return Out("effects/bullet_impact") == 0; }, 2));
}

TEST_F(Weapons, ANailTravelsWithWhatItHitsAndAlwaysComesBack) {
    Take("nail_gun");
    const VisitorBrain& visitor = VisitorAhead(4);
    FireAt(visitor.Position() + kChest);
    Run(0.3);
    EXPECT_NE(Get<NailGunProjectile>().FindInParents<Muscle>(), nullptr);
    // The nail is fixed to the visitor's body when he goes back to the pool, and must still find
    // its own way home.
    VisitorSpawner::Ins().DespawnAll();
    EXPECT_TRUE(RunUntil([] { return Out("shots/nail") == 0; }, 2)) << "from a pooled visitor";

    FireAt(kStand + Vec3(0, 40, 60));
    Run(0.5);
    FireAt(kStand + kForward * 5.0f);
    // The nail in the sky is now about 9.5 s old and the one in the ground 9 s, and both are still
    // out. After 0.5 s more the first has passed 10 s and is gone; 0.8 s later so is the second.
    Run(9);
    EXPECT_EQ(Out("shots/nail"), 2);
    Run(0.5);
    EXPECT_EQ(Out("shots/nail"), 1) << "the one that was lost in the sky";
    Run(0.8);
    EXPECT_EQ(Out("shots/nail"), 0);
}

TEST_F(Weapons, SWATsShotsHurtTheHeroOnlyWhereHeMayBeAttacked) {
    int hits = 0;
    hero.Knockout().OnTakeHit.Subscribe(hero.Interaction(), [&] { ++hits; });
    // Comes at the hero from 2 m ahead at 30 m/s. The safe room set by the fixture is still on, so
    // the shot is used up without counting as a hit.
    Put("shots/swat_shot", kStand + Vec3(0, 1, 2)).Find<RigidBody>()->SetVelocity({0, 0, -30});
    Run(0.2);
    EXPECT_EQ(Out("shots/swat_shot"), 0);
    EXPECT_EQ(hits, 0);

    hero.PlaceAt({8, 0, -31}, 180);
    // From here on he may be attacked, and a real SWAT officer does the shooting.
    hero.Knockout().SetSafeRoom(false);
    ASSERT_TRUE(LawEnforcementManager::Ins().TrySpawnSWAT());
    ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 10));
    EXPECT_EQ(Out("effects/knock"), 1);
    EXPECT_EQ(Out("shots/swat_shot"), 0);
}

TEST_F(Weapons, AGrenadeBurnsFromItsLastThrowAndThrowsPeopleButNotThings) {
    const Ref<ItemBase> grenade = Take("grenade");
    hero.ThrowAt(kStand + kForward * 2.0f);
    // The first throw is 6 s old when the grenade is checked below, the second only 2.5 s. It must
    // still be whole, so the second throw has started the fuse afresh; the blast follows within
    // the next 0.5 s.
    Run(2);
    hero.Interaction().PickupItem(grenade);
    Run(1.5);
    hero.ThrowAt(kStand + kForward * 2.0f);
    Run(2.5);
    ASSERT_TRUE(grenade->GetObject().IsActive());

    // Taken just before the blast, because people and the rock are placed around this point.
    const Vec3 center = Flat(grenade->Position());
    EXPECT_LT(Distance(center, kStand), 7) << "it has rolled away";
    const Object& rock = Put("items/rock", center + Vec3(-1, 0.12f, 0));
    const VisitorBrain& near = VisitorAt(center + kRight * 1.5f);
    const VisitorBrain& far = VisitorAt(center + kForward * 6.0f);
    hero.AimAt(center + kUp);
    ASSERT_TRUE(RunUntil([] { return Out("effects/blast") == 1; }, 0.5));
    Run(1);
    EXPECT_FALSE(grenade->GetObject().IsActive());
    EXPECT_TRUE(near.IsKnockedOut());
    // He stood 1.5 m from the centre, so he has to be flung at least as far again. The one at 6 m
    // stays on his feet, and the rock only 1 m away does not move.
    EXPECT_GT(near.Position().x - center.x, 3);
    EXPECT_FALSE(IsDown(far));
    EXPECT_LT(Distance(Flat(rock.Position()), center - kRight), 0.1f);
}

TEST_F(Weapons, ARocketThrowsPeopleAndThingsAndTheLauncherHasThree) {
    const ItemBase& launcher = Take("rocket_launcher");
    const VisitorBrain& visitor = VisitorAhead(8);
    const Vec3 rockPlace = kStand + Vec3(1, 0.12f, 7);
    const Object& rock = Put("items/rock", rockPlace);
    // Aimed at the ground 1.5 m short of the visitor, so it is the blast and not the rocket itself
    // that reaches him.
    FireAt(kStand + kForward * 6.5f);
    Run(1.2);
    EXPECT_TRUE(visitor.IsKnockedOut());
    EXPECT_GT(Distance(rock.Position(), rockPlace), 1);
    EXPECT_EQ(Out("shots/rocket"), 0);
    // Only the signal of firing: knocking him out by a blast is not reported as a hit with a gun.
    EXPECT_THAT(signals, ElementsAre(Pair(ShootVisitor, "")));

    for (int rocket = 2; rocket <= 3; ++rocket) {
        // These two go into the sky and meet nothing. They are still out after 2.8 s and gone
        // after 3.1 s, so a rocket that misses ends by itself.
        FireAt(kStand + Vec3(0, 40, 60));
        Run(2.8);
        EXPECT_EQ(Out("shots/rocket"), 1);
        Run(0.3);
        EXPECT_EQ(Out("shots/rocket"), 0);
    }
    EXPECT_FALSE(launcher.IsAbilityUsable());
}

TEST_F(Weapons, EveryAnimalIgnoresAGrenadeAndIsThrownByARocketButNotOverTheHedge) {
    const std::vector<Ref<AnimalBrain>> animals = {
        Get<ChickenBrain>(), Get<CowBrain>(), Get<DogBrain>(), Get<PigBrain>(), Get<SheepBrain>()};
    const auto hips = [](const AnimalBrain* animal) {
        return animal->Find<AnimalRagdoll>()->HipPosition();
    };
    for (const AnimalBrain* animal : animals) {
        // Set off directly, without throw or fuse, 1 m above the animal's hips. This loop comes
        // first, before a rocket has thrown any of the animals.
        Put("items/grenade", hips(animal) + kUp).Find<ExplodeAfterThrowAbility>()->OnExplode();
        EXPECT_FALSE(animal->IsRagdolled());
    }
    for (const AnimalBrain* animal : animals) {
        SCOPED_TRACE(animal->GetObject().Path());
        const Vec3 start = hips(animal);
        // Starts 0.3 m above the ground and 1 m beside the animal and is driven down, so it bursts
        // on the ground next to it.
        Put("shots/rocket", Flat(start) + Vec3(1, 0.3f, 0))
            .Find<RigidBody>()
            ->SetVelocity(kDown * 16.0f);
        ASSERT_TRUE(RunUntil([&] { return animal->IsRagdolled(); }, 0.2));
        Run(1.5);
        // At least half a metre shows that it was thrown; less than 12 m, that it was not carried
        // off beyond its surroundings.
        EXPECT_THAT(Distance(hips(animal), start),
                    testing::AllOf(testing::Gt(0.5f), testing::Lt(12)));
    }
}

TEST_F(Weapons, AShotOfSWATsMakesAHenRun) {
    const ChickenBrain& hen = Get<ChickenBrain>("FarmAnimals/Chickens/0");
    const Vec3 start = hen.Position();
    // From 1 m above at 30 m/s the shot arrives well within the 0.1 s that follow.
    Put("shots/swat_shot", hen.Find<AnimalRagdoll>()->HipPosition() + kUp)
        .Find<RigidBody>()
        ->SetVelocity(kDown * 30.0f);
    Run(0.1);
    EXPECT_EQ(Out("effects/knock"), 1);
    EXPECT_FALSE(hen.IsRagdolled());
    // The hen is not thrown over, so the distance has to come from her own running.
    EXPECT_TRUE(RunUntil([&] { return Distance(hen.Position(), start) > 2; }, 3));
}

class GrenadeQuest : public Weapons {
protected:
    // Starts at the quest whose guidance points at a grenade; the test first waits for that.
    GrenadeQuest() : Weapons(23) {}
};

TEST_F(GrenadeQuest, AGrenadeThatMissesIsPutOutAgainForTheArrowToPointAt) {
    // Gives null both when nothing is highlighted and when the highlighted thing is not an item,
    // so it can be polled.
    const auto guidedTo = [] {
        return dynamic_cast<ItemBase*>(ProximityGuidanceSystem::Ins().LockedHighlightItem());
    };
    ASSERT_TRUE(RunUntil([&] { return guidedTo() != nullptr; }, 2));
    // Turns empty once the grenade has gone off and is back in its pool, which the wait below
    // uses.
    const Rental<ItemBase> first = guidedTo();
    // Counted before the throw. Being equal again afterwards means that a spent grenade has been
    // replaced.
    const int inThePark = ItemBase::GetActiveCount("Grenade");
    hero.PlaceAt(Flat(first->Position()) - kForward * 1.5f);
    ASSERT_TRUE(hero.PickUp(*first));
    hero.ThrowAt(hero.Position() + kForward * 3.0f);
    ASSERT_TRUE(RunUntil([&] { return !first; }, 3.1));
    Run(1);
    EXPECT_EQ(ItemBase::GetActiveCount("Grenade"), inThePark);
    ASSERT_NE(guidedTo(), nullptr);
    EXPECT_TRUE(guidedTo()->IsActiveAndEnabled());
}

TEST_F(Weapons, CreamCountsOnlyInTheFaceAndTheExtinguisherAnywhere) {
    // Without an aim height the hero sprays the way he already faces. A height is measured from
    // the visitor's feet, so negative ones point below the ground. A null ID means that no signal
    // may come.
    const struct {
        const char* spray;
        float distance;
        std::optional<float> aimHeight;
        const char* id;
    } cases[] = {{"cream", 1.5f, {}, "Cream"},
                 {"cream", 3, {}, "Cream"},
                 {"cream", 2, 1.6f, "Cream"},
                 {"cream", 1.2f, -2.0f, nullptr},
                 {"fire_extinguisher", 1.2f, -1.0f, "FireExtinguisher"}};
    for (const auto& [spray, distance, aimHeight, id] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} m", spray, distance));
        ClearThePath();
        Take(spray);
        const VisitorBrain& visitor = VisitorAt(kStand + Vec3(0.28f, 0, distance));
        if (aimHeight) hero.AimAt(visitor.Position() + kUp * *aimHeight);
        Run(0.2);
        TapKey(Key::F);
        Run(1);
        // Needed beside the next line, because Each is satisfied by an empty list and would pass
        // even if nothing had been reported.
        EXPECT_EQ(signals.empty(), id == nullptr);
        if (id) EXPECT_THAT(signals, testing::Each(Pair(SprayCreams, id)));
    }
}

TEST_F(Weapons, FlamesLightAVisitorWithinTheirReachOnce) {
    // The cases fence in the reach: the fire gun lights somebody at 3.5 m but not at 7, the
    // lighter at 0.85 m but not at 2.
    const struct {
        const char* flame;
        float distance;
        bool burns = true;
    } cases[] = {{"fire_gun", 3.5f},
                 {"fire_gun", 0.85f},
                 {"fire_gun", 7, false},
                 {"lighter", 0.85f},
                 {"lighter", 2, false}};
    for (const auto& [flame, distance, burns] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} m", flame, distance));
        ClearThePath();
        Take(flame);
        const VisitorBrain& visitor = VisitorAhead(distance);
        FireAt(visitor.Position() + kChest);
        Run(1.2);
        EXPECT_EQ(IsBurning(visitor), burns);
        // The flame plays on the visitor for over a second, and still there must be a single
        // signal.
        EXPECT_EQ(signals.size(), burns ? 1u : 0u);
        if (burns) EXPECT_THAT(signals, Contains(Pair(BurnVisitor, "")));
    }
}

TEST_F(Weapons, FlamesLeavePatchesOnStrawButNotOnAPath) {
    constexpr Vec3 kStraw{-25, 0, 37};
    Take("fire_gun");
    // This tap leaves the flame burning. There is no second one after the move, so the patches on
    // the straw come from the same flame.
    FireAt(kStand + kForward * 2.0f);
    Run(1);
    EXPECT_EQ(Out("effects/fire_patch"), 0);

    hero.PlaceAt(kStraw - kForward * 2.0f);
    hero.AimAt(kStraw - kForward * 0.5f);
    Run(1.5);
    EXPECT_GT(Out("effects/fire_patch"), 3);
    // Dropping the gun stops new patches, so the ones already burning can all die out within 4 s.
    hero.Interaction().OnDropButton();
    EXPECT_TRUE(RunUntil([] { return Out("effects/fire_patch") == 0; }, 4));
}

TEST_F(Weapons, TheToiletButtonsLeaveAPuddleAndADroppingThatReportsWhoItHits) {
    const UIGamePlay& hud = UIManager::Ins().GetUI<UIGamePlay>();
    Click(hud.PeeToiletAction());
    Run(1.5);
    const Vec3 puddle = Get("Player/Puddle").Position();
    EXPECT_NEAR(puddle.y, 0, 0.01f);
    // The puddle must be on the ground and between 2.5 and 4.5 m from the hero.
    EXPECT_NEAR(Distance(puddle, kStand), 3.5f, 1);

    Click(hud.PoopToiletAction());
    EXPECT_EQ(Out("items/dropping"), 1);
    EXPECT_TRUE(RunUntil([] { return Out("items/dropping") == 0; }, 3));

    // Let fall from 2.4 m above the visitor's feet. Placing him has emptied `signals`, so the hit
    // is the only entry.
    Put("items/dropping", VisitorAhead(4).Position() + kUp * 2.4f);
    Run(0.7);
    EXPECT_THAT(signals, ElementsAre(Pair(PoopHitNPC, "")));
    EXPECT_EQ(Out("items/dropping"), 0);
}

TEST_F(Weapons, TheQuestsGiraffePoopSurvivesAMissAndReportsAHit) {
    const Ref<ItemBase> poop = Take("sturdy_giraffe_poop");
    hero.ThrowAt(kStand + kForward * 2.0f);
    Run(1);
    // The miss must leave the poop in the world, since the second half picks the same one up
    // again.
    ASSERT_TRUE(poop && poop->GetObject().IsActive());
    hero.Interaction().PickupItem(poop);
    hero.ThrowAt(VisitorAhead(3).Position() + kChest);
    Run(0.6);
    // Counts this one signal instead of comparing the whole list, so other events of the throw do
    // not matter.
    EXPECT_EQ(std::ranges::count(signals, std::pair(PoopHitNPC, std::string())), 1);
}

TEST_F(Weapons, TheTableTakesItsGunOffAVisitorAndForgetsOneThatWasLentAgain) {
    // The spawn point "." is the table itself, so its gun lies exactly at the table's position.
    // That is how `gunOnTheTable` tells it from other items, within 1 cm.
    GunTable& table = *Spawn(R"(
        position: [0, 1, -15]
        components: { GunTable: { glockPrefab: items/gun, spawnPoint: . } })")
                           .Find<GunTable>();
    const auto gunOnTheTable = [&]() -> ItemBase* {
        for (ItemBase* item : Scene::FindAll<ItemBase>()) {
            if (Distance(item->Position(), table.Position()) < 0.01f) return item;
        }
        return nullptr;
    };
    table.Reset();
    ItemBase* first = gunOnTheTable();
    ASSERT_NE(first, nullptr);
    EquipmentSlot& hook = *VisitorAhead(3).Body().GetEquipmentSlot(EquipmentSlotType::LeftHook);
    // Frees the hook first, whatever the visitor brought along, so that the gun can go there.
    hook.TryUnequip();
    ASSERT_TRUE(hook.TryEquip(*first));
    table.Reset();
    EXPECT_FALSE(hook.IsOccupied());
    // One gun in all: the reset has taken back the one on the visitor and not left it out beside
    // another.
    EXPECT_EQ(Out("items/gun"), 1);
    ASSERT_NE(gunOnTheTable(), nullptr);
    EXPECT_FALSE(gunOnTheTable()->IsEquipped() || gunOnTheTable()->PickupHandler()->IsHeld());

    Pool::Return(gunOnTheTable()->GetObject());
    // The gun the table knew went back to the pool and is lent to someone else. The reset must not
    // reclaim it, even if it is the very same copy, and has to put out another.
    const Rental<Object> somebodyElses = Put("items/gun", kStand + kUp * 5.0f);
    table.Reset();
    EXPECT_NE(somebodyElses, nullptr);
    EXPECT_NE(gunOnTheTable(), nullptr);
}

class Taser : public Weapons {
protected:
    // Members are built in the order of their declaration, so the taser is in the hero's hand
    // before the visitor is placed.
    Taser() : taser(Take("taser")), visitor(VisitorAt(kStand + Vec3(0.2f, 0, 2.5f))) {}

    // Switches on first and walks up afterwards, because the field jolts those who enter it and
    // not those already inside. It waits for one shock more than before, for a second at most, and
    // does not check that it came; that is left to the caller.
    void SwitchOnAndWalkUp() {
        const size_t before = shocks.size();
        TapKey(Key::F);
        SetKey(Key::W, true);
        RunUntil([&] { return shocks.size() > before; }, 1);
        SetKey(Key::W, false);
    }
    bool IsSparking() const { return visitor.FindInChildren<ElectricEffect>()->IsOn(); }
    bool IsHeld() const { return visitor.Body().IsInteractingByPlayer(); }
    Ragdoll& Limbs() const { return visitor.Body().PuppetMaster(); }

    ItemBase& taser;
    VisitorBrain& visitor;
};

TEST_F(Taser, AVisitorIsJoltedInTheFieldAndReleasedThreeSecondsAfterLastLeavingIt) {
    SwitchOnAndWalkUp();
    Run(0.25);
    EXPECT_THAT(shocks, ElementsAre(""));
    EXPECT_TRUE(visitor.IsKnockedOut() && IsSparking() && IsHeld() && !Limbs().IsAlive());

    hero.PlaceAt(kStand - kForward);
    // Less than the three seconds after which a victim is let go, so he is still held when the
    // field returns.
    Run(2);
    const size_t before = shocks.size();
    hero.PlaceAt(Flat(visitor.Position()) - Vec3(0.3f, 0, 0.7f));
    Run(0.5);
    EXPECT_GT(shocks.size(), before);
    EXPECT_TRUE(std::ranges::any_of(Limbs().Muscles(), [](const Muscle* limb) {
        return Length(limb->Body().Velocity()) > 0.5f;
    }));

    hero.PlaceAt(kStand - kForward * 2.0f);
    // The time starts anew with this last departure: 2.8 s later he is still held, and at 3.1 s he
    // is free.
    Run(2.8);
    EXPECT_TRUE(IsSparking() && IsHeld());
    Run(0.3);
    EXPECT_FALSE(IsSparking() || IsHeld());
    EXPECT_FALSE(Limbs().IsAlive()) << "the knockout ends in a get-up of its own";
    EXPECT_TRUE(RunUntil([&] { return !IsDown(visitor); }, 15));
}

TEST_F(Taser, SwitchingItOnShocksNobodyWhoIsInsideAlready) {
    // The visitor is inside the field's reach before the taser is on, so no entry takes place
    // afterwards.
    hero.PlaceAt(visitor.Position() - Vec3(0.3f, 0, 0.9f));
    Run(0.2);
    TapKey(Key::F);
    Run(0.5);
    EXPECT_THAT(shocks, IsEmpty());
}

// The arm swings the taser to where the camera looks, so somebody right in front of him is missed
// while he looks aside, and caught once he looks at them.
TEST_F(Taser, ItsFieldGoesWhereTheCameraLooksWhicheverWayHeFaces) {
    hero.PlaceAt(Flat(visitor.Position()) - kForward * 0.8f);
    // Turns only the camera; the half second gives the arm time to follow. 90 degrees looks aside,
    // 0 straight at the visitor.
    const auto look = [&](float yaw) {
        hero.FollowCamera().ResetToForward(AngleAxis(yaw, kUp) * kForward);
        Run(0.5);
    };
    look(90);
    TapKey(Key::F);
    Run(0.5);
    EXPECT_THAT(shocks, IsEmpty()) << "looking aside, he tases the air beside him";
    look(0);
    EXPECT_THAT(shocks, ElementsAre("")) << "looking at the visitor, the field sweeps over them";
}

TEST_F(Taser, SomebodyWhoTookNoKnockoutGetsUpAgain) {
    // After a burn the jolt brings the visitor down without a knockout, so there is no knockout
    // whose end would raise them. The release has to do it.
    visitor.OnBurn();
    SwitchOnAndWalkUp();
    Run(0.2);
    ASSERT_TRUE(IsDown(visitor) && !visitor.IsKnockedOut());
    hero.Interaction().OnDropButton();
    EXPECT_TRUE(RunUntil([&] { return !IsDown(visitor); }, 7));
}

TEST_F(Taser, TheReleaseLeavesAloneSomebodyWhoIsBeingDragged) {
    SwitchOnAndWalkUp();
    hero.Interaction().OnDropButton();
    hero.Interaction().PickupItem(
        visitor.GetObject().Parent()->FindInChildren<CharacterInteractionIK>());
    // Past the three seconds, so the taser has let go and the sparks are out. The visitor still
    // counts as held, now because the hero is dragging them.
    Run(3.2);
    EXPECT_FALSE(IsSparking());
    EXPECT_TRUE(IsHeld());
}

TEST_F(Taser, OneThatIsPutAwayReleasesItsVictimsAtOnce) {
    SwitchOnAndWalkUp();
    ASSERT_TRUE(IsHeld());
    // No time runs before the check, so the release has to happen in the switching off itself.
    taser.GetObject().SetActive(false);
    EXPECT_FALSE(IsSparking() || IsHeld());
}

TEST_F(Taser, AVictimWhoGoesHomeComesBackUntouched) {
    SwitchOnAndWalkUp();
    VisitorSpawner::Ins().DespawnAll();
    // The spawner may bring back other visitors first, so it is asked until this one is active
    // again. The reference stays good because visitors are pooled and not destroyed.
    do {
        VisitorSpawner::Ins().SpawnVisitor();
    } while (!visitor.IsActiveAndEnabled());
    Run(0.5);
    EXPECT_FALSE(IsSparking() || IsHeld() || IsDown(visitor));
}

}  // namespace

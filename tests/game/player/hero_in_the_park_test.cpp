#include <ranges>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "game/core/item_id.h"
#include "game/core/math_lib.h"
#include "game/core/player_zone.h"
#include "game/core/quest_events.h"
#include "game/core/ui_manager.h"
#include "game/items/weapons/poop.h"
#include "game/npc/equipment_slot.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_brain.h"
#include "game/npc/person_fixture.h"
#include "game/people/police/security_brain.h"
#include "game/people/staff/farm_npc_brain.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/player/knockout_manager.h"
#include "game/quests/arrow.h"
#include "game/quests/arrow_target_marker.h"
#include "game/quests/givers/giver_steps.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_test.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_tutorial.h"
#include "support/hero.h"
#include "support/walker.h"

namespace {

/// In degrees below the level; negative looks up.
float PitchDown(const Object& viewer) {
    return -MathLib::Elevation(viewer.Forward());
}

class HeroInThePark : public QuestTest {
protected:
    /// Starts that quest at the old chicken, and gives the item that its first step sends him for,
    /// held still where it lies; none if the guidance points at no item.
    /// Started with him standing where he is to hear out whoever gives it: of a kind that lies
    /// about in the park, what the mission points at is the nearest.
    ItemBase* StartForItem(int quest, std::optional<std::pair<Vec3, float>> standing = {}) {
        LaunchAtQuest(quest);
        if (standing) hero.PlaceAt(standing->first, standing->second);
        // At whichever giver the quest starts.
        Report(Type2::StartQuest, "OldChicken");
        Report(Type2::StartQuest, "Elephant");
        if (!RunUntil([] { return ProximityGuidanceSystem::Ins().LockedHighlightItem(); }, 3)) {
            return nullptr;
        }
        auto* item = dynamic_cast<ItemBase*>(ProximityGuidanceSystem::Ins().LockedHighlightItem());
        if (item) item->PickupHandler()->Rb()->SetKinematic(true);
        return item;
    }
    /// The least density that anything drawn of it is drawn at.
    static float Thinnest(const Object& object) {
        float least = 1;
        for (const Renderer* renderer : object.FindAllInChildren<Renderer>()) {
            EXPECT_FALSE(renderer->Materials().empty());
            for (const Material& material : renderer->Materials()) {
                least = std::min(least, material.density);
            }
        }
        return least;
    }
    /// Holds W until `done`; false if that many seconds pass first.
    bool WalkUntil(const std::function<bool()>& done, double seconds) {
        SetKey(Key::W, true);
        const bool reached = RunUntil(done, seconds);
        SetKey(Key::W, false);
        return reached;
    }
    /// Put at `from` facing along x towards `toX`, whether he gets there at his trot, with a
    /// little to spare.
    bool TrotsAlongTo(Vec3 from, float toX) {
        hero.PlaceAt(from, toX > from.x ? 90 : 270);
        Run(0.3);
        const double seconds = std::abs(toX - from.x) / 5.2f + 1.5;
        return WalkUntil([&] { return std::abs(hero.Position().x - toX) < 0.5f; }, seconds);
    }
    ItemBase& SpawnStill(std::string_view path) {
        ItemBase& item = *Spawn(fmt::format("{{ extends: {} }}", path)).Find<ItemBase>();
        item.PickupHandler()->Rb()->SetKinematic(true);
        return item;
    }
    /// The arrow that the guidance shows over what the mission points at.
    static const Arrow& GuidanceArrow() {
        return *ProximityGuidanceSystem::Ins().GetObject().FindInChildren<Arrow>(Inactive::Include);
    }
    /// Where the point stands in the follow camera's view: across and up from its lower left
    /// corner, in fractions of it, and metres in front.
    Vec3 InTheView(Vec3 point) const {
        return hero.FollowCamera().camera->WorldToViewportPoint(point);
    }
    bool InView(Vec3 point) const {
        const Vec3 at = InTheView(point);
        return at.z > 0.1f && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
    }
    /// Whether it is in the view, clear of the stick and the buttons in its lower corners.
    bool ClearOfTheCorners(Vec3 point) const {
        const Vec3 at = InTheView(point);
        return at.z > 0 && at.x > 0.2f && at.x < 0.8f && at.y > 0.05f && at.y < 0.95f;
    }
    /// Expects `item` in the view, clear of its lower corners, from where he stops to hear out a
    /// giver standing at `her`, coming her way from `from`: 3 and 4 m off her, at 20 degrees
    /// either side of that way and along it, facing her. `what` names the case in a failure.
    void ExpectInViewHearingHerOut(Vec3 her, Vec3 from, const ItemBase& item,
                                   const std::string& what) {
        for (const float gap : {3.0f, 4.0f}) {
            for (const float round : {-20.0f, 0.0f, 20.0f}) {
                const Vec3 out = FromEuler({0, round, 0}) * Normalized(Flat(from - her));
                hero.PlaceAt(her + out * gap, SignedAngle(kForward, -out, kUp));
                Run(0.5);
                const Vec3 at = InTheView(item.Position());
                EXPECT_TRUE(ClearOfTheCorners(item.Position()))
                    << what << ", from " << gap << " m, " << round << " degrees round her, the "
                    << item.ItemID << " is at " << at.x << ", " << at.y;
            }
        }
    }
    /// Tilts the camera as a drag on the look pad does, as far as its limits let it.
    void Tilt(float degreesDown) {
        JXWCharacterCamera& camera = hero.FollowCamera();
        const auto turn = [&](float input) {
            camera.UpdateWithInput(10, 0, Vec2(0, input));
            return camera.TurnedPitch();
        };
        for (int turns = 0; turns < 8; ++turns) {
            const float before = turn(0);
            if (std::abs(before - degreesDown) < 0.25f) break;
            // Which way a drag turns it is found by trying, both ways, as one may be at a limit.
            float gain = 0;
            for (const float probe : {1.0f, -1.0f}) {
                gain = (turn(probe) - before) / probe;
                turn(-probe);
                if (std::abs(gain) > 0.01f) break;
            }
            if (std::abs(gain) < 0.01f) break;
            turn((degreesDown - turn(0)) / gain);
        }
        Step(3);
    }

    /// How far from his head the camera has come to rest half a second on; 0 once it has had to
    /// hide him, as it is then in him.
    float RoomBehindHim() {
        Run(0.5);
        const JXWCharacterCamera& camera = hero.FollowCamera();
        if (!Get("Player/Quilo/Model").FindInChildren<Renderer>()->IsEnabled()) return 0;
        return Distance(camera.GetObject().Position(), camera.FollowTransform()->Position());
    }
    /// Notes in `faults` each of the level view and one tilted down a little from which the camera
    /// comes to rest nearer than `least` to his head, standing `where`.
    void NoteWantOfRoomBehindHim(float least, const std::string& where,
                                 std::vector<std::string>& faults) {
        for (const float tilt : {0.0f, 20.0f}) {
            Tilt(tilt);
            if (const float room = RoomBehindHim(); room < least) {
                faults.push_back(
                    fmt::format("{}, tilted {}: the camera {:.2f} m behind", where, tilt, room));
            }
        }
    }

    /// A visitor sent in to stand at `spot`, facing him; run the frames with `standFor`, so that
    /// she stays there rather than wandering off.
    struct Standing {
        VisitorBrain& visitor;
        std::function<void(int)> standFor;
    };
    Standing VisitorStandingAt(Vec3 spot) {
        VisitorBrain& visitor = *VisitorSpawner::Ins().SpawnVisitor();
        visitor.Body().PuppetMaster().Teleport(spot, AngleAxis(180, kUp));
        return {visitor, [this, &visitor, spot](int frames) {
                    for (int frame = 0; frame < frames; ++frame) {
                        visitor.Body().SetDestination(spot, visitor.Config().WalkSpeed());
                        Step();
                    }
                }};
    }

    /// Where the item, such as "items/rock", thrown from `feet` at `dot`, or with the view level
    /// without one, with a visitor sent to stand at `spot`, was when it first counted in `hits`;
    /// none if it did not. She and the item are gone after.
    std::optional<Vec3> WhereTheThrowStrikes(std::string_view item, Vec3 feet, Vec3 spot,
                                             std::optional<Vec3> dot, int& hits) {
        const auto standFor = VisitorStandingAt(spot).standFor;
        hero.PlaceAt(feet, 0);
        ItemBase& thrown = hero.Hold(item);
        if (dot) {
            hero.AimAt(*dot);
        } else {
            Tilt(0);
        }
        standFor(30);
        hits = 0;
        TapKey(Key::Q);
        std::optional<Vec3> struck;
        for (int frame = 0; frame < 90 && !struck; ++frame) {
            standFor(1);
            if (hits > 0) struck = thrown.Position();
        }
        VisitorSpawner::Ins().DespawnAll();
        thrown.GetObject().SetActive(false);
        Step(2);
        return struck;
    }
    bool ThrowLands(std::string_view item, Vec3 feet, Vec3 spot, Vec3 dot, int& hits) {
        return WhereTheThrowStrikes(item, feet, spot, dot, hits).has_value();
    }
    bool LevelRockThrowLands(Vec3 feet, Vec3 spot, int& hits) {
        return WhereTheThrowStrikes("items/rock", feet, spot, std::nullopt, hits).has_value();
    }
    /// At that step of the quest, begun at the old chicken.
    void AtStep(int quest, std::string_view step) {
        LaunchAtQuest(quest);
        Report(Type2::StartQuest, "OldChicken");
        SkipTo(step);
    }

    /// At the step that has him hit people with the rock, with no visitor or guard about; the
    /// throws that strike somebody, from now on.
    int& AtTheRockThrowing() {
        LaunchAtQuest(9);
        SkipTo("throw");
        VisitorSpawner::Ins().DespawnAll();
        Get("Police/Guard").SetActive(false);
        return CountReports(QuestConditionType::ThrowHitSomeone);
    }
    /// At the step that has him throw poop at a visitor, with nobody about, such as the farm's
    /// staff walking by far off, for the dot to rest on; the throws that strike a visitor, from
    /// now on.
    int& AtTheThrowWithNobodyAbout() {
        AtStep(2, "throw");
        VisitorSpawner::Ins().DespawnAll();
        for (const Ref<NPCRoot>& person : Scene::FindAll<NPCRoot>()) {
            person->GetObject().SetActive(false);
        }
        return CountReports(QuestConditionType::ThrowHitVisitor);
    }
    /// A count, from now on, of the reports of that kind, such as a throw that strikes a visitor.
    int& CountReports(QuestConditionType kind) {
        int& count = *counts.emplace_back(std::make_unique<int>(0));
        QuestEvents::OnStepByTypeCompleted.Subscribe(
            hero.Interaction(), [&count, kind](QuestConditionType type, std::string_view) {
                if (type == kind) ++count;
            });
        return count;
    }

    /// At the step that has him slap the farm's chickens, with its first hen standing still; the
    /// slaps that count, from now on.
    std::pair<int&, Object&> AtTheChickenSlapping() {
        LaunchAtQuest(8);
        Report(Type2::StartQuest, "OldChicken");
        Report(Type2::OpenLock, "Key");
        Step(2);
        int& teased = *counts.emplace_back(std::make_unique<int>(0));
        QuestEvents::OnStepByType2Completed.Subscribe(
            hero.Interaction(), [&teased](QuestConditionType2 type, std::string_view) {
                if (type == Type2::TeaseChicken) ++teased;
            });
        Object& hen = *Get("FarmAnimals/Chickens").Children().front();
        hen.Find<NavMeshAgent>()->SetEnabled(false);
        return {teased, hen};
    }
    /// Presses E with the aim dot where it is, which does not take `item`, and again with the dot
    /// on it, which does.
    void ExpectTakenOnlyWithTheDotOn(ItemBase& item, std::string_view unaimed) {
        Step(3);
        TapKey(Key::E);
        Step(2);
        EXPECT_EQ(hero.HeldItem(), nullptr) << unaimed;
        hero.AimAt(item.Position());
        Step(3);
        TapKey(Key::E);
        Step(2);
        EXPECT_EQ(hero.HeldItem(), &item) << "with the dot on it, after: " << unaimed;
    }
    /// Whether a press of F now is counted among `reports` within `seconds`, as a slap of a hen is
    /// among the hens teased or a punch among the people hit.
    bool StrikeCounts(const int& reports, double seconds = 0.2) {
        const int before = reports;
        TapKey(Key::F);
        Run(seconds);
        return reports > before;
    }
    /// Of the farm's animals only `kept`, and no dog, as others wander up to him; then, for each
    /// of `ats` round his feet on the farm, the hen set there, what `also` sets for that case,
    /// and a slap: those where it does not count.
    std::vector<std::string> SlapsMissed(const int& teased, Object& hen,
                                         std::initializer_list<const Object*> kept,
                                         std::span<const Vec3> ats,
                                         const std::function<void(size_t)>& also = {}) {
        for (Object* herd : Get("FarmAnimals").Children()) {
            for (Object* animal : herd->Children()) {
                if (std::ranges::count(kept, animal) == 0) animal->SetActive(false);
            }
        }
        Get("FarmAnimals/Dog").SetActive(false);
        Run(0.5);
        const Vec3 feet{-6.5f, 0, 15.5f};
        std::vector<std::string> missed;
        for (size_t i = 0; i < ats.size(); ++i) {
            hero.PlaceAt(feet, 0);
            hen.SetPosition(feet + ats[i]);
            if (also) also(i);
            Tilt(0);
            Step(3);
            if (!StrikeCounts(teased)) {
                missed.push_back(fmt::format("{} m right, {} m ahead", ats[i].x, ats[i].z));
            }
            Run(5);
        }
        return missed;
    }

    /// Where the follow camera comes to rest after a few long frames, zoomed by `zoom` each.
    Vec3 SettledEye(float zoom = 0) {
        JXWCharacterCamera& camera = hero.FollowCamera();
        for (int frame = 0; frame < 3; ++frame) camera.UpdateWithInput(10, zoom, Vec2(0));
        return camera.GetObject().Position();
    }

    /// Where he stands, as he faces.
    struct Stand {
        std::string name;
        Vec3 feet;
        float yaw = 0;
    };
    /// Those of the stands and tilts from which the camera comes to rest inside what `inside`
    /// answers.
    std::vector<std::string> ViewsFromInside(std::span<const Stand> stands,
                                             std::initializer_list<float> tilts,
                                             const std::function<bool(Vec3)>& inside) {
        std::vector<std::string> faults;
        for (const Stand& stand : stands) {
            hero.PlaceAt(stand.feet, stand.yaw);
            for (const float tilt : tilts) {
                Tilt(tilt);
                if (inside(SettledEye())) {
                    faults.push_back(fmt::format("{}, tilted {}", stand.name, tilt));
                }
            }
        }
        return faults;
    }

    Hero hero{*this};
    std::vector<std::unique_ptr<int>> counts;
};

TEST_F(HeroInThePark, WhatStandsInFrontOfHimLightsUpAtEveryTiltOfTheCamera) {
    LaunchAtQuest(3);
    Report(Type2::StartQuest, "OldChicken");
    Step(2);
    ItemBase* lock = Get("QuestPlaces/CageDoor").FindInChildren<ItemBase>();
    ASSERT_NE(lock, nullptr);
    // Up against the door and a pace back from it, at every tilt; and at the tilts of a walk, from
    // where a player who walks up to it stops.
    const std::vector<float> everyTilt{-35, -20, -10, 0, 10, 20, 35, 50, 65};
    const std::pair<float, std::vector<float>> spots[] = {
        {0.75f, everyTilt}, {1.4f, everyTilt}, {2.8f, {-10, 0, 10, 20, 35}}};
    for (const auto& [back, tilts] : spots) {
        for (const float tilt : tilts) {
            hero.PlaceAt({lock->Position().x - back, 0, lock->Position().z}, 90);
            Tilt(tilt);
            EXPECT_EQ(hero.Interaction().HighlightedItem(), lock)
                << back << " m from the lock, the camera "
                << PitchDown(hero.FollowCamera().GetObject()) << " degrees down";
        }
    }

    // The tap's button on its post, from wherever a player who walks up to it stops.
    const Object& post = Get("Fixtures/Tap/Button");
    const ItemBase* button = post.Find<ItemBase>();
    const Vec3 fromTap = Normalized(Flat(post.Position() - Get("Fixtures/Tap/Tap").Position()));
    for (const float back : {0.6f, 1.2f, 2.0f}) {
        for (const float tilt : everyTilt) {
            const Vec3 at = post.Position() + fromTap * back;
            hero.PlaceAt(Flat(at), SignedAngle(kForward, -fromTap, kUp));
            Tilt(tilt);
            EXPECT_EQ(hero.Interaction().HighlightedItem(), button)
                << back << " m from the tap's button, the camera "
                << PitchDown(hero.FollowCamera().GetObject()) << " degrees down";
        }
    }

    // Something at his feet, whenever he looks level or down, while the mission has him work
    // nothing else.
    LaunchAtQuest(4);
    Report(Type2::StartQuest, "OldChicken");
    Step(2);
    ItemBase& rock =
        *Spawn("{ extends: items/rock, position: [-14, 0.12, -13.5] }").Find<ItemBase>();
    rock.PickupHandler()->Rb()->SetKinematic(true);
    for (const float tilt : {0, 10, 20, 35, 50, 65}) {
        hero.PlaceAt({-14, 0, -14.5f}, 0);
        Tilt(tilt);
        EXPECT_EQ(hero.Interaction().HighlightedItem(), &rock)
            << "the camera " << PitchDown(hero.FollowCamera().GetObject()) << " degrees down";
    }
    rock.GetObject().SetActive(false);

    // A hat on the head of someone in front of him, when he looks up at it.
    NPCBody& person = SpawnPerson(*this, {-14, 0, -12.8f});
    person.GetObject().SetRotation(AngleAxis(180, kUp));
    Step(30);
    for (const float tilt : {-35, -30, -25}) {
        ItemBase& hat = *Spawn("{ extends: items/hat }").Find<ItemBase>();
        ASSERT_TRUE(person.GetEquipmentSlot(EquipmentSlotType::Head)->TryEquip(hat));
        Step(60);
        hero.PlaceAt({-14, 0, -14.2f}, 0);
        Tilt(tilt);
        const float pitch = PitchDown(hero.FollowCamera().GetObject());
        TapKey(Key::E);
        EXPECT_EQ(hero.HeldItem(), &hat) << "the camera " << pitch << " degrees down";
        hero.Interaction().OnDropButton();
        person.ReturnAllEquipmentToPool();
        hat.GetObject().SetActive(false);
    }
}

// A player walks right up to somebody to feed them, and puts the aim dot on the face, or on the
// body below it: what he holds out goes to the mouth of whoever the dot is on.
TEST_F(HeroInThePark, FoodReachesTheFaceThatTheAimDotRestsOnFromUpCloseOrAPaceOff) {
    LaunchAtQuest(3);
    Report(Type2::StartQuest, "OldChicken");
    Step(2);
    NPCBody& person = SpawnPerson(*this, {-15, 0, -12});
    person.GetObject().SetRotation(AngleAxis(180, kUp));
    Step(30);
    std::vector<std::string> fed;
    QuestEvents::OnStepByTypeCompleted.Subscribe(hero.Interaction(),
                                                 [&](QuestConditionType type, std::string_view id) {
                                                     if (type == QuestConditionType::FeedVisitor)
                                                         fed.emplace_back(id);
                                                 });
    for (const float gap : {0.9f, 1.2f, 1.6f, 2.2f})
        for (const float height : {1.5f, 1.15f, 0.85f}) {
            hero.PlaceAt(person.Position() - kForward * gap, 0);
            ItemBase& fries = hero.Hold("items/fries");
            hero.AimAt(person.Position() + kUp * height);
            Step(3);
            EXPECT_TRUE(hero.Interaction().WouldGive())
                << gap << " m apart, the dot " << height << " m up";
            TapKey(Key::E);
            Run(1);
            EXPECT_EQ(fed.size(), 1u) << gap << " m apart, the dot " << height << " m up";
            fed.clear();
            if (hero.HeldItem()) hero.Interaction().OnDropButton();
            if (!fries.IsEquipped()) fries.GetObject().SetActive(false);
            Run(3);
        }
}

// A visitor who walks across in front of him is fed, or punched, though the aim dot trails her by a
// hand's breadth or two, as a player's thumb does, through the reach round her; with the dot well
// clear of her, E puts the item down, and the punch misses unless she is close at his side.
TEST_F(HeroInThePark, FoodAndAPunchReachAWalkingVisitorThatTheAimDotTrails) {
    LaunchAtQuest(3);
    Step(2);
    std::vector<QuestConditionType> reported;
    QuestEvents::OnStepByTypeCompleted.Subscribe(
        hero.Interaction(),
        [&](QuestConditionType type, std::string_view) { reported.push_back(type); });
    struct Case {
        bool feeds;
        float gap, trail;
        bool counts;
        float height = 0;  ///< Of the dot on her; her face for food and her middle for a punch.
    };
    for (const auto [feeds, gap, trail, counts, at] :
         {Case{true, 1.3f, 0.3f, true}, Case{true, 2, 0.3f, true}, Case{true, 1.3f, 0.45f, true},
          Case{true, 2, 0.45f, true}, Case{true, 1.6f, 1.3f, false},
          Case{true, 1.6f, 0.3f, true, 1.1f}, Case{true, 2.2f, 0.2f, true, 0.9f},
          Case{false, 1.3f, 0.8f, true}, Case{false, 2.2f, 0.5f, true},
          Case{false, 1.7f, 0.5f, true}, Case{false, 1.5f, 1.6f, true},
          Case{false, 2.3f, 2.2f, false}}) {
        NPCBody& person = SpawnPerson(*this, {-17, 0, -12});
        Step(30);
        hero.PlaceAt({-15, 0, -12 - gap}, 0);
        ItemBase* fries = feeds ? &hero.Hold("items/fries") : nullptr;
        person.SetDestination({-11, 0, -12}, 1.3f);
        // As she passes in front of him: at her face, or at her middle.
        const float height = at > 0 ? at : feeds ? 1.55f : 1.1f;
        ASSERT_TRUE(RunUntil(
            [&] {
                hero.AimAt(person.Position() + kUp * height - kRight * trail);
                return person.Position().x > -15.1f;
            },
            4));
        reported.clear();
        TapKey(feeds ? Key::E : Key::F);
        Run(feeds ? 1 : 0.6);
        const QuestConditionType wanted =
            feeds ? QuestConditionType::FeedVisitor : QuestConditionType::HitSomeone;
        EXPECT_EQ(std::ranges::count(reported, wanted), counts ? 1 : 0)
            << (feeds ? "fed" : "punched") << " from " << gap << " m, the dot " << trail
            << " m behind";
        if (fries) {
            EXPECT_EQ(hero.HeldItem(), nullptr);
            if (!fries->IsEquipped()) fries->GetObject().SetActive(false);
        }
        person.GetObject().Root().SetActive(false);
        Run(0.6);
    }
}

// A photo counts the visitor whom the aim dot is near, right in front of him or a few paces off
// (a player photographed one against him, and it counted only once they stepped back), and not
// one who stands well aside of where the camera looks.
TEST_F(HeroInThePark, APhotoCountsAVisitorNearTheAimDot) {
    LaunchIntoTheEmptyOpenPark();
    QuestManager::Ins().CurrentStep()->conditionType2 = QuestConditionType2::TakePictureOfVisitor;
    int counted = 0;
    QuestEvents::OnStepByType2Completed.Subscribe(
        hero.Interaction(), [&](QuestConditionType2 type, std::string_view) {
            if (type == QuestConditionType2::TakePictureOfVisitor) ++counted;
        });
    VisitorBrain& visitor = *VisitorSpawner::Ins().SpawnVisitor();
    Step(2);
    hero.Hold("items/camera");
    const Vec3 feet{8, 0, -22};
    struct Case {
        float away, aside;
        bool counts;
    };
    for (const auto [away, aside, counts] :
         {Case{3, 0, true}, Case{2, 1.1f, true}, Case{3, 1.7f, true}, Case{5, 2.6f, true},
          Case{0.8f, 0, true}, Case{0.7f, 0.3f, true}, Case{1, -0.3f, true},
          Case{2, 4.5f, false}}) {
        visitor.Body().PuppetMaster().Teleport(feet + kForward * away, AngleAxis(180, kUp));
        hero.PlaceAt(feet, 0);
        hero.AimAt(feet + Vec3(aside, 1.2f, away));
        Run(0.5);
        counted = 0;
        TapKey(Key::F);
        Run(1.4);
        EXPECT_EQ(counted, counts ? 1 : 0) << away << " m away, the dot " << aside << " m aside";
    }
    // The regular at the pond, who is there all day and whom the spawner never sent in.
    visitor.Body().PuppetMaster().Teleport(feet - kForward * 20.0f, kNoRotation);
    VisitorBrain& regular = Get<VisitorBrain>("Visitors/Lumberjack/Character");
    regular.Body().PuppetMaster().Teleport(feet + kForward * 3.0f, AngleAxis(180, kUp));
    hero.PlaceAt(feet, 0);
    hero.AimAt(feet + Vec3(0, 1.2f, 3));
    Run(0.5);
    counted = 0;
    TapKey(Key::F);
    Run(1.4);
    EXPECT_EQ(counted, 1) << "the regular, 3 m away";
}

// A player puts the aim dot on somebody who walks by, a few metres off, and throws: he has not
// walked out from under it before it lands. Nor has he when the dot trails him by as far as he
// walks in a second or so, as the hand that turns the view follows him: the throw went past behind
// him.
TEST_F(HeroInThePark, PoopThrownWithTheAimDotOnSomebodyStrollingByLandsOnHim) {
    LaunchIntoTheEmptyOpenPark();
    int& hits = CountReports(QuestConditionType::ThrowHitVisitor);
    const Vec3 feet{8, 0, -22};
    struct Case {
        float off, way;  // He passes from left to right (1) and from right to left (-1).
        float lead;      // Seconds of his walk that the dot is ahead of where he will be.
    };
    // The camera takes some frames to come round: as far as he walks meanwhile, ahead of him.
    constexpr float kAimingSeconds = 13 / 60.f;
    constexpr float kTrailing = -1.3f;
    for (const auto [off, way, lead] :
         {Case{3, 1, kAimingSeconds}, Case{5, 1, kAimingSeconds}, Case{3, -1, kAimingSeconds},
          Case{5, -1, kAimingSeconds}, Case{9, 1, kAimingSeconds}, Case{9, -1, kAimingSeconds},
          Case{6, 1, kTrailing}, Case{9, -1, kTrailing}}) {
        VisitorBrain& stroller = *VisitorSpawner::Ins().SpawnVisitor();
        stroller.Body().PuppetMaster().Teleport(feet + Vec3(-5 * way, 0, off),
                                                AngleAxis(90 * way, kUp));
        const float speed = stroller.Config().WalkSpeed();
        const auto strollFor = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                stroller.Body().SetDestination(feet + Vec3(6 * way, 0, off), speed);
                Step();
            }
        };
        hero.PlaceAt(feet, 0);
        // A rock, as poop splashes on whoever is near where it lands.
        hero.Hold(lead > 0 ? "items/poop" : "items/rock");
        strollFor(90);
        hero.AimAt(stroller.Body().Position() + kUp * 1.2f + kRight * way * speed * lead);
        const Ray dot = Camera::Main()->ViewportPointToRay(Vec2(0.5f));
        const Vec3 chest = stroller.Body().Position() + kUp * 1.2f;
        if (lead > 0) {
            ASSERT_LT(Length(Cross(dot.direction, chest - dot.origin)), 0.25f) << off << " m off";
        }

        hits = 0;
        TapKey(Key::Q);
        strollFor(60);
        EXPECT_GE(hits, 1) << off << " m off, going " << way << ", at " << speed << " m/s, the dot "
                           << lead << " s ahead";
        VisitorSpawner::Ins().DespawnAll();
    }
}

// Somebody who stands a pace or two in front of him is below the middle of a view that looks down
// from far back, or level over his head: what is thrown goes to him, not past him. Farther off,
// where the middle of the view passes beside him, it goes where the view looks.
TEST_F(HeroInThePark, ARockThrownAtSomebodyJustInFrontOfHimLandsOnHim) {
    LaunchIntoTheEmptyOpenPark();
    int& hits = CountReports(QuestConditionType::ThrowHitVisitor);
    struct Case {
        float ahead, aside, tilt, zoom;
        bool lands;
    };
    float along = 2;
    for (const Case c : {Case{1.6f, 0, 35, 100, true}, Case{2.4f, 0.4f, 35, 100, true},
                         Case{1.4f, -0.3f, -5, -100, true}, Case{1.2f, 0.3f, 0, 0, true},
                         Case{2.6f, 2.2f, 35, 100, false}}) {
        // Each a few paces along from the last, clear of what that left lying about.
        const Vec3 feet{along += 3, 0, -22};
        const auto standFor = VisitorStandingAt(feet + Vec3(c.aside, 0, c.ahead)).standFor;
        hero.PlaceAt(feet, 0);
        hero.FollowCamera().UpdateWithInput(10, c.zoom, Vec2(0));
        Tilt(c.tilt);
        hero.Hold("items/rock");
        standFor(30);
        hits = 0;
        TapKey(Key::Q);
        standFor(60);
        EXPECT_EQ(hits > 0, c.lands) << c.ahead << " m ahead and " << c.aside
                                     << " m aside, the camera " << c.tilt << " degrees down";
        VisitorSpawner::Ins().DespawnAll();
    }
}

// Somebody standing some paces off, with the aim dot a little beside her: the farther off she is,
// the wider the miss that still finds her, as a thumb's slip is an angle. Players put the dot on
// her legs as often as on her chest, or on the path at her feet, short of her. Well aside of her,
// what is thrown goes where the dot rests.
TEST_F(HeroInThePark, ARockThrownWithTheDotALittleBesideSomebodyFarOffLandsOnHer) {
    LaunchIntoTheEmptyOpenPark();
    // The guard at the gate stands just in front of him, on the left, and would take the throw.
    Get("Police/Guard").SetActive(false);
    int& hits = CountReports(QuestConditionType::ThrowHitVisitor);
    const Vec3 feet{8, 0, -27};
    struct Case {
        float ahead, aside, up, short_;
        bool lands;
    };
    constexpr float kChest = 1.2f;
    for (const auto [ahead, aside, up, short_, lands] :
         {Case{6, 0.7f, kChest, 0, true}, Case{9, -0.9f, kChest, 0, true},
          Case{11, 1, kChest, 0, true}, Case{8, 1.6f, kChest, 0, true}, Case{6, 0.9f, 0, 0, true},
          Case{7, 0.9f, 0.4f, 0, true}, Case{7, -0.7f, 0, 0.6f, true}, Case{11, 0.8f, 0, 1, true},
          Case{11, 0, 0, 2.5f, true}, Case{6, 2, kChest, 0, false}, Case{8, 3, kChest, 0, false},
          Case{10, -3, kChest, 0, false}, Case{9, 2.5f, 0, 0, false},
          Case{7, -2, 0.5f, 0, false}}) {
        const Vec3 spot = feet + kForward * ahead;
        EXPECT_EQ(ThrowLands("items/rock", feet, spot, spot + Vec3(aside, up, -short_), hits),
                  lands)
            << ahead << " m ahead, the dot " << aside << " m aside, " << up << " m up and "
            << short_ << " m short of her";
    }
}

// Sent to hit people with the rock, whoever they are, he throws at one with the dot a couple of
// metres beside her: a player did, and the rock flew on past. Well aside of her, it goes where the
// dot rests.
TEST_F(HeroInThePark, SentToHitPeopleARockGoesToOneWithTheDotACoupleOfMetresBesideHer) {
    int& hits = AtTheRockThrowing();
    const Vec3 feet{8, 0, -27};
    for (const auto [ahead, aside, lands] :
         {std::tuple(6.0f, 2.0f, true), std::tuple(7.0f, -2.2f, true),
          std::tuple(6.0f, 3.6f, false)}) {
        const Vec3 spot = feet + kForward * ahead;
        EXPECT_EQ(ThrowLands("items/rock", feet, spot, spot + Vec3(aside, 1.2f, 0), hits), lands)
            << ahead << " m ahead, the dot " << aside << " m aside";
    }
}

// Sent to hit people with the rock, a throw that strikes a visitor counts once, on the head as on
// the chest, and the souvenir store's keeper behind her counter is somebody too. A throw at the
// head counted at every bounce, and players threw at the keeper for nothing.
TEST_F(HeroInThePark, SentToHitPeopleARockCountsOnceOnAVisitorAndOnTheStoresKeeperWithTheDotByHer) {
    int& hits = AtTheRockThrowing();
    const Vec3 feet{8, 0, -27};
    const Vec3 spot = feet + kForward * 4.0f;
    const auto throwAt = [&](Vec3 dot, const std::function<void(int)>& wait) {
        hero.Hold("items/rock");
        hero.AimAt(dot);
        wait(30);
        hits = 0;
        TapKey(Key::Q);
        wait(120);
        return hits;
    };
    for (const float up : {1.1f, 1.65f}) {
        const auto standFor = VisitorStandingAt(spot).standFor;
        hero.PlaceAt(feet, 0);
        EXPECT_EQ(throwAt(spot + kUp * up, standFor), 1) << up << " m up her";
        VisitorSpawner::Ins().DespawnAll();
        Step(2);
    }
    // From beside her counter inside the store, where a player's rock came back off nothing; and
    // across it, where the rock may knock a souvenir from it onto her, which counts as well, as
    // whatever touches her does.
    // With the dot on her, or on the shelf or the wall a little beside her, where a player's rock
    // went past her to the shelf.
    const Vec3 keeper = Get("Plaza/Greeter").Position();
    const auto throwAtHer = [&](Vec3 from, float aside) {
        hero.PlaceAt(from, SignedAngle(kForward, Flat(keeper - from), kUp));
        const Vec3 side = Normalized(Cross(kUp, Flat(keeper - from)));
        return throwAt(keeper + kUp * 1.3f + side * aside, [&](int frames) { Step(frames); });
    };
    for (const float aside : {0.0f, -0.5f, 0.5f}) {
        EXPECT_EQ(throwAtHer(keeper + Vec3(-2.2f, 0, 0.5f), aside), 1)
            << "the keeper, from beside her counter, the dot " << aside << " m aside";
        EXPECT_GE(throwAtHer(keeper + Vec3(0, 0, 2.6f), aside), 1)
            << "the keeper, across her counter, the dot " << aside << " m aside";
    }
}

// Sent to hit people with the rock, he throws it at one who stands a pace off abreast of him, with
// the dot on whatever lies ahead: a player threw with a farmer at his side, and it went to the
// lamp post that the dot rested on. Behind him, between him and the camera, she is not thrown at.
TEST_F(HeroInThePark, SentToHitPeopleARockGoesToOneAbreastOfHim) {
    int& hits = AtTheRockThrowing();
    const Vec3 feet{8, 0, -27};
    for (const auto [aside, ahead, lands] :
         {std::tuple(0.8f, 0.0f, true), std::tuple(-0.9f, 0.2f, true),
          std::tuple(1.1f, -0.2f, true), std::tuple(1.2f, -1.3f, false)}) {
        EXPECT_EQ(LevelRockThrowLands(feet, feet + Vec3(aside, 0, ahead), hits), lands)
            << aside << " m aside, " << ahead << " m ahead";
    }
}

// The visitor whom the mission points at and outlines, for him to throw at, is thrown at with the
// aim dot an arm's length beside her, or on the ground a few paces short of her: three players
// threw their first poop at the outlined visitor by the bars with the dot that far off her, and
// missed, another with the view looking down on him, and one more with her a third of the way from
// the dot to the edge of the view. Well aside of her, it goes where the dot rests.
TEST_F(HeroInThePark, TheVisitorTheMissionPointsAtIsThrownAtWithTheDotBesideHer) {
    const Vec3 feet{8, 0, -27};
    struct Case {
        float ahead, aside, up, short_;
        bool lands;
    };
    constexpr float kChest = 1.2f;
    for (const auto [ahead, aside, up, short_, lands] :
         {Case{8, 6, kChest, 0, false}, Case{4, 1, kChest, 0, true},
          Case{8, -1.5f, kChest, 0, true}, Case{3.5f, -0.9f, kChest, 0, true},
          Case{4, 1.6f, kChest, 0, true}, Case{4.5f, -1.8f, kChest, 0, true},
          Case{5, 0.4f, 0, 2, true}, Case{4, 2.5f, kChest, 0, true}, Case{8, 4, kChest, 0, true},
          Case{4, 4, kChest, 0, false}}) {
        LaunchAtQuest(2);
        Report(Type2::StartQuest, "OldChicken");
        Report(Type2::InteractItem, "Poop");
        VisitorSpawner::Ins().DespawnAll();
        int& hits = CountReports(QuestConditionType::ThrowHitVisitor);
        const Vec3 spot = feet + kForward * ahead;
        hero.PlaceAt(feet, 0);
        const auto standFor = VisitorStandingAt(spot).standFor;
        // The guidance looks again for the nearest every two seconds.
        standFor(150);
        const auto* marked = ProximityGuidanceSystem::Ins().LockedHighlightItem();
        ASSERT_TRUE(marked && Distance(Flat(marked->ArrowTargetTransform()->Position()), spot) < 1)
            << "the mission points elsewhere";
        hero.Hold("items/poop");
        hero.AimAt(spot + Vec3(aside, up, -short_));
        standFor(20);
        TapKey(Key::Q);
        standFor(90);
        EXPECT_EQ(hits > 0, lands) << ahead << " m ahead, the dot " << aside << " m aside, " << up
                                   << " m up and " << short_ << " m short of her";
    }
}

// Somebody a pace ahead and to one side, where the view from behind his shoulder passes beside
// her to what lies far behind: the rock goes to her.
TEST_F(HeroInThePark, ARockThrownWithSomebodyAPaceAheadToOneSideLandsOnHer) {
    LaunchIntoTheEmptyOpenPark();
    int& hits = CountReports(QuestConditionType::ThrowHitVisitor);
    const Vec3 feet{8, 0, -22};
    for (const Vec3 off : {Vec3(-0.8f, 0, 1.1f), Vec3(0.8f, 0, 1.0f), Vec3(-0.9f, 0, 1.3f)}) {
        EXPECT_TRUE(LevelRockThrowLands(feet, feet + off, hits))
            << off.x << " m aside, " << off.z << " m ahead";
    }
}

// A player who swings the view round and throws at once: what he throws goes where the view looks,
// and is not stopped by himself before he has turned there.
TEST_F(HeroInThePark, AThrowGoesWhereTheViewLooksEvenBeforeHeHasTurnedThere) {
    LaunchIntoTheEmptyOpenPark();
    const Vec3 feet{8, 0, -22};
    for (const float turn : {-60, -30, 30, 60}) {
        hero.PlaceAt(feet, 0);
        Step(20);
        ItemBase& poop = hero.Hold("items/poop");
        // At once, as a quick drag does, and settled.
        JXWCharacterCamera& camera = hero.FollowCamera();
        camera.UpdateWithInput(10, 0, Vec2(turn, 0));
        const Vec3 looks = Flat(camera.GetObject().Forward());
        ASSERT_GT(Angle(looks, hero.Controller().GetObject().Forward()), 30) << turn;
        TapKey(Key::Q);
        Run(1.2);
        const Vec3 went = Flat(poop.Position() - feet);
        EXPECT_GT(Length(went), 4) << "the view turned " << turn;
        EXPECT_LT(Angle(went, looks), 15) << "the view turned " << turn;
        poop.GetObject().SetActive(false);
    }
}

// Somebody off to one side, whom the aim dot rests on, is who a punch goes to, before he has
// turned to where the camera looks.
TEST_F(HeroInThePark, APunchGoesWhereTheAimDotRestsEvenBeforeHeHasTurnedThere) {
    LaunchAtQuest(3);
    Step(2);
    int& hits = CountReports(QuestConditionType::HitSomeone);
    const Vec3 feet{-20, 0, -14};
    for (const float aside : {0.0f, 30.0f, -30.0f}) {
        const Vec3 there = feet + AngleAxis(aside, kUp) * kForward * 1.6f;
        NPCBody& person = SpawnPerson(*this, there);
        Step(30);
        hero.PlaceAt(feet, 0);
        JXWCharacterCamera& camera = hero.FollowCamera();
        for (int turns = 0; turns < 12; ++turns) {
            const float off =
                SignedAngle(Flat(camera.GetObject().Forward()), Flat(there - feet), kUp);
            camera.UpdateWithInput(10, 0, Vec2(off * 0.5f, 0));
        }
        // At once, while he is still turning to where the camera looks.
        Step();
        ASSERT_LT(Distance(hero.Controller().GetObject().Forward(), kForward), 0.1f);
        hits = 0;
        TapKey(Key::F);
        Run(0.6);
        EXPECT_EQ(hits, 1) << aside << " degrees aside";
        person.GetObject().Root().SetActive(false);
        Run(0.5);
    }
}

TEST_F(HeroInThePark, ALooseItemBesideHimIsReachedWithoutTiltingTheView) {
    LaunchAtQuest(4);
    Report(Type2::StartQuest, "OldChicken");
    Step(2);
    ItemBase& rock = *Spawn("{ extends: items/rock }").Find<ItemBase>();
    rock.PickupHandler()->Rb()->SetKinematic(true);
    const Vec3 feet{-14, 0, -14.5f};
    struct Spot {
        float side, ahead;
    };
    for (const Spot spot : {Spot{1.1f, 0}, Spot{-1.1f, 0.4f}, Spot{0.9f, 0.9f}, Spot{-0.6f, 1.2f},
                            // Just walked past it.
                            Spot{0.9f, -0.35f}, Spot{-1, -0.3f}}) {
        for (const float tilt : {-20, 0, 10}) {
            rock.GetObject().SetPosition(feet + Vec3(spot.side, 0.12f, spot.ahead));
            hero.PlaceAt(feet, 0);
            Tilt(tilt);
            EXPECT_EQ(hero.Interaction().HighlightedItem(), &rock)
                << spot.side << " m aside and " << spot.ahead << " m ahead, the camera " << tilt
                << " degrees down";
        }
    }

    // What his gaze meets comes first: the door's lock in front of him, with a rock beside.
    LaunchAtQuest(3);
    Report(Type2::StartQuest, "OldChicken");
    Step(2);
    ItemBase* lock = Get("QuestPlaces/CageDoor").FindInChildren<ItemBase>();
    ASSERT_NE(lock, nullptr);
    const Vec3 before{lock->Position().x - 0.75f, 0, lock->Position().z};
    SpawnStill("items/rock").GetObject().SetPosition(before + Vec3(0, 0.12f, 0.9f));
    hero.PlaceAt(before, 90);
    Tilt(0);
    EXPECT_EQ(hero.Interaction().HighlightedItem(), lock);

    // A dispenser beside him is worked by aiming at it, never by a glance: E for something else
    // must not buy an ad.
    const Vec3 dispenser = Get("Fixtures/CageDispenser").Position();
    hero.PlaceAt(dispenser + Vec3(1.1f, 0, -0.3f), 0);
    Tilt(0);
    EXPECT_EQ(hero.Interaction().HighlightedItem(), nullptr);
}

// Of two loose items that lie close together, the one that the aim dot rests on is the one he
// takes, though the other lies nearer or between.
TEST_F(HeroInThePark, OfTwoItemsLyingTogetherTheOneTheAimDotRestsOnIsTaken) {
    LaunchAtQuest(3);
    Step(2);
    const auto lay = [&](std::string_view path, Vec3 at) -> ItemBase& {
        ItemBase& item = *Spawn(fmt::format("{{ extends: {} }}", path)).Find<ItemBase>();
        item.PickupHandler()->Rb()->SetKinematic(true);
        item.GetObject().SetPosition(at);
        return item;
    };
    const Vec3 feet{-15, 0, -17};
    struct Case {
        std::string_view aimed, other;
        Vec3 beside;
    };
    for (const auto& [aimed, other, beside] : {Case{"items/food", "items/rock", {0.45f, 0, -0.35f}},
                                               Case{"items/rock", "items/photo", {-0.4f, 0, -0.3f}},
                                               Case{"items/poop", "items/fist", {0.3f, 0, -0.6f}},
                                               Case{"items/food", "items/rock", {0, 0, -0.6f}}}) {
        for (const float away : {1.6f, 2.3f}) {
            const Vec3 spot = feet + kForward * away + kUp * 0.12f;
            ItemBase& wanted = lay(aimed, spot);
            ItemBase& near = lay(other, spot + beside);
            Step(2);
            hero.PlaceAt(feet, 0);
            hero.AimAt(wanted.Position());
            TapKey(Key::E);
            EXPECT_EQ(hero.HeldItem(), &wanted)
                << aimed << " " << away << " m away, " << other << " beside it, took "
                << (hero.HeldItem() ? hero.HeldItem()->ItemID : "nothing");
            if (hero.HeldItem()) hero.Interaction().OnDropButton();
            wanted.GetObject().SetActive(false);
            near.GetObject().SetActive(false);
            Step(2);
        }
    }
}

// Somebody standing a few paces ahead, as visitors at the bars do, does not keep him from what lies
// beside him.
TEST_F(HeroInThePark, ALooseItemBesideHimIsReachedWithSomebodyStandingAhead) {
    LaunchAtQuest(3);
    Step(2);
    ItemBase& fries = *Spawn("{ extends: items/fries }").Find<ItemBase>();
    fries.PickupHandler()->Rb()->SetKinematic(true);
    const Vec3 feet{-14, 0, -14.5f};
    NPCBody& person = SpawnPerson(*this, feet + Vec3(0.3f, 0, 2.6f));
    Step(30);
    for (const Vec3 beside : {Vec3(1, 0.12f, 0), Vec3(-1, 0.12f, 0.3f), Vec3(0.8f, 0.12f, 0.7f)}) {
        fries.GetObject().SetPosition(feet + beside);
        hero.PlaceAt(feet, 0);
        Tilt(0);
        const auto* lit = dynamic_cast<Component*>(hero.Interaction().HighlightedItem());
        EXPECT_EQ(hero.Interaction().HighlightedItem(), &fries)
            << beside.x << " m aside and " << beside.z << " m ahead, lit "
            << (lit ? lit->GetObject().Name() : "nothing");
    }
    person.GetObject().Root().SetActive(false);
}

// Of two loose items beside him, the one that the mission points at is the one he takes.
TEST_F(HeroInThePark, OfTwoLooseItemsBesideHimTheMissionsComesFirst) {
    struct Spot {
        const char* where;
        Vec3 food;  ///< From his feet, as he faces along z.
        Vec3 rock;
    };
    // Looking past both, so that the aim dot rests on neither.
    const Spot spots[] = {
        {"both beside him, the rock the nearer", {1.2f, 0, 0}, {-1, 0, 0}},
        {"the food two paces ahead, the rock at his feet", {0.2f, 0, 2.3f}, {0.25f, 0, 0.7f}},
        {"the food two paces ahead, the rock a pace ahead", {-0.3f, 0, 2.2f}, {0, 0, 1.1f}},
    };
    ItemBase* food = StartForItem(0);
    ASSERT_NE(food, nullptr);
    ItemBase& rock = SpawnStill("items/rock");
    const Vec3 feet = Flat(food->Position()) + Vec3(-1.2f, 0, 0);
    for (const Spot& spot : spots) {
        hero.PlaceAt({-20, 0, -12}, 0);
        Step(2);
        food->GetObject().SetPosition(feet + spot.food + Vec3(0, food->Position().y, 0));
        rock.GetObject().SetPosition(feet + spot.rock + Vec3(0, 0.12f, 0));
        hero.PlaceAt(feet, 0);
        Tilt(0);
        EXPECT_EQ(hero.Interaction().HighlightedItem(), food) << spot.where;
        TapKey(Key::E);
        EXPECT_EQ(hero.HeldItem(), food) << spot.where;
        hero.Interaction().OnDropButton();
        Step(2);
    }
}

// Sent for poop, he reaches the ring's poop from a couple of paces off, looking a little up or
// down, and not the rock that he has just put down by his feet.
TEST_F(HeroInThePark, SentForPoopEIsForTheRingsPoopAndNotARockByHisFeet) {
    LaunchAtQuest(2);
    Report(Type2::StartQuest, "OldChicken");
    ASSERT_TRUE(RunUntil([] { return ProximityGuidanceSystem::Ins().LockedHighlightItem(); }, 3));
    const auto* poop =
        dynamic_cast<ItemBase*>(ProximityGuidanceSystem::Ins().LockedHighlightItem());
    ASSERT_NE(poop, nullptr);
    ItemBase& rock = *Spawn("{ extends: items/rock }").Find<ItemBase>();
    for (const float back : {1.2f, 2.0f, 2.4f}) {
        for (const float tilt : {-10, 0, 10}) {
            const Vec3 feet = Flat(poop->Position()) - kForward * back;
            hero.PlaceAt(feet - kForward * 3.0f, 0);
            Step(2);
            rock.GetObject().SetPosition(feet + Vec3(0.25f, 0.3f, 0.3f));
            rock.PickupHandler()->Rb()->SetVelocity(Vec3(0));
            hero.PlaceAt(feet, 0);
            Tilt(tilt);
            Step(20);
            const auto* lit = dynamic_cast<const ItemBase*>(hero.Interaction().HighlightedItem());
            EXPECT_EQ(lit ? lit->ItemID : "nothing", std::string(ItemID::Poop))
                << back << " m off, tilted " << tilt;
        }
    }
}

// The opened leaf lies back along the bars, so that walking along them outside takes him into the
// doorway and not into a corner between the leaf and the bars.
TEST_F(HeroInThePark, OutsideTheBarsHeWalksAlongThemIntoTheOpenedCageDoorway) {
    LaunchAtQuest(4);
    Step(2);
    constexpr float kBars = -9;
    hero.PlaceAt({kBars + 0.8f, 0, -8}, 180);
    const bool reached = WalkUntil([&] { return hero.Position().z < -15; }, 4);
    EXPECT_TRUE(reached) << "stopped at z " << hero.Position().z;
    // Behind a visitor who may stand by the bars, not out round her.
    EXPECT_LT(hero.Position().x, kBars + 2.4f);

    hero.PlaceAt(hero.Position(), 270);
    EXPECT_TRUE(WalkUntil([&] { return hero.Position().x < kBars - 1.5f; }, 2));
}

// Walked at the bars up to two paces beside the opened cage door, from inside or outside, straight
// at them or a little askew, turned away from the doorway, he steps aside along the bars into the
// doorway and through it, rather than stopping there or sliding on along them to the corner:
// players walked into the bars beside the doorway again and again, making for the chicken or the
// way out.
TEST_F(HeroInThePark, WalkedAtTheBarsBesideTheCageDoorwayHeStepsAsideThroughIt) {
    LaunchAtQuest(5);
    Step(2);
    constexpr float kBars = -9, kDoorway = -15;
    struct Walk {
        float off, away;
        bool fromInside;
    };
    std::vector<Walk> walks;
    for (const float off :
         {-3.0f, -2.7f, -2.4f, -2.1f, -1.8f, -1.4f, 1.4f, 1.8f, 2.1f, 2.4f, 2.7f, 3.0f}) {
        walks.insert(walks.end(), {Walk{off, 0, true}, Walk{off, 0, false}});
    }
    // Turned 15 or 25 degrees away from the doorway, from either side of it, inside or out: outside
    // north of it, the opened leaf lies back along the bars.
    for (const float off : {1.5f, -1.5f}) {
        for (const bool fromInside : {true, false}) {
            const float sign = off > 0 ? 1 : -1;
            walks.insert(
                walks.end(),
                {Walk{off, 25, fromInside}, Walk{off + sign * 0.3f, 15, fromInside},
                 Walk{off + sign * 0.3f, 25, fromInside}, Walk{off + sign * 0.6f, 15, fromInside}});
        }
    }
    std::vector<std::string> faults;
    for (const auto [off, away, fromInside] : walks) {
        // Turned from straight at the bars towards the side that he stands on.
        const float straight = fromInside ? 90 : 270;
        const float turn = (off > 0) == fromInside ? -away : away;
        hero.PlaceAt({fromInside ? kBars - 1.5f : kBars + 1.5f, 0, kDoorway + off},
                     straight + turn);
        const bool through = WalkUntil(
            [&] {
                return fromInside ? hero.Position().x > kBars + 0.8f
                                  : hero.Position().x < kBars - 0.8f;
            },
            3);
        if (!through) {
            faults.push_back(fmt::format("{} m along, {} degrees away, from {}: {:.2f}, {:.2f}",
                                         off, away, fromInside ? "inside" : "outside",
                                         hero.Position().x, hero.Position().z));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// Along the farm's picket fence, outside it and inside it from the gateway to the chicken run, he
// walks on past the bushes and roses beside it: in the gap between one and the fence, narrower than
// him, a player holding a key against the fence did not move for six seconds.
TEST_F(HeroInThePark, AlongTheFarmsPicketFenceHeWalksOnPastTheBushesBesideIt) {
    LaunchIntoTheEmptyOpenPark();
    Step(2);
    struct Walk {
        float z, from, to;
    };
    for (const auto [z, from, to] :
         {Walk{5.35f, -41, -21}, Walk{5.35f, 4, -17.5f}, Walk{6.65f, 4, 0.6f}}) {
        EXPECT_TRUE(TrotsAlongTo({from, 0, z}, to))
            << "from " << from << " along z = " << z << ", he stopped at " << hero.Position().x
            << ", " << hero.Position().z;
    }
}

// Behind the barn, where the farm's staff come to work, the way between it and the hedge runs on
// past the silo into the open: a rose between the silo and the hedge shut it, and a player who
// had walked in along the hedge walked up and down it for a minute and a half.
TEST_F(HeroInThePark, BehindTheBarnHeWalksOnAlongTheHedgePastTheSilo) {
    LaunchIntoTheEmptyOpenPark();
    Step(2);
    // Who come to work that way, and would be in it.
    for (FarmNPCBrain* staff : Scene::FindAll<FarmNPCBrain>())
        staff->GetObject().Root().SetActive(false);
    constexpr float kAlongTheHedge = 40.7f;
    for (const auto [from, to] : {std::pair{4.f, 21.f}, std::pair{21.f, 4.f}}) {
        EXPECT_TRUE(TrotsAlongTo({from, 0, kAlongTheHedge}, to))
            << "from " << from << ", he stopped at " << hero.Position().x << ", "
            << hero.Position().z;
    }
}

// The farm gate's opened wings lie back along the fence, so that walking along it inside the farm
// takes him into the gateway and not into a corner between a wing and the fence.
TEST_F(HeroInThePark, InsideTheFarmHeWalksAlongTheFenceIntoTheOpenedGateway) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    constexpr float kGateway = 8;
    for (const float from : {-5.5f, 5.5f}) {
        hero.PlaceAt({kGateway + from, 0, 6.7f}, from < 0 ? 90 : 270);
        const bool reached =
            WalkUntil([&] { return std::abs(hero.Position().x - kGateway) < 0.5f; }, 3);
        EXPECT_TRUE(reached) << "from " << from << " m along, stopped at x " << hero.Position().x
                             << ", z " << hero.Position().z;
        // And out through it.
        hero.PlaceAt({kGateway, 0, 7}, 180);
        EXPECT_TRUE(WalkUntil([&] { return hero.Position().z < 4.5f; }, 2));
    }
}

// The old chicken sends him for the bananas from her pen; from wherever in front of her he heard
// her out, he runs straight to them, rather than into the side of her pen.
TEST_F(HeroInThePark, FromTheOldChickenHeRunsStraightToTheBananasThatSheSendsHimFor) {
    ItemBase* bananas = StartForItem(0);
    ASSERT_NE(bananas, nullptr);
    const Object& chicken = Get("Givers/OldChicken");
    const Vec3 ahead = Normalized(Flat(chicken.Forward()));
    for (const float round : {-90.f, -60.f, -30.f, 0.f, 30.f, 60.f, 90.f}) {
        const Vec3 feet = Flat(chicken.Position()) + FromEuler({0, round, 0}) * ahead * 0.9f;
        const Vec3 way = Flat(bananas->Position()) - feet;
        hero.PlaceAt(feet, SignedAngle(kForward, way, kUp));
        const bool reached =
            WalkUntil([&] { return Length(Flat(bananas->Position() - hero.Position())) < 1; }, 2);
        EXPECT_TRUE(reached) << round << " degrees round her, stopped at " << hero.Position().x
                             << ", " << hero.Position().z;
    }
}

// On his way to the old chicken, from where he wakes or, once the cage is open, from its door, he
// stops a few paces off to hear her out: what she sends him for lies in view there, clear of the
// stick and the buttons in the corners below. The bananas lay beside him, at the edge of the screen
// under the stick; the fries, the camera, the rock, the bat and the headphones behind him, or at an
// edge under the stick or the buttons.
TEST_F(HeroInThePark, WhatTheOldChickenSendsHimForLiesInViewOfWhereHeHearsHerOut) {
    const Vec3 door{-10, 0, -15};
    LaunchAtQuest(0);
    const Vec3 bed = Flat(Get("Player").Position());
    const Vec3 her = Flat(Get("Givers/OldChicken").Position());
    // Of the rocks and bats that lie about, the nearest to where he hears her out.
    const Vec3 heard = her + Normalized(bed - her) * 3.5f;
    for (const auto [quest, fromTheDoorToo] :
         {std::pair{0, false}, {6, true}, {7, true}, {9, true}, {11, true}, {18, true}}) {
        ItemBase* item =
            StartForItem(quest, std::pair{heard, SignedAngle(kForward, her - heard, kUp)});
        ASSERT_NE(item, nullptr) << "mission " << quest + 1;
        const std::string mission = fmt::format("mission {}", quest + 1);
        ExpectInViewHearingHerOut(her, bed, *item, mission + " from the start");
        if (fromTheDoorToo) ExpectInViewHearingHerOut(her, door, *item, mission + " from the door");
    }
}

// Sent for the rock from the farm, where he has slapped the hens of the mission before it, the
// arrow stands over one in the farm, a few paces off: over the one in the cage it was seen over the
// farm's fence as if it lay just behind it, and a player tried for minutes to reach it through the
// fence.
TEST_F(HeroInThePark, SentForTheRockFromAmongTheFarmsHensHeIsPointedAtOneInTheFarm) {
    constexpr float kFarmsFence = 6;
    constexpr float kAFewPaces = 12;
    // Among the hens in the run, by the egg barn's south wall, at the run's gap and down the lane.
    for (const Vec3 feet : {Vec3{-9, 0, 12.4f}, Vec3{-4, 0, 7.5f}, Vec3{-15.5f, 0, 8},
                            Vec3{-9.5f, 0, 19.5f}, Vec3{-3, 0, 22}}) {
        const std::string from = fmt::format("from {}, {}", feet.x, feet.z);
        ItemBase* rock = StartForItem(9, std::pair{feet, 180.0f});
        ASSERT_NE(rock, nullptr) << from;
        EXPECT_GT(rock->Position().z, kFarmsFence) << from;
        EXPECT_LT(Distance(Flat(rock->Position()), feet), kAFewPaces) << from;
    }
    // Turned to the old chicken across the fence, as to take the mission on, he has it ahead of
    // him: with it behind him, a player walked on towards her and was held in a corner.
    for (const Vec3 feet : {Vec3{-9, 0, 12.4f}, Vec3{-13, 0, 15}, Vec3{-5, 0, 15.5f}}) {
        ItemBase* rock = StartForItem(9, std::pair{feet, 180.0f});
        ASSERT_NE(rock, nullptr);
        hero.FollowCamera().ResetToForward(Flat(Get("Givers/OldChicken").Position() - feet));
        Run(1);
        EXPECT_TRUE(ClearOfTheCorners(rock->Position())) << "from " << feet.x << ", " << feet.z;
    }
}

// Taking what he has stolen or filled into the cage, the arrow stands over the cage's doorway, the
// way in, from the plaza, the farm's trough and the bars: with the hat, a player walked round the
// cage by memory, and with the bottle, whose arrow stayed over the trough, another went round it
// for minutes.
TEST_F(HeroInThePark, TakingWhatTheMissionWantsIntoTheCageTheArrowStandsOverItsDoorway) {
    const Vec3 doorway{-9, 0, -15};
    for (const auto [quest, giver] :
         {std::pair{5, "OldChicken"}, std::pair{10, ""}, std::pair{21, "Elephant"}}) {
        LaunchAtQuest(quest);
        if (*giver) Report(Type2::StartQuest, giver);
        SkipTo("bring");
        const Arrow& arrow = GuidanceArrow();
        hero.PlaceAt({-8.1f, 0, -15}, 90);  // Out through the doorway, for it.
        Run(0.2);
        for (const Vec3 feet : {Vec3{4, 0, -12}, Vec3{10, 0, 8}, Vec3{-15, 0, -2.5f}}) {
            hero.PlaceAt(feet, 0);
            Run(0.6);
            const std::string where =
                fmt::format("mission {}, from {}, {}", quest + 1, feet.x, feet.z);
            EXPECT_TRUE(arrow.IsShowing()) << where;
            EXPECT_LT(Distance(Flat(arrow.GetObject().Position()), doorway), 1.5f) << where;
        }
    }
}

// Sent for the camera from beside the elephant outside, where players take the mission on from
// afar, he sees the one that the arrow stands over from wherever round her he stands: nothing
// stands between it and his eyes. By the fountain's bench, the bench and a bush hid it, and a
// player pressed E against the bush.
TEST_F(HeroInThePark, SentForTheCameraFromBesideTheElephantOutsideHeSeesIt) {
    LaunchAtQuest(7);
    const Vec3 green = Flat(Get("Givers/ElephantGreen").Position());
    // The room that the camera keeps about a post or a bush is no sight.
    const LayerMask seen = ~LayerMask::Named({"Bulk"});
    std::vector<std::string> hidden;
    for (const float round : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f}) {
        const Vec3 feet = green + FromEuler({0, round, 0}) * kForward * 3.0f;
        ItemBase* camera =
            StartForItem(7, std::pair{feet, SignedAngle(kForward, green - feet, kUp)});
        ASSERT_NE(camera, nullptr) << round;
        const Vec3 eyes = feet + kUp * 1.0f;
        const Vec3 along = camera->Position() - eyes;
        RayHit buffer[16];
        for (const RayHit& hit : Physics::RaycastAll(buffer, {eyes, Normalized(along)},
                                                     Length(along), seen, Triggers::Ignore)) {
            const Object& met = hit.collider->GetObject();
            if (!met.IsUnder(camera->GetObject()) && !met.IsUnder(Get("Player"))) {
                hidden.push_back(fmt::format(
                    "from {} degrees round her, {} is in the way of the one at {:.1f}, {:.1f}",
                    round, met.Path(), camera->Position().x, camera->Position().z));
            }
        }
    }
    EXPECT_TRUE(hidden.empty()) << fmt::format("{}", fmt::join(hidden, "\n"));
}

// Outside the farm, from along its picket fence, the trough's arrow shows over the fence: at the
// trough's own height it hung behind the fence, and a player with the bottle walked along it with
// no arrow in sight.
TEST_F(HeroInThePark, FromAlongTheFarmsFenceTheTroughsArrowShowsOverIt) {
    LaunchAtQuest(10);
    Step(2);
    const Object& trough = Get("QuestPlaces/Trough");
    const Vec3 arrow =
        trough.Position() + Get<ArrowTargetMarker>("QuestPlaces/Trough").ArrowOffset();
    const Object& fence = Get("Farm/Scenery/Boundary");
    for (const float along : {-2.0f, 2.0f, 5.0f, 13.0f}) {
        const Vec3 feet{along, 0, 4.5f};
        hero.PlaceAt(feet, SignedAngle(kForward, Flat(trough.Position() - feet), kUp));
        const Vec3 eye = hero.FollowCamera().GetObject().Position();
        RayHit buffer[16];
        const bool hidden = std::ranges::any_of(
            Physics::RaycastAll(buffer, {eye, Normalized(arrow - eye)}, Distance(arrow, eye),
                                LayerMask::All(), Triggers::Ignore),
            [&](const RayHit& hit) { return hit.collider->GetObject().IsUnder(fence); });
        EXPECT_FALSE(hidden) << "from " << along << " m along the fence";
    }
}

// The bottle mission starts as he reports the last to the elephant outside: from where he hears her
// out, coming from the cage door or from the plaza, the bottle lies in view, clear of the stick and
// the buttons. By the lamp east of her green it lay at the edge of the screen under the buttons.
TEST_F(HeroInThePark, TheBottleLiesInViewOfWhereHeHearsTheElephantOutsideOut) {
    LaunchAtQuest(10);
    const Vec3 her = Flat(Get("Givers/ElephantGreen").Position());
    const Vec3 heard = her + Vec3(0, 0, -3.5f);
    ItemBase* bottle = StartForItem(10, std::pair{heard, 0.0f});
    ASSERT_NE(bottle, nullptr);
    ExpectInViewHearingHerOut(her, {-8, 0, -15}, *bottle, "from the cage door");
    ExpectInViewHearingHerOut(her, {8, 0, -15}, *bottle, "from the plaza");
}

// Sent with the bottle to the farm's trough, from where it lies or from beside the elephant
// outside, where players take the mission on from afar, he walks straight at the trough's arrow
// and in through the farm's gateway. Behind the picket fence further west, the straight way ran
// into the fence, and players walked along it looking for the way in.
TEST_F(HeroInThePark, WithTheBottleHeWalksStraightThroughTheFarmsGatewayToTheTrough) {
    LaunchAtQuest(10);
    Step(2);
    const Vec3 trough = Flat(Get("QuestPlaces/Trough").Position());
    const Vec3 green = Flat(Get("Givers/ElephantGreen").Position());
    const Vec3 bottle = Flat(Get("QuestItems/Props/Water").Position());
    for (const Vec3 from :
         {bottle, green + Vec3(2, 0, 0), green + Vec3(0, 0, 2.5f), green + Vec3(-2, 0, 1)}) {
        hero.PlaceAt(from, SignedAngle(kForward, trough - from, kUp));
        const bool reached =
            WalkUntil([&] { return Length(Flat(hero.Position()) - trough) < 2; }, 8);
        EXPECT_TRUE(reached) << "from " << from.x << ", " << from.z << ", stopped at "
                             << hero.Position().x << ", " << hero.Position().z;
    }
}

// Having walked on past the bananas that the mission points at, with them up to three paces behind
// him to one side or straight behind, E takes them; from further behind it does not. A player who
// walked past the fries again and again had them three paces behind, under the buttons.
TEST_F(HeroInThePark, EReachesTheBananasThatHeWalkedPast) {
    ItemBase* bananas = StartForItem(0);
    const Vec3 lying{-14, 0.12f, -14.5f};
    struct Spot {
        float side, behind;
        bool taken;
    };
    for (const auto [side, behind, taken] :
         {Spot{0.8f, 1, true}, Spot{-0.9f, 0.8f, true}, Spot{0, 1.3f, true}, Spot{1, 1.3f, true},
          Spot{-1.2f, 1.8f, true}, Spot{0.9f, 2, true}, Spot{0.5f, 2.6f, true},
          Spot{-1, 2.8f, true}, Spot{0.5f, 3.6f, false}}) {
        for (const float tilt : {-20, 0, 10}) {
            ASSERT_NE(bananas, nullptr);
            bananas->GetObject().SetPosition(lying);
            hero.PlaceAt(Flat(lying) - Vec3(side, 0, -behind), 0);
            Tilt(tilt);
            TapKey(Key::E);
            EXPECT_EQ(hero.HeldItem() == bananas, taken)
                << side << " m aside and " << behind << " m behind him, the camera " << tilt
                << " degrees down";
            if (hero.HeldItem()) hero.Interaction().OnDropButton();
            Step(2);
            // Sent for them again.
            bananas = StartForItem(0);
        }
    }
}

// From where one mission ends he runs straight to where the next sends him: from beside the old
// chicken to the cage door, and out of the cage door, or from beside the elephant outside, to the
// farm's gate. Players ran into the side of her pen, and into a hay bale and a signpost.
TEST_F(HeroInThePark, HeRunsStraightOnToWhereTheNextMissionSendsHim) {
    LaunchAtQuest(8);
    Step(2);
    const Vec3 door = Flat(Get("QuestPlaces/CageDoor").Position()) - Vec3(0.8f, 0, 0);
    const Vec3 gate = Flat(Get("QuestPlaces/FarmGate").Position());
    const std::pair<Vec3, Vec3> ways[] = {{{-14.6f, 0, -9.4f}, door}, {{-14.9f, 0, -10.2f}, door},
                                          {{-7.6f, 0, -15}, gate},    {{-7.6f, 0, -13}, gate},
                                          {{-1.4f, 0, -6.4f}, gate},  {{1.2f, 0, -3.6f}, gate}};
    for (const auto& [start, goal] : ways) {
        hero.PlaceAt(start, SignedAngle(kForward, goal - start, kUp));
        // At his trot, with a little to spare, and not by sliding round what stood in the way.
        constexpr float kTrot = 5.2f;
        const double seconds = (Length(goal - start) - 2) / kTrot * 1.2 + 0.4;
        const bool reached =
            WalkUntil([&] { return Length(Flat(hero.Position()) - goal) < 2; }, seconds);
        EXPECT_TRUE(reached) << "from " << start.x << ", " << start.z << ", at "
                             << hero.Position().x << ", " << hero.Position().z << " after "
                             << seconds << " s";
    }
}

// "Go to the open cage door, just outside it": standing in the doorway, at its outer side or beside
// the opened leaf is being there; standing inside against the bars is not.
TEST_F(HeroInThePark, InTheCageDoorwayOrJustOutsideItHeHasReachedTheCageDoor) {
    struct Spot {
        const char* where;
        Vec3 feet;
        bool isThere;
    };
    const Spot spots[] = {
        {"in the doorway", {-9.3f, 0, -15}, true},
        {"at the doorway's outer side", {-8.8f, 0, -15}, true},
        {"beside the opened leaf", {-7.8f, 0, -11}, true},
        {"inside, against the bars by the doorway", {-9.6f, 0, -16.8f}, false},
        {"inside, against the bars by the leaf", {-9.6f, 0, -11.5f}, false},
    };
    LaunchAtQuest(4);
    for (const Spot& spot : spots) {
        hero.PlaceAt({-12, 0, -15}, 90);
        Step(2);
        Quests().GoToQuestByIndex(4);
        Report(Type2::StartQuest, "OldChicken");
        Step(2);
        ASSERT_EQ(Quests().CurrentStep()->Path(), "quests/04_hello/exit");
        hero.PlaceAt(spot.feet, 90);
        Step(2);
        EXPECT_LT(Distance(hero.Position(), spot.feet), 0.3f) << spot.where << ": no room there";
        EXPECT_EQ(Quests().CurrentStep()->Path() != "quests/04_hello/exit", spot.isThere)
            << spot.where;
    }
}

// One who already stands just outside the cage door when he is sent there, having accepted from
// beyond the bars, is there, without leaving the place and coming back.
TEST_F(HeroInThePark, SentToTheCageDoorWhereHeAlreadyStandsHeIsThere) {
    LaunchAtQuest(4);
    hero.PlaceAt({-8, 0, -14}, 270);
    Step(2);
    Report(Type2::StartQuest, "OldChicken");
    Step(2);
    EXPECT_NE(Quests().CurrentStep()->Path(), "quests/04_hello/exit");
    EXPECT_NE(Quests().CurrentStep()->Path(), "quests/04_hello/to_exit");
}

// Along the bars inside the cage, past its door, nothing stands so close to them that he is caught
// in between.
TEST_F(HeroInThePark, AlongTheBarsByTheCageDoorHeWalksOnUncaught) {
    LaunchAtQuest(3);
    Step(2);
    hero.PlaceAt({-9.7f, 0, -14}, 0);
    SetKey(Key::W, true);
    Run(1.5);
    SetKey(Key::W, false);
    EXPECT_GT(hero.Position().z, -11)
        << "he stopped at " << hero.Position().x << ", " << hero.Position().z;
}

// Walking in through the cage door to what is inside, or out to it from there, he never meets the
// cage's dispenser: it neither stops him nor lights up, so that E there starts no ad.
TEST_F(HeroInThePark, ThroughTheCageDoorHeNeverMeetsTheDispenser) {
    LaunchAtQuest(4);
    Step(2);
    const Object& dispenser = Get("Fixtures/CageDispenser");
    const auto* offer = dispenser.Find<ItemBase>();
    const Vec3 doorway{-8.4f, 0, -15};
    const Vec3 places[] = {{-15.5f, 0, -10.4f}, {-20, 0, -12.4f},    {-24.5f, 0, -20},
                           {-13.2f, 0, -20},    {-16.5f, 0, -17.5f}, {-12.2f, 0, -11}};
    const auto walk = [&](Vec3 from, Vec3 to) {
        hero.PlaceAt(from, Degrees(std::atan2(to.x - from.x, to.z - from.z)));
        float nearest = kInfinity;
        bool lit = false;
        const bool reached = WalkUntil(
            [&] {
                nearest = std::min(nearest, Length(Flat(hero.Position() - dispenser.Position())));
                lit = lit || hero.Interaction().HighlightedItem() == offer;
                return Length(Flat(to - hero.Position())) < 0.8f;
            },
            5);
        EXPECT_TRUE(reached) << "from " << from.x << ", " << from.z << " to " << to.x << ", "
                             << to.z << " he stopped at " << hero.Position().x << ", "
                             << hero.Position().z;
        EXPECT_GT(nearest, 1.6f) << "from " << from.x << ", " << from.z << " to " << to.x << ", "
                                 << to.z;
        EXPECT_FALSE(lit) << "from " << from.x << ", " << from.z << " to " << to.x << ", " << to.z;
    };
    for (const Vec3 place : places) {
        walk(doorway, place);
        walk(place, doorway);
    }
}

// On the plaza, between the bench and the bin beside it, there is room to walk through.
TEST_F(HeroInThePark, BetweenThePlazasBenchAndBinHeWalksThrough) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    const Vec3 from{-0.7f, 0, -10.6f}, to{3.1f, 0, -11.7f};
    hero.PlaceAt(from, SignedAngle(kForward, to - from, kUp));
    SetKey(Key::W, true);
    Run(1.2);
    SetKey(Key::W, false);
    EXPECT_GT(Dot(hero.Position() - from, Normalized(to - from)), 3)
        << "he stopped at " << hero.Position().x << ", " << hero.Position().z;
}

// Between the farm's windmill and the barrel beside it there is room to walk through, either way: a
// metre apart, the gap held him for seconds of W.
TEST_F(HeroInThePark, BetweenTheWindmillAndTheBarrelBesideItHeWalksThrough) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    constexpr float kMillRadius = 2.7f, kBarrelRadius = 0.44f;
    const Vec3 mill = Get("Farm/Scenery/Windmill").Position();
    const Vec3 barrel = Get("Farm/Scenery/Barrels/3").Position();
    const Vec3 across = Normalized(Flat(barrel - mill));
    const Vec3 along = Cross(kUp, across);
    const Vec3 middle =
        mill + across * ((Length(Flat(barrel - mill)) + kMillRadius - kBarrelRadius) / 2);
    for (const float way : {1.0f, -1.0f}) {
        for (const float aside : {-0.3f, 0.0f, 0.3f}) {
            const Vec3 from = middle - along * (way * 2.5f) + across * aside;
            hero.PlaceAt(from, SignedAngle(kForward, along * way, kUp));
            SetKey(Key::W, true);
            Run(1.5);
            SetKey(Key::W, false);
            EXPECT_GT(Dot(hero.Position() - from, along * way), 3.5f)
                << "going " << way << ", " << aside << " m aside: he stopped at "
                << hero.Position().x << ", " << hero.Position().z;
        }
    }
}

// Walking at the hen house from inside the chicken's pen, he meets its front or the fence, and
// never squeezes in between the two.
TEST_F(HeroInThePark, BesideTheHenHouseThereIsNoPocketToWedgeHimselfInto) {
    LaunchAtQuest(3);
    Step(2);
    struct Pocket {
        Vec3 from, deepest;
    };
    for (const Pocket pocket : {Pocket{{-14.6f, 0, -9.6f}, {-13.75f, 0, -8.0f}},
                                Pocket{{-16.2f, 0, -8.9f}, {-15.9f, 0, -7.0f}}}) {
        hero.PlaceAt(pocket.from, SignedAngle(kForward, Flat(pocket.deepest - pocket.from), kUp));
        SetKey(Key::W, true);
        Run(2);
        SetKey(Key::W, false);
        EXPECT_GT(Distance(Flat(hero.Position()), pocket.deepest), 0.9f)
            << "from " << pocket.from.x << ", " << pocket.from.z << " he got to "
            << hero.Position().x << ", " << hero.Position().z;
    }
}

// A bush is two lumps of leaves, and he stops at the smaller one's leaves as at the larger's.
TEST_F(HeroInThePark, HeStopsAtTheLeavesOfABush) {
    LaunchAtQuest(3);
    Step(2);
    const Object& bush = Get("Grounds/Scenery/Bushes/8");
    const Vec3 middle = Flat(bush.Position());
    // Where the model has its smaller lump.
    const Vec3 smallLump = Flat(bush.PointToWorld({0.85f, 0, 0.15f}));
    const Vec3 away = Normalized(smallLump - middle);
    hero.PlaceAt(smallLump + away * 2.5f, SignedAngle(kForward, -away, kUp));
    SetKey(Key::W, true);
    Run(2);
    SetKey(Key::W, false);
    // The smaller lump reaches a metre and a half out, and he is half a metre round.
    EXPECT_GT(Distance(Flat(hero.Position()), middle), 2.2f);
}

// The plaza's vending machine stands where people are hit for the plaza's mission, and one who
// ran into it after a visitor found himself on top of it.
TEST_F(HeroInThePark, RunningIntoTheVendingMachineHeStaysOnTheGround) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    const Object& machine = Get("Plaza/Scenery/VendingMachine");
    const Vec3 front = Flat(machine.PointToWorld({0, 0, 2}));
    hero.PlaceAt(front, SignedAngle(kForward, Flat(machine.Position()) - front, kUp));
    SetKey(Key::W, true);
    bool climbed = false;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1);
        climbed = climbed || hero.Controller().IsClimbing() || hero.Position().y > 0.5f;
    }
    SetKey(Key::W, false);
    EXPECT_FALSE(climbed);
}

TEST_F(HeroInThePark, AHatThatTheAimDotRestsOnIsWhatHeTakes) {
    LaunchAtQuest(3);
    NPCBody& person = SpawnPerson(*this, {-14, 0, -12.8f});
    person.GetObject().SetRotation(AngleAxis(180, kUp));
    Step(30);
    struct Aim {
        float away, zoom;
        Vec3 beside;
    };
    std::vector<Aim> aims;
    for (const float away : {1.2f, 1.8f, 2.4f}) {
        for (const float zoom : {-3.0f, 0.0f, 3.0f}) aims.push_back({away, zoom, kZero});
    }
    for (const float away : {1.2f, 2.4f}) {
        for (const Vec3 beside : {Vec3(0.38f, 0.15f, 0), Vec3(-0.3f, -0.25f, 0)}) {
            aims.push_back({away, 0, beside});
        }
    }
    for (const auto& [away, zoom, beside] : aims) {
        ItemBase& hat = *Spawn("{ extends: items/hat }").Find<ItemBase>();
        ASSERT_TRUE(person.GetEquipmentSlot(EquipmentSlotType::Head)->TryEquip(hat));
        Step(60);
        hero.PlaceAt({-14, 0, -12.8f - away}, 0);
        hero.FollowCamera().UpdateWithInput(1, zoom, Vec2(0));
        hero.AimAt(hat.Position() + beside);
        TapKey(Key::E);
        EXPECT_EQ(hero.HeldItem(), &hat)
            << away << " m away, zoomed by " << zoom << ", " << Length(beside) << " m off it";
        hero.Interaction().OnDropButton();
        person.ReturnAllEquipmentToPool();
        hat.GetObject().SetActive(false);
    }
}

// E takes the hat of somebody who has just walked off the aim dot, but not once he is well past it.
TEST_F(HeroInThePark, APressJustAfterAHatSlipsOffTheDotStillTakesIt) {
    LaunchAtQuest(3);
    NPCBody& person = SpawnPerson(*this, {-14, 0, -12.8f});
    person.GetObject().SetRotation(AngleAxis(180, kUp));
    Step(30);
    for (const auto [after, takes] : {std::pair{0.05, true}, {0.6, false}}) {
        ItemBase& hat = *Spawn("{ extends: items/hat }").Find<ItemBase>();
        ASSERT_TRUE(person.GetEquipmentSlot(EquipmentSlotType::Head)->TryEquip(hat));
        Step(60);
        hero.PlaceAt({-14, 0, -14.6f}, 0);
        hero.AimAt(hat.Position());
        Step(2);
        // As far as a stroller goes in a reaction.
        hero.AimAt(hat.Position() + kRight * 0.5f);
        Run(after);
        TapKey(Key::E);
        EXPECT_EQ(hero.HeldItem() == &hat, takes) << after << " s after";
        if (hero.HeldItem()) hero.Interaction().OnDropButton();
        person.ReturnAllEquipmentToPool();
        hat.GetObject().SetActive(false);
    }
}

// Sent for a hat, E takes the hat of the visitor ahead of him, and not the ice cream that she
// holds, wherever beside her the aim dot is as she walks off: his gaze runs the way that he faces,
// through her hand.
TEST_F(HeroInThePark, SentForAHatEIsForTheHatOfTheVisitorAheadAndNotWhatSheHolds) {
    LaunchAtQuest(5);
    Report(Type2::StartQuest, "OldChicken");
    ASSERT_EQ(QuestManager::Ins().CurrentStep()->targetId, "Hat");
    for (const float gap : {1.5f, 2.5f}) {
        for (const float beside : {0.6f, 1.4f}) {
            int hats = 0;
            for (const double after : {0.0, 0.3, 0.6, 1.0, 1.5}) {
                NPCBody& person = SpawnPerson(*this, {-14, 0, -12.8f});
                ItemBase& hat = *Spawn("{ extends: items/hat }").Find<ItemBase>();
                ItemBase& iceCream = *Spawn("{ extends: items/ice_cream }").Find<ItemBase>();
                ASSERT_TRUE(person.GetEquipmentSlot(EquipmentSlotType::Head)->TryEquip(hat));
                ASSERT_TRUE(person.GetEquipmentSlot(EquipmentSlotType::Hand)->ForceEquip(iceCream));
                hero.PlaceAt({-14, 0, -12.8f - gap}, 0);
                Run(0.5);
                person.SetDestination({-14, 0, -4}, 1.3f);
                const double start = Time::Now();
                RunUntil(
                    [&] {
                        hero.AimAt(person.Position() + kUp * 1.7f + kRight * beside);
                        return Time::Now() - start >= after;
                    },
                    2);
                TapKey(Key::E);
                EXPECT_NE(hero.HeldItem(), &iceCream) << gap << " m behind her, the dot " << beside
                                                      << " m aside, " << after << " s on";
                hats += hero.HeldItem() == &hat;
                if (hero.HeldItem()) hero.Interaction().OnDropButton();
                person.GetObject().Root().SetActive(false);
                hat.GetObject().SetActive(false);
                iceCream.GetObject().SetActive(false);
            }
            EXPECT_GT(hats, 0) << gap << " m behind her, the dot " << beside << " m aside";
        }
    }
}

// Of a hat and the sunglasses below it, the one that the aim dot rests on is what he takes.
TEST_F(HeroInThePark, OfAHatAndSunglassesTheOneTheAimDotRestsOnIsTaken) {
    LaunchAtQuest(3);
    NPCBody& person = SpawnPerson(*this, {-14, 0, -12.8f});
    person.GetObject().SetRotation(AngleAxis(180, kUp));
    Step(30);
    for (const bool atHat : {true, false}) {
        for (const float away : {1.2f, 1.8f, 2.4f}) {
            ItemBase& hat = *Spawn("{ extends: items/hat }").Find<ItemBase>();
            ItemBase& glasses = *Spawn("{ extends: items/glasses }").Find<ItemBase>();
            ASSERT_TRUE(person.GetEquipmentSlot(EquipmentSlotType::Head)->TryEquip(hat));
            ASSERT_TRUE(person.GetEquipmentSlot(EquipmentSlotType::Face)->TryEquip(glasses));
            Step(60);
            ItemBase& aimed = atHat ? hat : glasses;
            hero.PlaceAt({-14, 0, -12.8f - away}, 0);
            hero.AimAt(aimed.Position());
            TapKey(Key::E);
            EXPECT_EQ(hero.HeldItem(), &aimed)
                << aimed.ItemID << " " << away << " m away, took "
                << (hero.HeldItem() ? hero.HeldItem()->ItemID : "nothing");
            if (hero.HeldItem()) hero.Interaction().OnDropButton();
            person.ReturnAllEquipmentToPool();
            hat.GetObject().SetActive(false);
            glasses.GetObject().SetActive(false);
        }
    }
}

/// Where he stands for a look at the camera.
struct Place {
    const char* name;
    Vec3 feet;
};

/// Whatever stands in the way: walls, bars, the screens above them, the park's border.
LayerMask Walls() {
    return LayerMask::Named(
        {"Default", "Ground", "Climbable", "Barrier", "Bars", "Border", "Canopy"});
}

/// The triangles of what stands in the way, as the player sees them: a canopy or an awning hides
/// him whether or not anything stops the camera there.
class WallTriangles {
public:
    /// Of the props that `counts`, all of them by default.
    explicit WallTriangles(const std::function<bool(const Object&)>& counts = StandsInTheWay) {
        for (const Ref<Renderer>& renderer : Scene::FindAll<Renderer>()) {
            const Mesh* mesh = renderer->GetMesh();
            if (!mesh || !renderer->IsScenery() || !counts(renderer->GetObject())) continue;
            std::vector<Vertex> posed(mesh->vertices.size());
            renderer->Pose(posed);
            for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
                owners.push_back(renderer->GetObject().Parent()->Path());
                triangles.push_back({posed[mesh->indices[i]].position,
                                     posed[mesh->indices[i + 1]].position,
                                     posed[mesh->indices[i + 2]].position});
            }
        }
    }

    /// The name of what cuts the segment but for its last `spare` metres, if anything does.
    const std::string* Cut(Vec3 from, Vec3 to, float spare) const {
        const Vec3 along = to - from;
        const float length = Length(along);
        for (size_t k = 0; k < triangles.size(); ++k) {
            const auto& [a, b, c] = triangles[k];
            // Both sides of each triangle: canvas is seen from under it as well.
            const Vec3 ab = b - a, ac = c - a, p = Cross(along, ac);
            const float det = Dot(ab, p);
            if (std::abs(det) < 1e-9f) continue;
            const Vec3 t = from - a;
            const float u = Dot(t, p) / det;
            if (u < 0 || u > 1) continue;
            const Vec3 q = Cross(t, ab);
            const float v = Dot(along, q) / det;
            if (v < 0 || u + v > 1) continue;
            const float at = Dot(ac, q) / det;
            if (at > 0 && at * length < length - spare) return &owners[k];
        }
        return nullptr;
    }

    /// Of a solid prop, but for the leaves of a tree, which hide him only for a moment as the
    /// camera swings through them, a lamp post, which hides little of him as it passes, and what
    /// is not drawn while it is in the way.
    static bool StandsInTheWay(const Object& object) {
        const JXWCharacterCamera& camera = *Scene::FindFirst<JXWCharacterCamera>();
        for (const Object* owner : std::array<const Object*, 2>{&object, object.Parent()}) {
            if (!owner || owner->HasTag("Tree")) return false;
            for (const Ref<Collider>& collider : owner->FindAll<Collider>()) {
                if (!collider->IsTrigger() && Walls().Has(owner->GetLayer()) &&
                    !JXWCharacterCamera::LooksPast(*collider) && !camera.IsSeenPast(*collider)) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    std::vector<std::array<Vec3, 3>> triangles;
    std::vector<std::string> owners;
};

TEST_F(HeroInThePark, TheCameraStaysOnHisSideOfEveryWallAndKeepsHimInView) {
    constexpr float kCrown = 1.25f;
    LaunchAtQuest(3);
    Step(2);
    const WallTriangles seen;
    JXWCharacterCamera& camera = hero.FollowCamera();

    const Place places[] = {
        {"in the cage by its north bars", {-20, 0, -5.6f}},
        {"in the cage with his back to its north bars", {-20, 0, -4.65f}},
        {"in the cage with his back to its west bars", {-30.35f, 0, -15}},
        {"in the cage by its north-east bars", {-13.5f, 0, -9}},
        {"in the cage by its doorway", {-10.3f, 0, -13}},
        {"in the cage by its bent bars", {-20, 0, -24.4f}},
        {"in the cage by its south-west bars", {-26.6f, 0, -21.5f}},
        {"in the cage by its west bars", {-29.6f, 0, -17.5f}},
        {"in the cage between the feeder and the straw", {-25.5f, 0, -8.2f}},
        {"in the cage in front of the feeder", {-26.5f, 0, -8.5f}},
        {"in the cage behind the hen house", {-14.6f, 0, -5.6f}},
        {"in the cage between the hen house and the bars", {-13.7f, 0, -6.5f}},
        {"in the cage beside the hen house, by the bars", {-13.3f, 0, -8.2f}},
        {"in the cage between the feeder's button and the bars", {-28.6f, 0, -9.9f}},
        {"in the cage behind the beach ball", {-25.6f, 0, -12.6f}},
        {"in the cage beside the beach ball", {-24.5f, 0, -11.4f}},
        {"outside the cage by its north bars", {-20, 0, -2.5f}},
        {"outside the cage door", {-7.8f, 0, -15}},
        {"in the souvenir store", {20, 0, -35}},
        {"under the lookout", {8, 0, -27.5f}},
        {"in the barn", {8, 0, 35}},
        {"in the cow barn", {-10, 0, 38.6f}},
        {"by the egg barn", {-6.4f, 0, 13.2f}},
        {"by the north hedge", {0, 0, 40.6f}},
        {"by the east hedge", {40.6f, 0, 0}},
        {"by the south hedge", {30, 0, -36.6f}},
        {"by the farm gate", {8, 0, 4.8f}},
        {"by the games yard door", {27.8f, 0, 6.3f}},
        {"by the main gate", {8, 0, -37.6f}},
        {"by the side gate", {-41.6f, 0, -15}},
    };
    std::vector<std::string> faults;
    for (const Place& place : places) {
        for (float yaw = 0; yaw < 360; yaw += 45) {
            hero.PlaceAt(place.feet, yaw);
            const float defaultDistance = camera.TargetDistance;
            for (const float tilt : {-35, -15, 0, 20, 40, 65}) {
                Tilt(tilt);
                for (const float zoom : {-100.0f, 0.0f, 100.0f}) {
                    camera.TargetDistance = defaultDistance;
                    const Vec3 eye = SettledEye(zoom);
                    // The crown of his head, which is what the camera keeps when it is pulled in
                    // close: a point above him can be in view while he is not.
                    const Vec3 head = hero.Position() + kUp * kCrown;
                    // A lamp post or a trunk may stand between, as it hides little of him.
                    const auto blocked = [&](Vec3 from) {
                        const Vec3 along = eye - from;
                        RayHit buffer[32];
                        const auto hits =
                            Physics::RaycastAll(buffer, {from, Normalized(along)}, Length(along),
                                                Walls(), Triggers::Ignore);
                        return std::ranges::any_of(hits, [&](const RayHit& hit) {
                            return !JXWCharacterCamera::LooksPast(*hit.collider) &&
                                   !camera.IsSeenPast(*hit.collider);
                        });
                    };
                    std::string wrong;
                    if (blocked(head)) wrong += " a wall between his head and the camera;";
                    if (const std::string* cut = seen.Cut(head, eye, 0.05f))
                        wrong += fmt::format(" {} is seen between them;", *cut);
                    if (!InView(head)) wrong += " he is out of view;";
                    if (!wrong.empty()) {
                        faults.push_back(fmt::format("{}, facing {}, tilted {}, zoom {}:{}",
                                                     place.name, yaw, tilt, zoom, wrong));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " views are wrong, such as:\n"
                                << fmt::format("{}",
                                               fmt::join(faults | std::views::take(30), "\n"));
}

// The bunting that hangs between the lamps is never between him and the camera, however far the
// camera looks down on him from under it or beside it.
TEST_F(HeroInThePark, TheBuntingBetweenTheLampsNeverHangsBetweenHimAndTheCamera) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    const WallTriangles flags(
        [](const Object& object) { return object.Path().find("/Bunting/") != std::string::npos; });
    std::vector<std::string> faults;
    for (const Object* bunting : Get("Plaza/Scenery/Bunting").Children()) {
        for (const float across : {-1.5f, 1.5f}) {
            for (const float along : {-2.5f, 0.0f, 2.5f}) {
                const Vec3 feet = Flat(bunting->PointToWorld({along, 0, across}));
                for (float yaw = 0; yaw < 360; yaw += 30) {
                    hero.PlaceAt(feet, yaw);
                    for (const float tilt : {20, 35, 50, 65}) {
                        Tilt(tilt);
                        const Vec3 head = hero.Position() + kUp * 1.25f;
                        if (flags.Cut(head, SettledEye(), 0)) {
                            faults.push_back(
                                fmt::format("{} m along and {} m across {}, facing {}, "
                                            "tilted {}",
                                            along, across, bunting->Path(), yaw, tilt));
                        }
                    }
                }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " views are wrong, such as:\n"
                                << fmt::format("{}",
                                               fmt::join(faults | std::views::take(20), "\n"));
}

// Beside a tree, looking down on him from high up, the camera stops under the leaves or outside
// them, and never shows the inside of the crown; nor under a parasol's shade by the pond, where the
// view would be a flat sheet of canvas; nor among the flaps that hang from the cage's canopy,
// outside the bars; nor inside a stall's awning or the fountain's jets, with his back to them.
TEST_F(HeroInThePark, TheCameraStaysOutOfCrownsParasolsAwningsTheCanopysFlapsTheJetsAndTheStraw) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    std::vector<std::string> faults;
    const auto add = [&](std::vector<std::string> more) {
        faults.insert(faults.end(), more.begin(), more.end());
    };
    for (const char* path : {"Grounds/Scenery/Limes/1", "Grounds/Scenery/Cherries/1"}) {
        const Object& tree = Get(path);
        std::vector<Stand> stands;
        for (float yaw = 0; yaw < 360; yaw += 45) {
            stands.push_back({fmt::format("by {}, facing {}", path, yaw),
                              Flat(tree.Position()) + AngleAxis(yaw, kUp) * kForward * 1.6f, yaw});
        }
        // The main lump of leaves, as the model has it.
        add(ViewsFromInside(stands, {40, 65}, [&](Vec3 point) {
            const Vec3 off = (tree.PointToLocal(point) - Vec3(0, 5.3f, 0)) / Vec3(2.3f, 1.9f, 2.3f);
            return Length(off) < 1;
        }));
    }

    // With his back to a parasol or the fountain, a few paces off, as the camera swings up behind
    // him.
    const auto backTo = [](const Object& thing, std::initializer_list<float> aways) {
        std::vector<Stand> stands;
        for (float yaw = 0; yaw < 360; yaw += 45) {
            for (const float away : aways) {
                stands.push_back({fmt::format("{} m off {}, facing {}", away, thing.Path(), yaw),
                                  Flat(thing.Position()) + AngleAxis(yaw, kUp) * kForward * away,
                                  yaw});
            }
        }
        return stands;
    };
    const Object& table = Get("Plaza/Scenery/Tables/0");
    add(ViewsFromInside(backTo(table, {3.0f, 3.6f, 4.2f}), {15, 25, 35}, [&](Vec3 point) {
        const Vec3 local = table.PointToLocal(point);
        return Length(Vec2(local.x, local.z)) < 1.6f && local.y > 2.7f && local.y < 3.4f;
    }));
    for (const char* path : {"Farm/Scenery/CakeStall", "Plaza/Scenery/DonutStall"}) {
        const Object& stall = Get(path);
        add(ViewsFromInside(backTo(stall, {2.4f, 3.0f, 3.6f}), {15, 25, 35}, [&](Vec3 point) {
            const Vec3 local = stall.PointToLocal(point);
            return std::abs(local.x) < 1.6f && local.y > 2.45f && local.y < 3 && local.z > -0.65f &&
                   local.z < 1.05f;
        }));
    }
    // Among the jets there is room, but not in the bowl that they spring from.
    const Object& fountain = Get("Plaza/Scenery/Fountain");
    add(ViewsFromInside(backTo(fountain, {2.9f, 3.5f, 4.5f}), {-15, 0, 15, 35}, [&](Vec3 point) {
        return Length(Flat(point - fountain.Position())) < 1.3f && point.y > 1 && point.y < 4;
    }));

    // The straw in the cage, which he wades through, as the camera swings low to look up.
    const Object& straw = Get("Cage/Scenery/Straw");
    add(ViewsFromInside(backTo(straw, {1.6f, 2.2f, 2.8f}), {-35, -25, -15}, [&](Vec3 point) {
        const Vec3 local = straw.PointToLocal(point);
        return std::abs(local.x) < 0.95f && std::abs(local.z) < 0.9f && local.y < 0.55f;
    }));

    // The north side runs along z = -4, with the outside to the north.
    std::vector<Stand> outside;
    for (const float x : {-22.0f, -20.0f, -18.0f}) {
        for (const float away : {1.5f, 2.5f, 3.5f, 4.5f}) {
            outside.push_back(
                {fmt::format("at x {}, {} m out of the cage", x, away), {x, 0, -4 + away}});
        }
    }
    add(ViewsFromInside(outside, {5, 15, 25, 35}, [](Vec3 point) {
        return std::abs(point.x + 20) < 4.5f && point.y > 3.18f && point.y < 3.6f &&
               point.z > -3.4f && point.z < -2.8f;
    }));
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// The park's first frame already looks from behind him, and not from wherever the camera was put.
TEST_F(HeroInThePark, TheParksFirstFrameLooksFromBehindHim) {
    // As the program opens it: it is drawn in the frame at whose end the park comes in.
    OpenLoadingScene();
    ASSERT_TRUE(RunUntil(ParkHasOpened, 20));
    EXPECT_TRUE(Scene::IsJustActivated()) << "it would be drawn as it was made";
    Step();
    ASSERT_FALSE(Scene::IsJustActivated());
    const JXWCharacterCamera& camera = hero.FollowCamera();
    const Vec3 eye = camera.GetObject().Position();
    const Vec3 crown = camera.FollowTransform()->Position();
    EXPECT_GT(eye.y, crown.y - 0.5f);
    // As far as the camera stands back by default.
    EXPECT_NEAR(Distance(eye, crown), 4.5f, 1);
    const Vec3 at = camera.camera->WorldToViewportPoint(hero.Position() + kUp);
    EXPECT_TRUE(at.z > 0 && at.x > 0.2f && at.x < 0.8f && at.y > 0.1f && at.y < 0.9f)
        << at.x << ", " << at.y << ", " << at.z;
}

// Looking up at a hat on the open plaza, the camera keeps its distance, over the ground, with him
// at the foot of the view rather than his head across it.
TEST_F(HeroInThePark, LookingUpTheCameraStaysBackWithHimLowInTheView) {
    LaunchAtQuest(5);
    Step(2);
    hero.PlaceAt({4, 0, -6}, 0);
    const JXWCharacterCamera& camera = hero.FollowCamera();
    const Camera& lens = *camera.camera;
    const auto head = [&] {
        return lens.WorldToViewportPoint(camera.FollowTransform()->Position()).y;
    };
    Tilt(0);
    const float level = head();
    for (const float tilt : {-20, -35}) {
        Tilt(tilt);
        Step(30);
        const Vec3 eye = camera.GetObject().Position();
        EXPECT_GT(eye.y, 0.3f) << tilt;
        EXPECT_GT(Length(Flat(eye - camera.FollowTransform()->Position())), 3.3f)
            << "tilted " << tilt;
        EXPECT_GT(head(), 0.02f) << "tilted " << tilt;
        EXPECT_LT(head(), level) << "tilted " << tilt;
    }
}

// Backed up against the bars or a low wall, the camera comes in to his head and looks where the
// player looks, rather than tipping down to look on him from above; tilted down far enough, it
// looks over the low wall from its whole distance, and sees him.
// From in front of the elephant, where he hears her ask for a watermelon, it lies beside her in
// view, clear of the stick and the buttons in the corners below, and out of his reach while she
// has her say, so that E is for her and not for the melon. It lay between her and him, at his
// feet, at the bottom of the screen under the stick.
TEST_F(HeroInThePark, TheWatermelonThatTheElephantAsksForLiesInViewOfHer) {
    LaunchAtQuest(1);
    Step(2);
    const Object& elephant = Get("Givers/CagedElephant");
    const ItemBase* melon = nullptr;
    for (const Ref<ItemBase>& item : Scene::FindAll<ItemBase>()) {
        if (item->ItemID == ItemID::Watermelon) melon = item;
    }
    ASSERT_NE(melon, nullptr);
    // Nearer her, he may already have been given the errand by holding the aim dot on her.
    for (const float gap : {2.6f, 1.8f}) {
        for (const float turn : {-50.0f, 0.0f, 50.0f}) {
            const Vec3 out = FromEuler({0, turn, 0}) * Flat(elephant.Forward());
            const Vec3 feet = elephant.Position() + out * gap;
            hero.PlaceAt(feet, glm::degrees(std::atan2(-out.x, -out.z)));
            Run(1);
            const std::string from = fmt::format("from {} m, {} degrees round her", gap, turn);
            const Vec3 at = InTheView(melon->Position());
            EXPECT_TRUE(ClearOfTheCorners(melon->Position()))
                << from << ", the melon is at " << at.x << ", " << at.y;
            EXPECT_GT(Distance(Flat(melon->Position()), Flat(hero.Position())), 1.2f) << from;
            if (gap > 2) {
                EXPECT_NE(hero.Interaction().HighlightedItem(),
                          static_cast<const IInteractable*>(melon))
                    << from;
            }
        }
    }
}

// Wherever he stands round the tap to press its button, the camera has room behind him, and he is
// in view rather than gone with the camera in his head.
TEST_F(HeroInThePark, RoundTheTapTheCameraHasRoomBehindHim) {
    LaunchAtQuest(2);
    Step(2);
    const Vec3 tap = Get("Fixtures/Tap").Position();
    std::vector<std::string> faults;
    for (float around = 0; around < 360; around += 30) {
        for (const float away : {0.9f, 1.3f, 1.8f}) {
            const Vec3 feet = tap + away * Vec3(std::sin(glm::radians(around)), 0,
                                                std::cos(glm::radians(around)));
            hero.PlaceAt(feet, around + 180);
            if (Distance(hero.Position(), feet) > 0.3f) continue;  // in the tap or the sink
            if (const float room = RoomBehindHim(); room < 1) {
                faults.push_back(fmt::format("{} m off at {} degrees: the camera {:.2f} m behind",
                                             away, around, room));
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// Wherever he stands at the fountain's rim with his back to it, the camera stops over the water
// and not in his head.
TEST_F(HeroInThePark, WithHisBackToTheFountainTheCameraHasRoomBehindHim) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    const Vec3 fountain = Get("Plaza/Scenery/Fountain").Position();
    std::vector<std::string> faults;
    for (float around = 0; around < 360; around += 30) {
        for (const float away : {2.9f, 3.5f}) {
            const Vec3 out(std::sin(glm::radians(around)), 0, std::cos(glm::radians(around)));
            hero.PlaceAt(fountain + away * out, around);
            NoteWantOfRoomBehindHim(1, fmt::format("{} m off at {} degrees", away, around), faults);
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// With his back to one of the park's gates, between its stiles, the camera looks on at him through
// the gateway, where nothing is drawn to stop it: stopped at the gateway, it came into his head,
// and a player who had walked up to the main gate from the plaza lost him.
TEST_F(HeroInThePark, WithHisBackToTheParksGatesTheCameraLooksOnThroughThem) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    std::vector<std::string> faults;
    for (const char* gate : {"Plaza/Scenery/MainGate", "Plaza/Scenery/SideGate"}) {
        const Object& gateway = Get(gate);
        for (const float across : {-0.9f, 0.9f}) {
            for (const float in : {0.5f, 1.2f}) {
                const Vec3 feet = Flat(gateway.PointToWorld({across, 0, in}));
                hero.PlaceAt(feet, SignedAngle(kForward, gateway.Forward(), kUp));
                NoteWantOfRoomBehindHim(
                    3, fmt::format("{}, {} m across and {} m in", gate, across, in), faults);
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// A lamp post that he walks past on the plaza passes between him and the camera without pulling it
// in, as it hides little of him; where the camera would stand in the post, it stops before it.
TEST_F(HeroInThePark, ALampPostBetweenHimAndTheCameraLeavesItWhereItIs) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    const JXWCharacterCamera& camera = hero.FollowCamera();
    const auto eye = [&] {
        Run(1.5);
        return camera.GetObject().Position();
    };
    constexpr Vec3 kLamp{13.6f, 0, -5.6f};
    hero.PlaceAt(kLamp + Vec3(0, 0, 2.5f), 0);
    const Vec3 open = eye() - hero.Position();
    ASSERT_GT(Length(Flat(open)), 4) << "the post stands in the open, with room behind it";

    for (const float across : {-0.2f, 0.0f, 0.2f}) {
        hero.PlaceAt(kLamp + Vec3(across, 0, 2), 0);
        EXPECT_NEAR(Distance(eye() - hero.Position(), open), 0, 0.1f) << across << " m across";
    }
    hero.PlaceAt(kLamp - Flat(open), 0);
    const Vec3 pulledIn = eye();
    EXPECT_LT(Length(Flat(pulledIn - hero.Position())), Length(Flat(open)) - 0.3f);

    // A trunk as thick as a tree's is looked past too, but not from so close in front of the
    // camera that it would fill half the view.
    const Vec3 feet{20, 0, -12};
    hero.PlaceAt(feet, 0);
    const Vec3 behind = eye() - feet;
    for (const auto [short_, pulls] : {std::pair{3.0f, false}, {0.8f, true}}) {
        const float along = Length(Flat(behind)) - short_;
        const Vec3 at = feet + Normalized(Flat(behind)) * along;
        Object& trunk = Spawn(fmt::format(
            "{{ static: true, position: [{}, 0, {}], components: {{ BoxCollider: {{ size: [0.7, 5, "
            "0.7], center: [0, 2.5, 0] }} }} }}",
            at.x, at.z));
        hero.PlaceAt(feet, 0);
        const float now = Length(Flat(eye() - feet));
        EXPECT_EQ(now < along, pulls) << "the trunk " << short_ << " m short of the camera: " << now
                                      << " m back, the trunk " << along << " m";
        trunk.SetActive(false);
    }
}

// With his back right against the bars, the camera rises up them and looks down on him, whom it
// would otherwise have had to hide, as it was in his head; looking up past him, the player sees
// what he looks at. With a low wall behind him, or none, it looks where the player looks.
TEST_F(HeroInThePark, WithHisBackToTheBarsTheCameraLooksDownOnHimUnlessThePlayerLooksUp) {
    LaunchAtQuest(3);
    Step(2);
    const Renderer& fur = *Get("Player/Quilo/Model").FindInChildren<Renderer>();
    const JXWCharacterCamera& camera = hero.FollowCamera();
    const auto closeness = [&] {
        return Distance(camera.GetObject().Position(), camera.FollowTransform()->Position());
    };
    const auto crown = [&] { return hero.Position() + kUp * 1.25f; };
    hero.PlaceAt({-18.8f, 0, -4.6f}, 180);
    for (const float tilt : {0, 20}) {
        Tilt(tilt);
        Run(1.5);
        EXPECT_GT(closeness(), 0.6f) << "tilted " << tilt;
        EXPECT_TRUE(fur.IsEnabled() && fur.Materials().front().density == 1) << "tilted " << tilt;
        EXPECT_TRUE(InView(crown())) << "tilted " << tilt;
        // Down on him, but not so steeply that the way ahead is lost: looking down on his head
        // from over the bars or a counter, players saw neither where to go nor what they aimed at.
        EXPECT_GT(PitchDown(camera.GetObject()), tilt + 15) << "tilted " << tilt;
        EXPECT_LT(PitchDown(camera.GetObject()), tilt + 33) << "tilted " << tilt;
        EXPECT_NEAR(camera.TurnedPitch(), tilt, 1) << "tilted " << tilt;
    }
    // Looking up at something, he sees what he looks at; and every drag up on the way lifts the
    // view, or a player who meant to throw at somebody ahead dragged and saw nothing move.
    // Outside the cage, too, with his back to the farm's fence across the lane.
    for (const Vec3 feet : {Vec3(-18.8f, 0, -4.6f), Vec3(-20, 0, 5)}) {
        hero.PlaceAt(feet, 180);
        float last = 90;
        for (const float tilt : {0.f, -2.5f, -5.f, -7.5f, -10.f, -12.5f}) {
            Tilt(tilt);
            Run(1);
            EXPECT_LT(PitchDown(camera.GetObject()), last - 1)
                << "at z " << feet.z << ", tilted " << tilt;
            last = PitchDown(camera.GetObject());
        }
    }
    hero.PlaceAt({-18.8f, 0, -4.6f}, 180);
    Tilt(-20);
    Run(1);
    EXPECT_LT(PitchDown(camera.GetObject()), -10);

    // A wall behind him as high as his chest, that the camera looks over once it looks down.
    Spawn(
        "{ position: [-21, 0, -11.3], components: { BoxCollider: { size: [4, 1.2, 0.4], center: "
        "[0, 0.6, 0] } } }");
    hero.PlaceAt({-21, 0, -12}, 180);
    for (const float tilt : {0, 10, 20, 30}) {
        Tilt(tilt);
        Run(1.5);
        EXPECT_TRUE(fur.IsEnabled() && InView(crown())) << "tilted " << tilt;
        if (tilt >= 20) {
            EXPECT_GT(closeness(), 4) << "tilted " << tilt;
            EXPECT_NEAR(PitchDown(camera.GetObject()), tilt, 1) << "tilted " << tilt;
        }
    }

    // And in the open, it comes back behind him.
    hero.PlaceAt({-21, 0, -14}, 180);
    Tilt(0);
    Run(1.5);
    EXPECT_GT(closeness(), 2);
    EXPECT_LT(std::abs(PitchDown(camera.GetObject())), 1);
    EXPECT_TRUE(fur.IsEnabled() && InView(crown()));
}

// With his back to a gate post, the kennel, a fence or the tap, the camera looks where the player
// looks, rather than rising a little way back to look steeply down on the top of his head, unless
// the wall is right behind him, where it would be in his head; and it settles instead of nodding
// from frame to frame.
TEST_F(HeroInThePark, CloseByAPostOrAKennelTheCameraNeitherLooksSteeplyDownNorNods) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    const JXWCharacterCamera& camera = hero.FollowCamera();
    const Place places[] = {
        {"outside the cage by its gate post", {-8, 0, -13}},
        {"inside the cage by its gate post", {-10, 0, -13}},
        {"by the kennel", {0.4f, 0, 14.5f}},
        {"by the farm's fence", {0, 0, 6.8f}},
        {"by the tap", {-12, 0, -20}},
        {"by the barn", {6, 0, 30.6f}},
    };
    std::vector<std::string> faults;
    for (const Place& place : places) {
        for (float yaw = 0; yaw < 360; yaw += 6) {
            hero.PlaceAt(place.feet, yaw);
            for (const float tilt : {0, 25}) {
                Tilt(tilt);
                // He may still be easing off what he was put against, and the view with him; a
                // nod is the view going down and up again, and again.
                float high = -90, last = 0, lastChange = 0, swung = 0;
                int turns = 0;
                for (int frame = 0; frame < 30; ++frame) {
                    Step(1);
                    const float pitch = PitchDown(camera.GetObject());
                    if (frame >= 20) {
                        high = std::max(high, pitch);
                        const float change = pitch - last;
                        if (std::abs(change) > 0.05f) {
                            if (change * lastChange < 0) ++turns;
                            swung = std::max(swung, std::abs(change));
                            lastChange = change;
                        }
                    }
                    last = pitch;
                }
                const float closeness =
                    Distance(camera.GetObject().Position(), camera.FollowTransform()->Position());
                std::string wrong;
                if (closeness > 0.8f && closeness < 2.5f && high > 35)
                    wrong += fmt::format(" {:.0f} degrees down from {:.1f} m;", high, closeness);
                if (turns >= 2 && swung > 0.25f)
                    wrong += fmt::format(" nods {:.1f} degrees;", swung);
                if (!wrong.empty()) {
                    faults.push_back(
                        fmt::format("{}, facing {}, tilted {}:{}", place.name, yaw, tilt, wrong));
                }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " views are wrong, such as:\n"
                                << fmt::format("{}",
                                               fmt::join(faults | std::views::take(20), "\n"));
}

// Pulled in close by a wall behind him, the camera shows what is ahead, and not the back of his
// head across half the view.
// Pulled in close by a wall at his back, the camera sees past him, thinned out, and does not look
// into his head: he goes once it is that close.
// Somebody who stands where the camera is, just behind him, is thinned out rather than filling the
// view with the inside of a coat, and looks as before once the camera has left him.
TEST_F(HeroInThePark, SomebodyTheCameraPassesIntoIsThinnedOut) {
    LaunchAtQuest(3);
    Step(2);
    hero.PlaceAt({-20, 0, -15}, 0);
    Run(1);
    const Vec3 eye = hero.FollowCamera().GetObject().Position();
    const auto drawn = [](const NPCBody& person) {
        return std::ranges::count_if(person.GetObject().FindAllInChildren<Renderer>(),
                                     [](const Ref<Renderer>& part) { return part->IsEnabled(); });
    };
    // A pace beside it, thinned: one who walked by there filled a third of a player's view. Nearer
    // or with it in her head, not drawn at all: thinned under a pace off, she was a dotted blob
    // over most of the view, and the guard a metre off a dotted block over a quarter of it; a
    // camera inside a head showed the dark inside of a face, with her hat round the view.
    NPCBody& beside = SpawnPerson(*this, Flat(eye) + Vec3(1.2f, 0, 0));
    NPCBody& close = SpawnPerson(*this, Flat(eye) + Vec3(-0.7f, 0, 0));
    NPCBody& nearer = SpawnPerson(*this, Flat(eye) + Vec3(0, 0, -1));
    NPCBody& through = SpawnPerson(*this, Flat(eye) + Vec3(0, 0, 0.1f));
    // And a thing that lies by it: a melon on the drum by the bars, a pace from the lens, filled
    // the top of a player's view.
    ItemBase& melon = SpawnStill("items/watermelon");
    melon.GetObject().SetPosition(eye + Vec3(0.3f, 0.5f, 0.3f));
    const auto whole = [](const Object& thing) {
        return Thinnest(thing) == 1 &&
               std::ranges::all_of(thing.FindAllInChildren<Renderer>(),
                                   [](const Ref<Renderer>& part) { return part->IsEnabled(); });
    };
    Step(3);
    EXPECT_FALSE(whole(melon.GetObject())) << "the melon";
    EXPECT_LT(Thinnest(beside.GetObject()), 0.5f);
    EXPECT_GT(drawn(beside), 0);
    EXPECT_EQ(drawn(close), 0);
    EXPECT_EQ(drawn(nearer), 0) << "a metre off";
    EXPECT_EQ(drawn(through), 0);
    close.GetObject().SetActive(false);
    nearer.GetObject().SetActive(false);
    hero.PlaceAt({-20, 0, -10}, 0);
    Run(1);
    for (const NPCBody* person : {&beside, &through}) {
        EXPECT_EQ(Thinnest(person->GetObject()), 1);
        EXPECT_GT(drawn(*person), 0);
    }
    EXPECT_TRUE(whole(melon.GetObject())) << "the melon";
    // Further off, standing between the camera and him, thinned too: a visitor in the cage stood
    // close behind him, solid, and filled the middle of the view. One beside that line is not.
    const Vec3 from = hero.FollowCamera().GetObject().Position();
    const Vec3 toHim = Flat(hero.Position() - from);
    beside.PuppetMaster().Teleport(Flat(from) + toHim * 0.5f, kNoRotation);
    through.PuppetMaster().Teleport(Flat(from) + toHim * 0.5f + Vec3(2.5f, 0, 0), kNoRotation);
    Step(3);
    EXPECT_LT(Thinnest(beside.GetObject()), 0.5f) << "between them";
    EXPECT_EQ(Thinnest(through.GetObject()), 1) << "beside the line between them";
    // The guard, who comes up behind him to strike, is drawn whole there: thinned, a player saw
    // his health fall and nobody hitting him.
    NPCBody& guard = *Get("Police/Guard").FindInChildren<NPCBody>();
    beside.PuppetMaster().Teleport(Flat(from) + Vec3(6, 0, 0), kNoRotation);
    guard.PuppetMaster().Teleport(Flat(from) + toHim * 0.5f, kNoRotation);
    Step(3);
    EXPECT_EQ(Thinnest(guard.GetObject()), 1) << "the guard between them";

    // So is an animal beside the lens, whose hull and bones each have a body of their own: a
    // sheep there was drawn whole over a player's view.
    Object& sheep = Get("FarmAnimals/Sheep/0");
    const Vec3 away = Normalized(Flat(sheep.Forward()));
    hero.PlaceAt(Flat(sheep.Position()) + away * 4.6f, SignedAngle(kForward, away, kUp));
    Step(3);
    EXPECT_FALSE(whole(sheep)) << "the sheep by the lens";
}

TEST_F(HeroInThePark, PulledInCloseTheCameraThinsHimOutAndHidesHimRatherThanTheViewBehindHisHead) {
    LaunchAtQuest(3);
    Step(2);
    const Renderer& fur = *Get("Player/Quilo/Model").FindInChildren<Renderer>();
    const JXWCharacterCamera& camera = hero.FollowCamera();
    Object& wall =
        Spawn("{ components: { BoxCollider: { size: [4, 4, 0.3], center: [0, 2, 0] } } }");
    const auto standBefore = [&](float behind) {
        wall.SetPosition({-21, 0, -14 - behind - 0.15f});
        hero.PlaceAt({-21, 0, -14}, 0);
        Tilt(0);
        Run(1);
        return Distance(camera.GetObject().Position(), camera.FollowTransform()->Position());
    };
    const auto crownUp = [&] {
        return camera.camera->WorldToViewportPoint(camera.FollowTransform()->Position());
    };
    // With room over him, it rises up the wall, and he is drawn whole however close it is, low
    // in the view: a metre off, the back of his head, thinned, hid the middle of the view.
    int low = 0;
    for (const float behind : {0.3f, 0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 1.6f, 2.2f}) {
        const float closeness = standBefore(behind);
        const Vec3 crown = crownUp();
        EXPECT_TRUE(fur.IsEnabled() && fur.Materials().front().density == 1)
            << behind << " m from the wall";
        EXPECT_TRUE(crown.z > 0.1f && crown.y > 0 && crown.y < 1) << behind << " m from the wall";
        if (closeness < 1.4f) {
            EXPECT_LT(crown.y, 0.35f) << closeness << " m from his crown";
            ++low;
        }
    }
    EXPECT_GT(low, 0);

    // Under a ceiling, that leaves it no room to rise, it thins him out, and hides him once it is
    // in his head.
    Spawn(
        "{ position: [-21, 1.7, -14], components: { BoxCollider: { size: [4, 0.3, 6], center: "
        "[0, 0.15, 0] } } }");
    int hidden = 0, thinned = 0;
    for (const float behind : {0.3f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) {
        const float closeness = standBefore(behind);
        const float density = fur.Materials().front().density;
        if (closeness < 0.3f) {
            EXPECT_FALSE(fur.IsEnabled()) << closeness << " m from his crown";
            ++hidden;
        } else if (closeness > 0.35f && closeness < 0.55f) {
            EXPECT_TRUE(fur.IsEnabled() && density > 0.1f && density < 0.9f)
                << closeness << " m from his crown: " << density;
            ++thinned;
        } else if (closeness > 0.65f) {
            EXPECT_TRUE(fur.IsEnabled() && density == 1) << closeness << " m from his crown";
        }
    }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(thinned, 0);

    // What he holds thins out with him, and goes with him once he has gone, as it would fill the
    // view: held solid while he was faint, a stick filled it.
    const Renderer& bat = *hero.Hold("items/bat").GetObject().FindInChildren<Renderer>();
    const auto batDensity = [&] { return bat.Materials().front().density; };
    for (const auto [behind, shown, solid] : {std::tuple{0.3f, false, false},
                                              {1.6f, true, true},
                                              {0.7f, true, false},
                                              {0.3f, false, false}}) {
        wall.SetPosition({-21, 0, -14 - behind - 0.15f});
        hero.PlaceAt({-21, 0, -14}, 0);
        Tilt(-5);
        Run(1);
        EXPECT_EQ(bat.IsEnabled(), shown) << behind << " m from the wall";
        if (shown) {
            EXPECT_EQ(batDensity() == 1, solid)
                << behind << " m from the wall: " << batDensity() << " where he is "
                << fur.Materials().front().density;
        }
    }
    // Dropped there, it is given back its own look once the camera has moved off it; by the lens,
    // it is not drawn, as anything lying there is not.
    hero.Interaction().OnDropButton();
    Step(2);
    wall.SetPosition({-21, 0, -30});
    hero.PlaceAt({-21, 0, -11}, 0);
    Run(1);
    EXPECT_TRUE(bat.IsEnabled()) << "dropped where the camera is in his head";
    EXPECT_EQ(batDensity(), 1) << "dropped where he is faint";
}

// With a giver at his back, the camera stays behind him, and she is not drawn while she is between
// it and him, nor while it is inside her: stopped at her as at a wall, it went into his head, and
// thinned, the elephant crosshatched half the view. Walked clear of her, she is drawn whole again.
TEST_F(HeroInThePark, WithAGiverAtHisBackTheCameraStaysBehindHimAndSheIsNotDrawnInTheWay) {
    LaunchAtQuest(3);
    Step(2);
    const Renderer& fur = *Get("Player/Quilo/Model").FindInChildren<Renderer>();
    const JXWCharacterCamera& camera = hero.FollowCamera();
    // Her model, and what she says or offers over her head: behind him, it hung over him.
    const auto drawn = [](Object& creature) {
        int shown = 0;
        for (const Renderer* renderer :
             creature.FindObject("Model")->FindAllInChildren<Renderer>()) {
            shown += renderer->IsEnabled() ? 1 : 0;
        }
        for (const WorldCanvas* words : creature.FindAllInChildren<WorldCanvas>()) {
            shown += words->IsEnabled() ? 1 : 0;
        }
        return shown;
    };
    for (const char* giver : {"Givers/OldChicken", "Givers/CagedElephant"}) {
        Object& creature = Get(giver);
        const int whole = drawn(creature);
        // The snores that drift up from her go with her: they hung over where she was not drawn.
        Object& snoring = *creature.FindObject("Snoring");
        const ParticleSystem& snores = *snoring.Find<ParticleSystem>();
        ASSERT_GT(whole, 0) << giver;
        const Vec3 away = Normalized(Flat(creature.Forward()));
        const bool big = std::string_view(giver).ends_with("Elephant");
        for (const float gap : big ? std::vector{2.4f, 2.8f, 3.2f} : std::vector{0.9f, 1.4f}) {
            const Vec3 feet = Flat(creature.Position()) + away * gap;
            hero.PlaceAt(feet, SignedAngle(kForward, away, kUp));
            Run(1);
            const float closeness =
                Distance(camera.GetObject().Position(), camera.FollowTransform()->Position());
            EXPECT_GT(closeness, big ? 3 : 1.5f) << giver << ", " << gap << " m in front of her";
            EXPECT_TRUE(fur.IsEnabled()) << giver << ", " << gap << " m in front of her";
            EXPECT_EQ(drawn(creature), 0) << giver << ", " << gap << " m in front of her";
            EXPECT_EQ(Thinnest(creature), 1) << giver << ", " << gap << " m in front of her";
            snoring.SetActive(true);
            Step(1);
            EXPECT_FALSE(snores.IsEnabled()) << giver << ", " << gap << " m in front of her";
        }
        // Facing her from in front, she is in plain sight, and what she offers shows once he faces
        // her; and walked up close to her, from ahead or to one side of her face: a player walked
        // up to the elephant with the bananas, and she was gone from the view, the Give icon
        // hanging where she stood.
        const Renderer& skin = *creature.FindObject("Model")->FindInChildren<Renderer>();
        for (const auto [gap, off] :
             big ? std::vector<std::pair<float, float>>{{3.5f, 0}, {1.8f, 40}, {1.8f, -40}}
                 : std::vector<std::pair<float, float>>{{1.6f, 0}}) {
            const Vec3 from = FromEuler({0, off, 0}) * away;
            hero.PlaceAt(Flat(creature.Position()) + from * gap, SignedAngle(kForward, -from, kUp));
            Run(1);
            EXPECT_TRUE(skin.IsEnabled()) << giver << ", " << off << " degrees round her";
            EXPECT_TRUE(snores.IsEnabled()) << giver << ", " << off << " degrees round her";
            EXPECT_GE(drawn(creature), whole) << giver << ", " << off << " degrees round her";
            EXPECT_EQ(Thinnest(creature), 1) << giver << ", " << off << " degrees round her";
        }
    }

    // Come up beside the camera, a pace off the line to him, she is not drawn: she filled a
    // quarter of a player's view from there. Further off to the side, she is.
    Object& chicken = Get("Givers/OldChicken");
    hero.PlaceAt({-21, 0, -14}, 0);
    Run(1);
    for (const auto& [aside, shown] : {std::pair(0.9f, false), std::pair(2.5f, true)}) {
        const Object& eye = camera.GetObject();
        chicken.SetPosition(Flat(eye.Position() + eye.Right() * aside + eye.Forward() * 0.3f));
        Run(0.1f);
        EXPECT_EQ(drawn(chicken) > 0, shown) << aside << " m beside the camera";
    }

    // Beside the elephant's head, facing away from her, the camera is never inside her drawn.
    Object& elephant = Get("Givers/CagedElephant");
    const Bounds body{{-1.4f, 0, -1.5f}, {1.4f, 2.75f, 2}};
    for (const float side : {1.f, -1.f}) {
        for (const float along : {0.4f, 1.2f}) {
            const Vec3 out = elephant.Right() * side;
            const Vec3 feet = Flat(elephant.Position() + out * 2.1f + elephant.Forward() * along);
            hero.PlaceAt(feet, SignedAngle(kForward, Flat(out), kUp));
            for (const float tilt : {0, 20}) {
                Tilt(tilt);
                const Vec3 eye =
                    Inverse(elephant.Rotation()) * (SettledEye() - elephant.Position());
                EXPECT_TRUE(!body.Contains(eye) || drawn(elephant) == 0)
                    << "on her " << (side > 0 ? "right" : "left") << ", " << along
                    << " m forward, tilted " << tilt << ": " << eye.x << ", " << eye.y << ", "
                    << eye.z;
            }
        }
    }
}

// A lamp post just beside the line from the camera to him, and a parasol whose shade the camera
// is under, are not drawn: the post split a player's view beside him, and the shade and its pole
// filled the top of another's. Walked off to the side, they are drawn.
TEST_F(HeroInThePark, APostBesideTheLineToHimOrAShadeOverTheCameraIsNotDrawn) {
    LaunchAtQuest(3);
    Step(2);
    const Object& eye = hero.FollowCamera().GetObject();
    struct Case {
        const char* path;
        float away, aside;  ///< Where he stands from it, in metres along +z and +x.
        bool drawn;
    };
    // On his right, where the camera stands a little off to the side of him.
    for (const Case& test : {Case{"Plaza/Scenery/Lamps/1", 2.2f, -0.7f, false},
                             Case{"Plaza/Scenery/Lamps/1", 2.2f, -2.0f, true},
                             Case{"Plaza/Scenery/Tables/0", 3.2f, 0.9f, false},
                             Case{"Plaza/Scenery/Tables/0", 3.2f, 2.6f, true}}) {
        Object& thing = Get(test.path);
        const Vec3 feet = Flat(thing.Position()) + Vec3(test.aside, 0, test.away);
        hero.PlaceAt(feet, 0);
        Run(1);
        const Renderer& drawn = *thing.FindInChildren<Renderer>();
        EXPECT_EQ(drawn.IsEnabled(), test.drawn)
            << test.path << " " << test.aside << " m aside; the camera "
            << Distance(Flat(eye.Position()), Flat(thing.Position())) << " m from it";
    }
}

// The tyre that hangs from the tree in the cage is not drawn while the camera stands up against
// it, and is drawn from a few paces off; the tree's trunk, which it hangs beside, still stops the
// camera. A hand's breadth off the lens, the tyre was a black wall over a third of the view; and
// so is the hen house's roof not drawn with the camera pulled in beside it, where it covered half.
TEST_F(HeroInThePark, TheTyreOnTheCagesTreeOrTheHenHouseIsNotDrawnUpAgainstTheCamera) {
    LaunchAtQuest(5);
    Step(2);
    const Object& eye = hero.FollowCamera().GetObject();
    const Renderer& tyre = *Get("Cage/Scenery/Swing").FindInChildren<Renderer>();
    const Vec3 trunk = Get("Cage/Scenery/Tree").Position();
    struct Case {
        Vec3 feet;
        bool drawn;
    };
    for (const Case& test : {Case{{-23.2f, 0, -13}, false}, Case{{-23.2f, 0, -12.2f}, false},
                             Case{{-23.2f, 0, -10}, true}, Case{{-23.2f, 0, -13.9f}, false}}) {
        hero.PlaceAt(test.feet, 90);
        Run(1);
        EXPECT_EQ(tyre.IsEnabled(), test.drawn) << "from " << test.feet.z;
        EXPECT_GT(Distance(Flat(eye.Position()), Flat(trunk)), 1.0f) << "from " << test.feet.z;
    }
    const Renderer& house = *Get("Cage/Scenery/HenHouse").FindInChildren<Renderer>();
    hero.PlaceAt({-14.5f, 0, -9}, 240);
    Run(1);
    EXPECT_FALSE(house.IsEnabled());
    hero.PlaceAt({-12, 0, -11}, 240);
    Run(1);
    EXPECT_TRUE(house.IsEnabled());
}

// With the hen house, a bale of hay, the beach ball, a circus drum, the bird cage, a tree, a
// haystack or sunflowers at his back, the camera stays behind him, and the thing is not drawn while
// it is in the way: stopped at it as at a wall, the camera went into his head, and he was gone;
// over the haystack's collider, the camera looked into its straw, which hid him whole.
TEST_F(HeroInThePark, WithAPropAtHisBackTheCameraStaysBehindHimAndItIsNotDrawnInTheWay) {
    LaunchAtQuest(3);
    Step(2);
    const JXWCharacterCamera& camera = hero.FollowCamera();
    const Renderer& fur = *Get("Player/Quilo/Model").FindInChildren<Renderer>();
    struct Prop {
        const char* path;
        Vec3 away;  ///< Which way he stands from it.
        float off = 1.5f;
        bool surelyInTheWay = false;
    };
    const Prop props[] = {
        {"Cage/Scenery/HenHouse", {-0.42f, 0, -0.91f}, 1.5f, true},
        {"Cage/Scenery/Hay/0", {0, 0, -1}},
        {"Cage/Scenery/Ball", {1, 0, 0}},
        {"Cage/Scenery/Drum", {0, 0, -1}},
        {"Cage/Scenery/BirdCage", {1, 0, 0}, 1.5f, true},
        // A trunk stopped the camera, which went into his head.
        {"Grounds/Scenery/Maples/0", {1, 0, 0}, 1.5f, true},
        {"Grounds/Scenery/Apples/0", {0, 0, -1}, 1.5f, true},
        {"Farm/Scenery/Barrels/3", {1, 0, 0}},
        {"Grounds/Scenery/Bushes/8", {0, 0, -1}},
        {"Grounds/Scenery/Roses/6", {1, 0, 0}},
        {"Plaza/Scenery/Crates/3", {0, 0, 1}},
        {"Plaza/Scenery/Bins/1", {1, 0, 0}},
        {"Farm/Scenery/Kennel", {0, 0, 1}},
        {"Farm/Scenery/Haystacks/0", {1, 0, 0}, 2.3f},
        // A flower's head at the lens filled the view.
        {"Farm/Scenery/Sunflowers/3", {0, 0, -1}, 1.2f, true},
        // A post, which the camera looks past, hid him whole, or split the view in two.
        {"Plaza/Scenery/Lamps/1", {1, 0, 0}, 1.5f, true},
        {"Plaza/Scenery/Signposts/1", {0, 0, -1}, 1.5f, true},
        {"Plaza/Scenery/Tables/0", {0, 0, 1}, 2.2f, true},
        // A dispenser as tall as his crown, with its icons over it, hid him whole.
        {"Fixtures/PlazaDispenser", {0, 0, 1}, 1.3f, true},
    };
    for (const Prop& prop : props) {
        Object& thing = Get(prop.path);
        const Renderer* drawn = thing.FindInChildren<Renderer>();
        ASSERT_NE(drawn, nullptr) << prop.path;
        const Vec3 feet = Flat(thing.Position()) + prop.away * prop.off;
        for (const float tilt : {-20.0f, 0.0f}) {
            hero.PlaceAt(feet, SignedAngle(kForward, prop.away, kUp));
            Tilt(tilt);
            Run(1);
            const float closeness =
                Distance(camera.GetObject().Position(), camera.FollowTransform()->Position());
            EXPECT_GT(closeness, 2) << prop.path << ", tilted " << tilt;
            EXPECT_TRUE(fur.IsEnabled()) << prop.path << ", tilted " << tilt;
        }
        // A low one the camera looks over.
        const Vec3 from = camera.FollowTransform()->Position();
        const Vec3 along = camera.GetObject().Position() - from;
        RayHit buffer[8];
        const bool inTheWay = std::ranges::any_of(
            Physics::RaycastAll(buffer, {from, Normalized(along)}, Length(along), LayerMask::All(),
                                Triggers::Ignore),
            [&](const RayHit& hit) { return hit.collider->GetObject().IsUnder(thing); });
        if (prop.surelyInTheWay) EXPECT_TRUE(inTheWay) << prop.path;
        EXPECT_EQ(drawn->IsEnabled(), !inTheWay) << prop.path;
        // Facing it, it is there.
        hero.PlaceAt(feet + prop.away, SignedAngle(kForward, -prop.away, kUp));
        Run(1);
        EXPECT_TRUE(drawn->IsEnabled()) << prop.path;
    }
}

// Where something that the camera looks past stands between him and it, such as the beach ball
// behind him, his shape shows through it; where he is in plain sight nothing is drawn over him.
TEST_F(HeroInThePark, WhereSomethingHidesHimFromTheCameraHisShapeShowsThroughIt) {
    LaunchAtQuest(3);
    Step(2);
    Object* model = hero.Controller().GetObject().FindObject("~Model");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->Find<Outline>(), nullptr);
    Outline& shape = *model->Find<Outline>();
    // How many pixels round his middle his shape changes.
    const auto changedRoundHim = [&] {
        const Vec3 middle = hero.Position() + kUp * 0.5f;
        const auto picture = [&](bool shown) {
            shape.SetEnabled(shown);
            Step();
            return Graphics::Screenshot();
        };
        const auto with = picture(true);
        const auto without = picture(false);
        shape.SetEnabled(true);
        const Vec3 at = Camera::Main()->WorldToViewportPoint(middle);
        const int cx = static_cast<int>(at.x * with->Width());
        const int cy = static_cast<int>((1 - at.y) * with->Height());
        int changed = 0;
        for (int y = cy - 20; y < cy + 20; ++y) {
            for (int x = cx - 20; x < cx + 20; ++x) {
                const Pixel a = with->At(x, y), b = without->At(x, y);
                changed +=
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
            }
        }
        return changed;
    };
    // The ball a pace behind him.
    hero.PlaceAt({-25.6f, 0, -10.4f}, 0);
    Tilt(10);
    EXPECT_GT(changedRoundHim(), 400) << "behind the ball";
    hero.PlaceAt({-21, 0, -19}, 15);
    Tilt(10);
    EXPECT_EQ(changedRoundHim(), 0) << "in plain sight";
}

TEST_F(HeroInThePark, WithHisBackToTheBarsHisPoopDropsInTheCage) {
    LaunchAtQuest(3);
    Step(2);
    // The north bars run along z = -4, and the cage is south of them; what is dropped falls
    // through bars.
    hero.PlaceAt({-20, 0, -4.65f}, 180);
    Step(10);
    Click(Get<UIGamePlay>().PoopToiletAction());
    Run(0.5);
    const auto dropped = Scene::FindAll<Poop>();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_LT(dropped.front()->Position().z, -4.05f) << "the bars stand at z = -4";
    EXPECT_GT(dropped.front()->Position().y, -0.1f);
}

TEST_F(HeroInThePark, AThrownItemPassesTheBarsWhereHeCannotWalk) {
    LaunchAtQuest(3);
    Step(2);
    // Just outside the south bars, which run along z = -26.
    NPCBody& person = SpawnPerson(*this, {-23, 0, -27.4f});
    Step(10);
    hero.PlaceAt({-23, 0, -23.5f}, 180);
    ItemBase& poop = hero.Hold("items/poop");
    Step(2);
    std::vector<std::string> hits;
    QuestEvents::OnStepByTypeCompleted.Subscribe(
        hero.Interaction(), [&](QuestConditionType type, std::string_view id) {
            if (type == QuestConditionType::ThrowHitVisitor) hits.emplace_back(id);
        });
    hero.ThrowAt(person.Position() + kUp * 1.0f);
    EXPECT_TRUE(RunUntil([&] { return !hits.empty(); }, 2))
        << "the throw ended at z = " << poop.Position().z;
    if (!hits.empty()) EXPECT_EQ(hits.front(), "Poop");

    // And through the bars of the shut cage door, which is where the visitors gather.
    person.GetObject().SetActive(false);
    NPCBody& atTheDoor = SpawnPerson(*this, {-7.6f, 0, -14.6f});
    Step(10);
    hero.PlaceAt({-10.2f, 0, -14.6f}, 90);
    ItemBase& more = hero.Hold("items/poop");
    hits.clear();
    hero.ThrowAt(atTheDoor.Position() + kUp * 1.0f);
    EXPECT_TRUE(RunUntil([&] { return !hits.empty(); }, 2))
        << "the throw ended at x = " << more.Position().x;

    // Long after a throw, as when it bounces or rolls there, an item still flies through.
    ItemBase& rock = *Spawn("{ extends: items/rock, position: [-21, 0.8, -25] }").Find<ItemBase>();
    rock.PickupHandler()->Rb()->SetVelocity({0, 1, -6});
    EXPECT_TRUE(RunUntil([&] { return rock.Position().z < -26.5f; }, 1.5))
        << "it stopped at z = " << rock.Position().z;

    // He walks up to the bars and no further.
    hero.PlaceAt({-23, 0, -24.5f}, 180);
    SetKey(Key::W, true);
    Run(2);
    SetKey(Key::W, false);
    EXPECT_GT(hero.Position().z, -25.8f);

    // And from the farm, through its fence along z = 6 and over it, at somebody in the park: the
    // rock dropped at the feet of players who threw at visitors across it. He cannot go over it.
    atTheDoor.GetObject().SetActive(false);
    NPCBody& beyond = SpawnPerson(*this, {-6, 0, 3.6f});
    Step(10);
    for (const float high : {1.0f, 2.6f}) {
        hero.PlaceAt({-6, 0, 8.6f}, 180);
        ItemBase& thrown = hero.Hold("items/rock");
        hits.clear();
        hero.ThrowAt(beyond.Position() + kUp * high);
        EXPECT_TRUE(RunUntil([&] { return !hits.empty(); }, 2))
            << "aimed " << high << " m up, the throw ended at z = " << thrown.Position().z;
        Run(3);
    }
    hero.PlaceAt({-6, 0, 7.4f}, 180);
    SetKey(Key::W, true);
    for (int jump = 0; jump < 3; ++jump) {
        TapKey(Key::Space);
        Run(0.8);
    }
    SetKey(Key::W, false);
    EXPECT_GT(hero.Position().z, 6.2f);
}

// Sent for a rock, with something else of his own lying by it, E is for the rock, at the tilts a
// player walks about with: the gaze tips no lower than a little way down, so that what lies by his
// feet is only passed over, and nearer to one beside it than to the one he looks at.
TEST_F(HeroInThePark, SentForARockEIsForTheRockAndNotAnIceCreamLyingBesideIt) {
    struct Spot {
        const char* where;
        Vec3 rock;  ///< From his feet, as he faces along z.
        Vec3 cone;
    };
    const Spot spots[] = {
        {"the rock ahead, the ice cream at his feet", {0, 0, 1.5f}, {0.5f, 0, 0.4f}},
        {"the rock two paces ahead, the ice cream one", {0, 0, 2}, {0.1f, 0, 1}},
        {"side by side a pace ahead", {-0.5f, 0, 1}, {0.5f, 0, 1}},
        {"the rock two paces ahead, the ice cream nearly at his feet",
         {0.2f, 0, 2.3f},
         {0.25f, 0, 0.7f}},
    };
    ItemBase* rock = StartForItem(9);
    ASSERT_NE(rock, nullptr);
    ItemBase& cone = SpawnStill("items/ice_cream");
    constexpr Vec3 kFeet{-20, 0, -12};
    for (const Spot& spot : spots) {
        for (const float tilt : {0, 15, 30}) {
            hero.PlaceAt({-20, 0, -18}, 0);
            Step(2);
            rock->GetObject().SetPosition(kFeet + spot.rock + Vec3(0, 0.12f, 0));
            cone.GetObject().SetPosition(kFeet + spot.cone + Vec3(0, 0.12f, 0));
            hero.PlaceAt(kFeet, 0);
            Tilt(tilt);
            TapKey(Key::E);
            EXPECT_EQ(hero.HeldItem(), rock)
                << spot.where << ", tilted " << tilt << ", took "
                << (hero.HeldItem() ? hero.HeldItem()->ItemID : "nothing");
            if (hero.HeldItem()) hero.Interaction().OnDropButton();
            Step(2);
        }
    }
}

// Sent to take a camera from a visitor, with something that the mission does not want lying by his
// feet, E takes the camera, from a couple of paces off, without the aim dot being exactly on it:
// the loose thing beside him took it from players who had walked up to her.
TEST_F(HeroInThePark, SentForAVisitorsCameraEIsForItAndNotForWhatLiesBesideHim) {
    // A visitor has picked up the camera that the mission sends him for.
    ItemBase* camera = StartForItem(7);
    ASSERT_NE(camera, nullptr);
    NPCBody& person = SpawnPerson(*this, {-20, 0, -12});
    person.GetObject().SetRotation(AngleAxis(180, kUp));
    ItemBase& fries = SpawnStill("items/fries");
    Step(30);
    EquipmentSlot& hook = *person.GetEquipmentSlot(EquipmentSlotType::LeftHook);
    std::vector<std::string> faults;
    for (const float gap : {1.2f, 1.8f, 2.3f}) {
        for (const float aside : {-0.5f, 0.5f}) {
            if (!camera->IsEquipped()) ASSERT_TRUE(hook.ForceEquip(*camera));
            const Vec3 feet = Flat(person.Position()) - kForward * gap;
            hero.PlaceAt(feet, 0);
            fries.GetObject().SetPosition(feet + Vec3(aside, 0.12f, 0.6f));
            Step(3);
            ASSERT_TRUE(camera->IsGuidedTo());
            TapKey(Key::E);
            if (hero.HeldItem() != camera) {
                faults.push_back(fmt::format(
                    "{} m from her, the fries {} m aside: took {}", gap, aside,
                    hero.HeldItem() ? std::string(hero.HeldItem()->ItemID) : "nothing"));
            }
            if (hero.HeldItem()) hero.Interaction().OnDropButton();
            Step(2);
            // Sent for it again.
            Quests().GoToQuestByIndex(7);
            Report(Type2::StartQuest, "OldChicken");
            Step(2);
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// Sent to hit people three times with a rock, one who misses is shown a rock again: the guidance
// that led him to the first goes on pointing at the nearest.
TEST_F(HeroInThePark, AfterAMissWithTheRockARockIsPointedAtAgain) {
    ItemBase* rock = StartForItem(9);
    ASSERT_NE(rock, nullptr);
    rock->PickupHandler()->Rb()->SetKinematic(false);
    ASSERT_TRUE(hero.PickUp(*rock));
    Step(5);
    ASSERT_EQ(Quests().CurrentStep()->Path(), "quests/09_rock/throw");
    hero.ThrowAt(hero.Position() + Vec3(0, 0, 8));
    Run(3);
    const auto* pointedAt =
        dynamic_cast<const ItemBase*>(ProximityGuidanceSystem::Ins().LockedHighlightItem());
    ASSERT_NE(pointedAt, nullptr);
    EXPECT_EQ(pointedAt->ItemID, "Rock");
    EXPECT_TRUE(pointedAt->GetObject().Find<Outline>()->IsEnabled());
}

// Sent to the water with empty paws, the tutorial's hand points at E for the tap, and not for the
// poop left in the ring as the gaze passes it: two players were told by it to pick poop up.
TEST_F(HeroInThePark, SentToTheWaterTheHandPointsAtEForTheTapAndNotForPoop) {
    AtStep(2, "wash");
    const auto handShows = [] {
        UIManager& screens = UIManager::Ins();
        return screens.IsOpened<UITutorial>() &&
               screens.GetUI<UITutorial>().GetObject().FindObject("ClickHand")->IsActive();
    };
    ItemBase& poop = SpawnStill("items/poop");
    const Vec3 feet{-16.4f, 0, -21.8f};
    poop.GetObject().SetPosition(feet + Vec3(0, 0.15f, 1));
    hero.PlaceAt(feet, 0);
    hero.AimAt(poop.Position());
    Step(10);
    ASSERT_EQ(hero.Interaction().HighlightedItem(), &poop);
    EXPECT_FALSE(handShows());
    const ItemBase& tap = *Get("Fixtures/Tap").FindInChildren<ItemBase>();
    hero.PlaceAt(Flat(tap.Position()) - kForward * 1.2f, 0);
    hero.AimAt(tap.Position());
    Step(10);
    ASSERT_EQ(hero.Interaction().HighlightedItem(), &tap);
    EXPECT_TRUE(handShows());
}

// Sent with empty paws to turn the water on, E is not for poop or a hat lying by his feet, unless
// the aim dot rests on it: a player who had walked off from the tap took poop, and then the hat
// that he had put down there, each time he pressed E for the water.
TEST_F(HeroInThePark, SentToTheWaterEIsNotForALooseItemByHisFeetUnlessTheDotIsOnIt) {
    AtStep(2, "wash");
    const Vec3 feet = Flat(Get("Fixtures/Tap/Button").Position()) + Vec3(-4, 0, 0);
    for (const char* kind : {"items/poop", "items/hat"}) {
        ItemBase& item = SpawnStill(kind);
        item.GetObject().SetPosition(feet + Vec3(0.8f, 0.1f, 0.4f));
        hero.PlaceAt(feet, 90);
        Tilt(10);
        ExpectTakenOnlyWithTheDotOn(item, kind);
        hero.Interaction().OnDropButton();
        item.GetObject().SetActive(false);
    }
}

// Sent to steal a visitor's hat, E is not for a loose thing by his feet unless the dot is on it, as
// with anything else that the mission points at: a player with a hat to steal found himself with
// the watermelon that lay by a bench beside him.
TEST_F(HeroInThePark, SentToStealAHatEIsNotForALooseItemByHisFeetUnlessTheDotIsOnIt) {
    AtStep(5, "steal");
    Run(1);
    const auto* sought =
        dynamic_cast<const ItemBase*>(ProximityGuidanceSystem::Ins().LockedHighlightItem());
    ASSERT_TRUE(sought && sought->IsEquipped());
    const Vec3 feet{12, 0, -20};
    ItemBase& melon = SpawnStill("items/watermelon");
    melon.GetObject().SetPosition(feet + Vec3(0.8f, 0.2f, 0.4f));
    hero.PlaceAt(feet, 0);
    Tilt(10);
    ExpectTakenOnlyWithTheDotOn(melon, "the watermelon beside him");
}

// Poop thrown at a visitor a pace off lands on her wherever the dot rests on her, her face too: the
// aim meets the capsule that she walks in, a hand's breadth before her face, and thrown at that,
// the poop rose past a visitor's face and over his head, and a player needed three throws for one.
TEST_F(HeroInThePark, PoopThrownAtSomebodyAPaceOffLandsWhereverTheDotRestsOnHer) {
    AtStep(2, "throw");
    VisitorSpawner::Ins().DespawnAll();
    Get("Police/Guard").SetActive(false);
    int& hits = CountReports(QuestConditionType::ThrowHitVisitor);
    const Vec3 feet{-20, 0, -18};
    std::vector<std::string> missed;
    for (const float ahead : {0.7f, 0.9f, 1.05f}) {
        for (const float up : {1.3f, 1.6f, 1.8f}) {
            const Vec3 spot = feet + Vec3(0, 0, ahead);
            if (!ThrowLands("items/poop", feet, spot, spot + Vec3(0, up, 0), hits)) {
                missed.push_back(fmt::format("{} m off, the dot {} m up", ahead, up));
            }
        }
    }
    EXPECT_TRUE(missed.empty()) << fmt::format("{}", fmt::join(missed, "\n"));
}

// Poop thrown with the dot a hand's breadth beside somebody a few paces off lands on her: thrown
// at where the aim passed by her, on a slot beside her head, it went past her.
TEST_F(HeroInThePark, PoopThrownWithTheDotAHandsBreadthBesideSomebodyAFewPacesOffLandsOnHer) {
    int& hits = AtTheThrowWithNobodyAbout();
    const Vec3 feet{8, 0, -27};
    std::vector<std::string> missed;
    for (const float ahead : {2.0f, 3.0f, 4.0f, 4.5f}) {
        for (const float up : {1.3f, 1.6f, 1.8f}) {
            for (const float aside : {-0.55f, -0.45f, 0.45f, 0.55f}) {
                const Vec3 spot = feet + Vec3(0, 0, ahead);
                if (!ThrowLands("items/poop", feet, spot, spot + Vec3(aside, up, 0), hits)) {
                    missed.push_back(
                        fmt::format("{} m off, the dot {} m up and {} m aside", ahead, up, aside));
                }
            }
        }
    }
    EXPECT_TRUE(missed.empty()) << fmt::format("{}", fmt::join(missed, "\n"));
}

// What is thrown with the dot on the arm at somebody's side strikes her there, and not her middle:
// the aim met the capsule that she walks in and passed on to her arm, but that was taken for
// nobody's limb, and the throw went a hand's breadth off the dot.
TEST_F(HeroInThePark, WhatIsThrownWithTheDotOnHerArmStrikesHerArm) {
    int& hits = AtTheThrowWithNobodyAbout();
    const Vec3 feet{8, 0, -27};
    // Across the view, as the throw's own depth is the item's size.
    constexpr float kOnTheDot = 0.18f;
    std::vector<std::string> faults;
    for (const char* item : {"items/poop", "items/rock"}) {
        for (const float ahead : {2.0f, 3.0f, 4.5f}) {
            const Vec3 spot = feet + Vec3(0, 0, ahead);
            const Vec3 dot = spot + Vec3(-0.2f, 1.2f, 0);
            const std::optional<Vec3> struck = WhereTheThrowStrikes(item, feet, spot, dot, hits);
            const Vec2 off = struck ? Vec2(struck->x - dot.x, struck->y - dot.y) : Vec2(0);
            if (!struck || std::abs(off.x) > kOnTheDot || std::abs(off.y) > kOnTheDot) {
                faults.push_back(
                    struck ? fmt::format("{} from {} m struck {} m aside, {} m up of the dot", item,
                                         ahead, off.x, off.y)
                           : fmt::format("{} from {} m missed", item, ahead));
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace

// Holding what she asked for, he walks up to her and stops, facing her: E gives it to her at every
// tilt of the view that a player uses, without first putting the aim dot on her; and so it does
// when he has walked on past her a little, with her at his shoulder between him and the camera.
// Before, E put the hat down at her feet, and the bananas at the old chicken's a pace behind him.
TEST_F(HeroInThePark, HoldingWhatAGiverAskedForEGivesItToHerFromWhereverHeStopsInFrontOfHer) {
    const std::pair<int, const char*> errands[] = {
        {0, "Givers/CagedElephant"}, {1, "Givers/OldChicken"}, {0, "Givers/OldChicken"}};
    for (const auto& [quest, giver] : errands) {
        ItemBase* item = StartForItem(quest);
        ASSERT_NE(item, nullptr) << giver;
        ASSERT_EQ(item->ItemID, quest == 0 ? ItemID::Food : ItemID::Watermelon);
        hero.PlaceAt(Flat(item->Position()) - kForward * 0.8f, 0);
        ASSERT_TRUE(hero.PickUp(*item)) << giver;
        Step(5);
        const Object& creature = Get(giver);
        const bool big = std::string_view(giver).ends_with("Elephant");
        const Vec3 ahead = Normalized(Flat(creature.Forward()));
        for (const float round : {-40.f, 0.f, 40.f}) {
            for (const float gap : big ? std::vector{2.8f, 3.6f} : std::vector{1.1f, 1.8f, 2.4f}) {
                const Vec3 feet =
                    Flat(creature.Position()) + FromEuler({0, round, 0}) * ahead * gap;
                const Vec3 toHer = Flat(creature.Position()) - feet;
                for (const float tilt : {-20.f, -10.f, 0.f, 10.f, 20.f, 35.f}) {
                    for (const float off : {-60.f, -35.f, 35.f, 60.f}) {
                        hero.PlaceAt(feet, SignedAngle(kForward, toHer, kUp) + off);
                        Tilt(tilt);
                        EXPECT_TRUE(hero.Interaction().WouldGive())
                            << giver << " in mission " << quest + 1 << ", " << gap << " m off, "
                            << round << " degrees round, tilted " << tilt << " off " << off;
                    }
                }
                // Having walked on past her, with her at his side or behind him, between him and
                // the camera; right behind him a step off, he would stand in her.
                for (const float off : gap > 1.5f
                                           ? std::vector{-180.f, -150.f, -110.f, 110.f, 150.f}
                                           : std::vector{-150.f, -110.f, 110.f, 150.f}) {
                    hero.PlaceAt(feet, SignedAngle(kForward, toHer, kUp) + off);
                    Tilt(0);
                    Step(3);
                    EXPECT_TRUE(hero.Interaction().WouldGive())
                        << giver << " in mission " << quest + 1 << ", " << gap << " m off, "
                        << round << " degrees round, past by " << off;
                }
            }
        }
        // From farther off she is not the one he goes to unless the view rests on her: players held
        // the bananas out to the elephant whom it rested on, and the old chicken took them.
        if (!big) {
            for (const float off : {-50.f, 50.f}) {
                const Vec3 feet = Flat(creature.Position()) + ahead * 4.0f;
                hero.PlaceAt(feet, SignedAngle(kForward, -ahead, kUp) + off);
                Tilt(0);
                Run(1);  // Past the moment for which an offer outlives the gaze.
                EXPECT_FALSE(hero.Interaction().WouldGive()) << giver << ", 4 m off, off " << off;
            }
        }
        hero.Interaction().OnDropButton();
    }
}

// Sent to feed a visitor the fries, he walks up to one and stops: E feeds her from wherever in
// front of him or beside him she stands, at every tilt of the view that a player uses, without the
// aim dot on her face. Before, E put the fries down while she ambled on. With the fries fed, E is
// for her no more.
TEST_F(HeroInThePark, SentToFeedAVisitorEFeedsOneWhomHeWalksUpToWithoutTheAimDotOnHerFace) {
    ItemBase* fries = StartForItem(6);
    ASSERT_NE(fries, nullptr);
    const Vec3 feet = Flat(fries->Position()) - kForward * 0.8f;
    hero.PlaceAt(feet, 0);
    ASSERT_TRUE(hero.PickUp(*fries));
    Step(5);
    ASSERT_TRUE(
        QuestManager::Ins().CurrentStep()->conditionType.Has(QuestConditionType::FeedVisitor));
    int fed = 0;
    QuestEvents::OnStepByTypeCompleted.Subscribe(hero.Interaction(),
                                                 [&](QuestConditionType type, std::string_view) {
                                                     if (type == QuestConditionType::FeedVisitor)
                                                         ++fed;
                                                 });
    NPCBody& person = SpawnPerson(*this, feet + kForward * 1.5f);
    Step(30);
    for (const float gap : {1.2f, 1.8f, 2.4f}) {
        for (const float round : {-90.f, -40.f, 0.f, 40.f, 90.f}) {
            person.GetObject().Root().SetPosition(feet + FromEuler({0, round, 0}) * kForward * gap);
            person.GetObject().SetRotation(AngleAxis(180 + round, kUp));
            for (const float tilt : {-20.f, 0.f, 20.f}) {
                hero.PlaceAt(feet, 0);
                Tilt(tilt);
                EXPECT_TRUE(hero.Interaction().WouldGive())
                    << gap << " m off, " << round << " degrees round, tilted " << tilt;
            }
        }
    }
    TapKey(Key::E);
    Run(1);
    EXPECT_EQ(fed, 1);
    EXPECT_EQ(hero.HeldItem(), nullptr);
}

// The crowd at the cage stands a pace or so from the bars, where he reaches them from inside:
// players held fries out through the bars to visitors who looked close and stood three metres off,
// or behind the hen house, which kept him from the bars.
TEST_F(HeroInThePark, TheCrowdAtTheCageGathersWithinHisReachOfTheBars) {
    LaunchAtQuest(6);
    Step(2);
    // The cage is an octagon 22 m across, centred on (-20, -15): how far beyond its bars a place
    // is, and the side that it is beyond.
    const auto beyondTheBars = [](Vec3 at) {
        std::pair<float, Vec3> beyond{-11, kForward};
        for (int side = 0; side < 8; ++side) {
            const Vec3 normal = FromEuler({0, 45.0f * side, 0}) * kForward;
            if (const float past = Dot(Flat(at) - Vec3(-20, 0, -15), normal) - 11;
                past > beyond.first) {
                beyond = {past, normal};
            }
        }
        return beyond;
    };
    // Walking up to the bars straight at each place where visitors stand by the cage, he comes
    // within reach of one who stands there: the fries go 3.2 m from him.
    std::vector<std::string> faults;
    std::vector<const Object*> places;
    for (const char* group : {"Visitors/Watch", "Visitors/Tease"}) {
        std::ranges::copy(Get(group).Children(), std::back_inserter(places));
    }
    for (const Object* place : places) {
        const Vec3 at = Flat(place->Position());
        const auto [beyond, out] = beyondTheBars(at);
        if (beyond <= 0 || beyond > 3) continue;  // in the cage, or away across the park
        hero.PlaceAt(at - out * (beyond + 2.5f), SignedAngle(kForward, out, kUp));
        WalkUntil([] { return false; }, 2);
        if (const float off = Distance(Flat(hero.Position()), at); off > 2.6f) {
            faults.push_back(fmt::format("{}: {:.2f} m off", place->Name(), off));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));

    hero.PlaceAt({-20, 0, -15}, 0);
    int byTheCage = 0, outOfReach = 0;
    for (int look = 0; look < 240; ++look) {
        Run(0.5);
        for (const VisitorBrain* visitor : Scene::FindAll<VisitorBrain>()) {
            const float beyond = beyondTheBars(visitor->GetObject().Position()).first;
            if (beyond <= 0 || beyond > 5) continue;
            ++byTheCage;
            // From the bars, which keep him 0.7 m back, the fries reach her 2.5 m out.
            if (beyond > 2) ++outOfReach;
        }
    }
    ASSERT_GT(byTheCage, 500);
    EXPECT_LT(outOfReach, byTheCage / 10) << "of " << byTheCage;
}

// What the mission sends him for keeps its arrow until he is all but on it: beside him or behind
// him, two metres off, it lies out of the view or under him, and players turned and turned with no
// arrow on the screen for the fries and the camera a pace or two away.
TEST_F(HeroInThePark, WhatHeIsSentForKeepsItsArrowUntilHeIsAtIt) {
    ItemBase* fries = StartForItem(6);
    ASSERT_TRUE(fries);
    const Arrow& arrow = GuidanceArrow();
    const Vec3 at = Flat(fries->Position());
    for (const auto& [off, shown] :
         {std::pair(Vec3(0, 0, 2.2f), true), std::pair(Vec3(-1.6f, 0, 1.4f), true),
          std::pair(Vec3(0.6f, 0, 0.4f), false)}) {
        hero.PlaceAt(at + off, 0);
        Run(0.6);
        EXPECT_EQ(arrow.IsShowing(), shown) << Length(off) << " m off";
    }
}

// The arrow over something across the cage or the plaza stands a tenth of the view high or more:
// over the poop in the ring of stones, across the cage, it was a speck, and players looked for it
// in turns of the view.
TEST_F(HeroInThePark, AnArrowFarOffIsLargeEnoughToSee) {
    LaunchAtQuest(10);
    Run(1);
    const Arrow& arrow = GuidanceArrow();
    for (const float off : {12.0f, 18.0f, 25.0f}) {
        const Vec3 at = Flat(arrow.GetObject().Position());
        const Vec3 feet = at + Normalized(Vec3(-1, 0, -0.4f)) * off;
        hero.PlaceAt(feet, SignedAngle(kForward, at - feet, kUp));
        Run(0.6);
        ASSERT_TRUE(arrow.IsShowing()) << off << " m off";
        float low = 1, high = 0;
        for (const Renderer* mesh : arrow.GetObject().FindAllInChildren<Renderer>()) {
            const Bounds bounds = mesh->WorldBounds();
            for (const Vec3 corner : {bounds.min, bounds.max}) {
                const float y = InTheView(corner).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
        EXPECT_GT(high - low, 0.12f) << off << " m off";
    }
}

// With his back to what he is sent for, a step or two off, the camera stands by it: the arrow over
// it is not drawn there, right at the lens, where it looked far off ahead of him and sent a player
// away from it. Turned to face it, he sees it.
TEST_F(HeroInThePark, AnArrowRightAtTheCameraIsNotDrawn) {
    AtStep(2, "wash");
    const Arrow& arrow = GuidanceArrow();
    const Object& drawnAt = arrow.GetObject();
    for (const auto& [yaw, drawn] : {std::pair(210.0f, false), std::pair(30.0f, true)}) {
        hero.PlaceAt({-16.4f, 0, -23.2f}, yaw);
        Run(1.5);
        ASSERT_TRUE(arrow.IsShowing());
        EXPECT_EQ(drawnAt.LocalScale().x > 0.05f, drawn)
            << "facing " << yaw << ", " << Distance(Camera::Main()->Position(), drawnAt.Position())
            << " m from the camera";
    }
}

// Sent to slap the farm's chickens, he is pointed at the nearest of them wherever they wander,
// and not at their barn: players looked for them round the farm.
TEST_F(HeroInThePark, SentToSlapTheFarmsChickensTheArrowStandsOverTheNearest) {
    LaunchAtQuest(8);
    Report(Type2::StartQuest, "OldChicken");
    Report(Type2::OpenLock, "Key");
    Step(2);
    ASSERT_TRUE(QuestManager::Ins().CurrentStep()->conditionType2.Has(Type2::TeaseChicken));
    const auto pointedAt = [] {
        const IArrowTarget* target = ProximityGuidanceSystem::Ins().LockedHighlightItem();
        return target ? target->ArrowTargetTransform() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return pointedAt() != nullptr; }, 3));
    const Object& chickens = Get("FarmAnimals/Chickens");
    EXPECT_TRUE(pointedAt()->IsUnder(chickens)) << pointedAt()->Name();
    // Walked over to others, he is pointed at one of those, though they run from him; the search
    // comes round every couple of seconds, and they move on between.
    for (const Vec3 at : {Vec3{-4, 0, 16}, Vec3{-14, 0, 12}}) {
        hero.PlaceAt(at, 0);
        Run(2.5f);
        const Object* pointed = pointedAt();
        ASSERT_NE(pointed, nullptr);
        float nearest = kInfinity;
        for (const Object* chicken : chickens.Children()) {
            nearest = std::min(nearest, Distance(Flat(chicken->Position()), Flat(hero.Position())));
        }
        EXPECT_TRUE(pointed->IsUnder(chickens));
        EXPECT_LT(Distance(Flat(pointed->Position()), Flat(hero.Position())), nearest + 2.5f)
            << "from " << at.x << ", " << at.z;
    }
}

// Sent with the fries to feed somebody, or with the camera to photograph somebody, he is pointed at
// the nearest visitor: players wandered the park for a minute and more, looking for anyone at all.
TEST_F(HeroInThePark, SentToFeedOrPhotographSomebodyTheArrowStandsOverTheNearestVisitor) {
    for (const int quest : {6, 7}) {
        ItemBase* item = StartForItem(quest);
        ASSERT_NE(item, nullptr) << "mission " << quest + 1;
        item->PickupHandler()->Rb()->SetKinematic(false);
        hero.PlaceAt(Flat(item->Position()) - kForward * 0.8f, 0);
        ASSERT_TRUE(hero.PickUp(*item));
        const Vec3 near{-17, 0, -2.6f};
        VisitorSpawner::Ins().DespawnAll();
        VisitorStandingAt(near).standFor(150);
        const IArrowTarget* target = ProximityGuidanceSystem::Ins().LockedHighlightItem();
        ASSERT_NE(target, nullptr) << "mission " << quest + 1;
        EXPECT_TRUE(std::ranges::count(target->ArrowTargetTags(), "Visitor"))
            << "mission " << quest + 1;
        EXPECT_LT(Distance(Flat(target->ArrowTargetTransform()->Position()), near), 1)
            << "mission " << quest + 1;
        hero.Interaction().OnDropButton();
    }
}

// Behind the souvenir store's counter is the shopkeeper's place, and he is kept out of it however
// he walks at it from the store's floor: a player was caught there beside her for a minute.
TEST_F(HeroInThePark, BehindTheShopsCounterIsNoPlaceForHim) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    const Object& store = Get("Plaza/Scenery/SouvenirStore");
    const auto behind = [&] {
        const Vec3 at = store.PointToLocal(hero.Position());
        return at.x > 1.3f && at.z > -1.75f && at.z < 0.1f;
    };
    for (const Vec3 from : {Vec3(-0.8f, 0, -0.8f), Vec3(-0.5f, 0, 0.3f), Vec3(0, 0, -1.5f)}) {
        for (const float yaw : {60.0f, 90.0f, 120.0f}) {
            hero.PlaceAt(store.PointToWorld(from), yaw);
            WalkUntil(behind, 2.5);
            EXPECT_FALSE(behind()) << "from " << from.x << ", " << from.z << ", facing " << yaw;
        }
    }
}

// Run at the hen house from outside the chicken's pen, he stops short of the narrowing gap between
// the house and the bars, where he was caught.
TEST_F(HeroInThePark, OutsideThePenByTheHenHouseThereIsNoCornerToBeCaughtIn) {
    LaunchAtQuest(3);
    Step(2);
    struct Corner {
        Vec3 deepest;
        std::vector<Vec3> froms;
        float clear;
    };
    const Corner corners[] = {
        {{-12.93f, 0, -7.52f},
         {{-11.8f, 0, -10.2f}, {-12.6f, 0, -10.6f}, {-11.5f, 0, -9.2f}},
         0.6f},
    };
    for (const Corner& corner : corners) {
        for (const Vec3 from : corner.froms) {
            hero.PlaceAt(from, SignedAngle(kForward, Flat(corner.deepest - from), kUp));
            SetKey(Key::W, true);
            Run(2.5f);
            SetKey(Key::W, false);
            EXPECT_GT(Distance(Flat(hero.Position()), corner.deepest), corner.clear)
                << "from " << from.x << ", " << from.z << " he got to " << hero.Position().x << ", "
                << hero.Position().z;
        }
    }
}

// The chicken's pen reaches to his knees, and he steps over it wherever he walks at it, from
// outside or in: two players stood held against it, one by the bushes beside the hen house, on
// their way to her and away from her.
TEST_F(HeroInThePark, HeStepsOverTheChickensPenWhereverHeWalksAtIt) {
    LaunchAtQuest(1);
    Step(2);
    struct Fence {
        Vec3 middle;
        float yaw;
    };
    std::vector<std::string> held;
    for (const Fence fence : {Fence{{-17.4f, 0, -7.9f}, 120}, Fence{{-13.68f, 0, -9.01f}, 57.5f}}) {
        const Quat turned = AngleAxis(fence.yaw, kUp);
        const Vec3 along = turned * kRight, across = turned * kForward;
        for (const float side : {-1.0f, 1.0f}) {
            for (const float off : {-0.4f, 0.0f, 0.4f}) {
                const Vec3 at = fence.middle + along * off;
                hero.PlaceAt(at + across * side * 1.5f, fence.yaw + (side > 0 ? 180 : 0));
                // Over it where he met it, not round one of its ends.
                const bool over = WalkUntil(
                    [&] {
                        const Vec3 past = hero.Position() - at;
                        return Dot(past, across * side) < -0.5f && Length(Flat(past)) < 1.2f;
                    },
                    2.5);
                if (!over) {
                    held.push_back(fmt::format("at {}, {} from side {}: {:.2f}, {:.2f}", at.x, at.z,
                                               side, hero.Position().x, hero.Position().z));
                }
            }
        }
    }
    EXPECT_TRUE(held.empty()) << fmt::format("{}", fmt::join(held, "\n"));
}

// Along the chicken run's fence past the farm's feed bag he walks on through, either way: the
// bag stood a little less than his width from the fence, and a player walked in and was wedged.
TEST_F(HeroInThePark, AlongTheChickenRunHeWalksOnPastTheFeedBag) {
    LaunchAtQuest(9);
    Step(2);
    std::vector<std::string> held;
    for (const float z : {18.7f, 19.0f}) {
        for (const float way : {1.0f, -1.0f}) {
            hero.PlaceAt({-3.4f - 1.8f * way, 0, z}, way > 0 ? 90 : 270);
            if (!WalkUntil([&] { return (hero.Position().x + 3.4f) * way > 1.2f; }, 2)) {
                held.push_back(fmt::format("at z {} going {}: {:.2f}, {:.2f}", z, way,
                                           hero.Position().x, hero.Position().z));
            }
        }
    }
    EXPECT_TRUE(held.empty()) << fmt::format("{}", fmt::join(held, "\n"));
}

// Under the plaza's billboard, between its posts, and between its post and the rose bush beside
// it, he walks through, either way: the board caught the top of him, and the bush stood less than
// his width from the post, and a player stood held under it.
TEST_F(HeroInThePark, UnderThePlazasBillboardAndBesideItHeWalksThrough) {
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    std::vector<std::string> held;
    for (const float x : {17.0f, 19.7f}) {
        for (const auto [from, yaw, to] : {std::tuple{1.4f, 0.0f, 4.8f}, {5.1f, 180.0f, 1.6f}}) {
            hero.PlaceAt({x, 0, from}, yaw);
            const bool through = WalkUntil(
                [&, from = from, to = to] { return (hero.Position().z - to) * (to - from) > 0; },
                2);
            if (!through) {
                held.push_back(fmt::format("at x {} from z {}: {:.2f}, {:.2f}", x, from,
                                           hero.Position().x, hero.Position().z));
            }
        }
    }
    EXPECT_TRUE(held.empty()) << fmt::format("{}", fmt::join(held, "\n"));
}

// Between the bushes by the hen house and the bars' corner there is no pocket to jump into: one
// who jumped over a bush towards a visitor outside was shut in there by leaves, bars and the house,
// and walking did not get him out. Come down anywhere there, he walks back into the cage one way
// or another.
TEST_F(HeroInThePark, HeIsNotShutInBetweenTheBushesByTheHenHouseAndTheBars) {
    LaunchAtQuest(3);
    Step(2);
    const Vec3 corner{-15.5f, 0, -4.3f};
    for (const Vec3 at : {Vec3{-15.1f, 0, -4.9f}, Vec3{-14.8f, 0, -5.5f}, Vec3{-14.3f, 0, -5.9f},
                          Vec3{-15.3f, 0, -5.8f}}) {
        std::string tries;
        bool out = false;
        for (const float yaw : {200.f, 240.f, 270.f}) {
            hero.PlaceAt(at + kUp * 1.2f, yaw);
            Run(1);
            SetKey(Key::W, true);
            Run(2.5f);
            SetKey(Key::W, false);
            const Vec3 got = hero.Position();
            out = out || Distance(Flat(got), corner) > 3.5f;
            tries += fmt::format(" {} degrees: {:.1f}, {:.1f};", yaw, got.x, got.z);
        }
        EXPECT_TRUE(out) << "from " << at.x << ", " << at.z << ":" << tries;
    }
}

// The circus drum stands against the bars and the hay, with no pocket between them: one who walked
// into the pocket had his back to the bars and the drum before him, the camera went into his head,
// and he got out by jumping. Walked along the bars from the east or the west, he never gets in
// between the drum and the bars: he stops at it or goes round its open side.
TEST_F(HeroInThePark, AlongTheBarsHeCannotGetInBehindTheCircusDrum) {
    LaunchAtQuest(3);
    Step(2);
    const Vec3 drum = Get("Cage/Scenery/Drum").Position();
    for (const float side : {-1.f, 1.f}) {
        hero.PlaceAt({drum.x + side * 2.6f, 0, -4.62f}, side < 0 ? 90 : 270);
        bool behind = false;
        WalkUntil(
            [&] {
                behind |= std::abs(hero.Position().x - drum.x) < 0.6f && hero.Position().z > drum.z;
                return false;
            },
            2.5);
        EXPECT_FALSE(behind) << "from the " << (side < 0 ? "west" : "east") << ", he got to "
                             << hero.Position().x << ", " << hero.Position().z;
    }
}

// What he has just put down is not what E takes next, unless the mission is about it: a player who
// put the stick down to take the melon got the stick back, and one whose fries fell by an egg got
// the egg. Nor is what lies by his feet while what the mission points at lies out of reach.
// What he put down a while ago, E takes again only with the aim dot on it: a player who had put a
// straw hat down by the old chicken pressed E for the tap, and again for the poop, some paces on,
// and took the hat each time.
TEST_F(HeroInThePark, WhatHePutDownAWhileAgoEIsNotForUnlessTheDotIsOnIt) {
    LaunchAtQuest(2);
    Report(Type2::StartQuest, "OldChicken");
    Report(Type2::InteractItem, "Poop");
    Report(Type::ThrowHitVisitor, "Poop");
    Run(1);
    const Vec3 tap = Flat(Get("Fixtures/Tap/Button").Position());
    const Vec3 feet = tap + Vec3(-4, 0, 0);
    hero.PlaceAt(feet, 90);
    ItemBase& hat = hero.Hold("items/hat");
    hero.Interaction().OnDropButton();
    Run(20);
    hero.PlaceAt(Flat(hat.Position()) - Vec3(0.7f, 0, 0.2f), 90);
    Tilt(10);
    ExpectTakenOnlyWithTheDotOn(hat, "took the hat");
}

TEST_F(HeroInThePark, EIsNotForWhatHeHasJustPutDownUnlessTheMissionIsAboutIt) {
    ItemBase* melon = StartForItem(1);
    ASSERT_NE(melon, nullptr);
    const Vec3 feet = Flat(melon->Position()) + Vec3(0, 0, -4.5f);
    hero.PlaceAt(feet, 0);
    ItemBase& stick = hero.Hold("items/stick");
    hero.Interaction().OnDropButton();
    Run(0.5f);
    TapKey(Key::E);
    Step(2);
    EXPECT_EQ(hero.HeldItem(), nullptr) << "took what he had just put down";
    Run(3);
    TapKey(Key::E);
    Step(2);
    EXPECT_EQ(hero.HeldItem(), nullptr) << "took the stick with the melon ahead";
    // Nor turned from the melon, though it lies beside him; with the aim dot on it, it is taken:
    // players took an egg and a watermelon by their feet while what they were sent for lay
    // elsewhere.
    hero.PlaceAt(feet, 180);
    stick.PickupHandler()->Rb()->SetKinematic(true);
    stick.GetObject().SetPosition(feet - kForward * 0.6f + kUp * 0.05f);
    ExpectTakenOnlyWithTheDotOn(stick, "took the stick, turned from the melon");
    hero.Interaction().OnDropButton();

    ItemBase* fries = StartForItem(6);
    ASSERT_NE(fries, nullptr);
    hero.PlaceAt(Flat(fries->Position()) - kForward * 0.8f, 0);
    ASSERT_TRUE(hero.PickUp(*fries));
    Step(5);
    const Vec3 here = hero.Position();
    ItemBase& egg = SpawnStill("items/egg");
    egg.GetObject().SetPosition(here + hero.Controller().GetObject().Forward() * 0.5f + kUp * 0.1f);
    hero.Interaction().OnDropButton();
    Run(0.5f);
    TapKey(Key::E);
    Step(2);
    EXPECT_EQ(hero.HeldItem(), fries) << "the egg beside them, rather than the fries, was taken";
}

// Sent back to the elephant outside to tell her, he walks up to her and stops: E talks to her from
// wherever in front of her he stops, without first finding her with the aim dot.
TEST_F(HeroInThePark, SentToTellTheElephantEIsForHerFromWhereverHeStopsInFrontOfHer) {
    LaunchAtQuest(4);
    Report(Type2::StartQuest, "OldChicken");
    Report(Type2::PlayerReach, "CageExit");
    Report(Type2::PlayerReach, "Plaza");
    for (int hit = 0; hit < 3; ++hit) Report(Type::HitSomeone, "Anything");
    Run(1);
    ASSERT_TRUE(GiverSteps::NeedsAttention(QuestManager::Ins().CurrentStep()));
    // Out of the cage, where she is.
    Object& elephant = Get("Givers/OutsideElephant");
    PlayerZoneEvents::OnPlayerExitCage();
    Run(1);
    ASSERT_TRUE(elephant.IsActive());
    elephant.Find<NavMeshAgent>()->SetEnabled(false);
    // Once she has had her say.
    const IInteractable& her = *elephant.Find<IInteractable>();
    ASSERT_TRUE(RunUntil([&] { return her.CanInteract(); }, 15));
    const Vec3 ahead = Normalized(Flat(elephant.Forward()));
    for (const float round : {-50.f, 0.f, 50.f}) {
        for (const float gap : {2.2f, 3.0f, 3.6f}) {
            const Vec3 feet = Flat(elephant.Position()) + FromEuler({0, round, 0}) * ahead * gap;
            for (const float tilt : {-20.f, 0.f, 20.f, 35.f}) {
                for (const float off : {-45.f, 0.f, 45.f}) {
                    hero.PlaceAt(
                        feet, SignedAngle(kForward, Flat(elephant.Position()) - feet, kUp) + off);
                    Tilt(tilt);
                    const IInteractable* lit = hero.Interaction().HighlightedItem();
                    EXPECT_TRUE(lit &&
                                &dynamic_cast<const Component*>(lit)->GetObject() == &elephant)
                        << gap << " m off, " << round << " degrees round, tilted " << tilt
                        << ", facing " << off << " degrees aside";
                }
            }
        }
    }
}

// A rock that strikes somebody is one hit, though it meets an arm and the chest, or bounces from
// one limb to another: one throw had counted as three. A second throw is a second hit.
TEST_F(HeroInThePark, OneThrowThatStrikesSomebodyIsOneHit) {
    LaunchAtQuest(3);
    Step(2);
    int& hits = CountReports(QuestConditionType::ThrowHitSomeone);
    NPCBody& person = SpawnPerson(*this, {-15, 0, -12});
    person.GetObject().SetRotation(AngleAxis(180, kUp));
    Step(30);
    for (const float height : {1.2f, 0.9f}) {
        const int before = hits;
        hero.PlaceAt(person.Position() - kForward * 3.0f, 0);
        hero.Hold("items/rock");
        hero.ThrowAt(person.Position() + kUp * height);
        Run(2);
        EXPECT_EQ(hits - before, 1) << "thrown at " << height << " m";
        Run(3);
    }
}

// What the mission sends him for lights up from all round him close by, behind him too, whichever
// way the view is turned: a pace behind him, his back, where his gaze starts, is already in its
// reach, and players pressed E in vain at the fries by the camera.
TEST_F(HeroInThePark, WhatHeIsSentForLightsUpFromAllRoundHimClose) {
    ItemBase* fries = StartForItem(6);
    ASSERT_TRUE(fries);
    const Vec3 at = Flat(fries->Position());
    std::vector<std::string> faults;
    for (const float distance : {0.9f, 1.5f}) {
        for (float bearing = 0; bearing < 360; bearing += 45) {
            for (const float swing : {-90.0f, 0.0f, 90.0f}) {
                hero.PlaceAt(at - FromEuler({0, bearing, 0}) * kForward * distance, 0);
                // A drag's degrees, at the camera's rotation speed in the hero's template.
                constexpr float kDegreesPerInput = 1.8f;
                hero.FollowCamera().UpdateWithInput(0.1f, 0, Vec2(swing / kDegreesPerInput, 0));
                Step(4);
                if (hero.Interaction().HighlightedItem() != fries) {
                    faults.push_back(fmt::format("{} m off, {} degrees round, the view swung {}",
                                                 distance, bearing, swing));
                }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// The bananas that the old chicken sends him for light up, and E takes them, from wherever a player
// stops who sees them a few paces ahead of him: from behind him they look closer than they are, and
// players pressed E for what the mission pointed at nearly four metres off.
TEST_F(HeroInThePark, WhatTheMissionPointsAtLightsUpFromAFewPacesAheadOrAside) {
    ItemBase* bananas = StartForItem(0);
    ASSERT_NE(bananas, nullptr);
    const Vec3 at = Flat(bananas->Position());
    std::vector<std::string> faults;
    for (float yaw = 0; yaw < 360; yaw += 45) {
        for (const float ahead : {1.2f, 2.0f, 2.8f, 3.7f}) {
            for (const float side : {-1.0f, 0.0f, 1.0f}) {
                const Vec3 feet = at - FromEuler({0, yaw, 0}) * Vec3(side, 0, ahead);
                for (const float swing : {-30.0f, 0.0f, 30.0f}) {
                    hero.PlaceAt(feet, yaw);
                    hero.FollowCamera().UpdateWithInput(0.1f, 0, Vec2(swing / 1.5f, 0));
                    Step(3);
                    // In something, such as the hen house, which puts him out of it.
                    if (Distance(Flat(hero.Position()), feet) > 0.2f) break;
                    if (hero.Interaction().HighlightedItem() != bananas) {
                        faults.push_back(
                            fmt::format("facing {}, {} m ahead, {} m aside, the "
                                        "camera swung {}",
                                        yaw, ahead, side, swing));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// Sent to turn on the water or to open the cage's lock, E is for the button or the lock wherever
// round it he stops, though it is beside him, low, and under the buttons on the screen: players
// hunted for the tap's button with the aim dot.
TEST_F(HeroInThePark, SentToWorkAButtonOrALockEIsForItFromBesideIt) {
    struct Case {
        int quest;
        const char* what;
        bool onADoor;  ///< Worked from the side that it faces, and not through the door.
    };
    for (const auto [quest, what, onADoor] : {Case{2, "Fixtures/Tap/Button", false},
                                              Case{3, "QuestPlaces/CageDoor/Lock/Padlock", true}}) {
        LaunchAtQuest(quest);
        Report(Type2::StartQuest, "OldChicken");
        Report(Type2::InteractItem, "Poop");
        Report(Type::ThrowHitVisitor, "Poop");
        Run(1);
        Object& it = Get(what);
        const IInteractable& worked = *it.FindInParents<IInteractable>();
        ASSERT_TRUE(hero.Interaction().IsSentTo(*it.FindInChildren<Collider>())) << what;
        const Vec3 at = Flat(it.Position());
        std::vector<std::string> faults;
        for (float round = 0; round < 360; round += 45) {
            for (const float gap : {0.8f, 1.4f, 2.0f}) {
                const Vec3 feet = at + FromEuler({0, round, 0}) * kForward * gap;
                if (onADoor && Dot(feet - at, Flat(it.Forward())) < 0) continue;
                for (const float off : {-90.f, -45.f, 0.f, 45.f, 90.f}) {
                    hero.PlaceAt(feet, SignedAngle(kForward, at - feet, kUp) + off);
                    // In the tap, the bars or the door.
                    if (Distance(Flat(hero.Position()), feet) > 0.2f) break;
                    for (const float tilt : {-20.f, 0.f, 35.f}) {
                        Tilt(tilt);
                        if (hero.Interaction().HighlightedItem() != &worked) {
                            faults.push_back(
                                fmt::format("{} m off, {} round, facing {} aside, "
                                            "tilted {}",
                                            gap, round, off, tilt));
                        }
                    }
                }
            }
        }
        EXPECT_TRUE(faults.empty()) << what << ":\n" << fmt::format("{}", fmt::join(faults, "\n"));
    }
}

// Somebody who stands close at his side, or a pace behind it, or a pace or two ahead near where
// the view looks, as far as a stroke reaches, though the view rests on a post beside him or beyond
// her, takes the punch, as a hen does, and though the view rests on the old chicken paces off:
// players punched the air beside a visitor, at his shoulder, at a well by a hen, and at the
// fountain beside a man a little over two metres ahead, again and again. A swing of a katana in his
// paw does too, which a player swung past a man at his side. One well off to his side or behind
// him does not.
TEST_F(HeroInThePark, SomebodyStandingCloseBesideHimTakesThePunch) {
    LaunchAtQuest(3);
    Step(2);
    // The cage's hen wanders where the crowd lets her, and one at his heel takes a punch first.
    Get("FarmAnimals/CagedChicken").SetActive(false);
    int& hits = CountReports(QuestConditionType::HitSomeone);
    const Vec3 feet{-14, 0, -12.5f};
    std::vector<std::string> faults;
    struct Stand {
        Vec3 at;
        bool struck = true;
        /// Where a post stands that the view rests on, from his feet.
        std::optional<Vec3> post;
    };
    const Vec3 aheadRight{0.6f, 0, 1.4f};
    for (const auto [beside, struck, postAt] : {Stand{{0.7f, 0, 0}},
                                                Stand{{-0.7f, 0, 0}},
                                                Stand{{0.8f, 0, 0.5f}},
                                                Stand{{0.7f, 0, -0.3f}},
                                                Stand{{-0.9f, 0, 0.2f}},
                                                Stand{{0.9f, 0, 1.3f}},
                                                Stand{{-1.1f, 0, 1.1f}},
                                                Stand{{0.3f, 0, 1.9f}},
                                                Stand{{1.9f, 0, 0.7f}, false},
                                                Stand{{0, 0, -1.4f}, false},
                                                Stand{{-0.7f, 0, 1.7f}, true, aheadRight},
                                                Stand{{-0.4f, 0, 1.2f}, true, aheadRight},
                                                Stand{{-0.5f, 0, 2.3f}, true, Vec3{1.2f, 0, 4}},
                                                Stand{{0.5f, 0, 2.4f}, true, Vec3{-1, 0, 3.5f}},
                                                Stand{{-0.7f, 0, -0.6f}},
                                                Stand{{0.6f, 0, -0.7f}},
                                                Stand{{0.9f, 0, 2.2f}},
                                                Stand{{-0.6f, 0, 2.4f}},
                                                Stand{{0, 0, 2.8f}},
                                                Stand{{-1.5f, 0, 0.2f}},
                                                Stand{{1.5f, 0, -0.1f}},
                                                Stand{{-1.0f, 0, 2.0f}},
                                                Stand{{0, 0, 3.4f}, false}}) {
        for (const auto [tilt, katana] :
             {std::pair(0.f, false), std::pair(25.f, false), std::pair(0.f, true)}) {
            NPCBody& person = SpawnPerson(*this, feet + beside);
            Object* post =
                postAt ? &Spawn(fmt::format("{{ position: [{}, 0, {}], components: {{ BoxCollider: "
                                            "{{ size: [0.3, 4, 0.3], center: [0, 2, 0] }} }} }}",
                                            feet.x + postAt->x, feet.z + postAt->z))
                       : nullptr;
            Step(30);
            hero.PlaceAt(feet, 0);
            if (post) hero.AimAt(post->Position() + kUp * 1.2f);
            ItemBase* sword = katana ? &hero.Hold("items/katana") : nullptr;
            Tilt(tilt);
            // A frame there, as a player has, for his fists to find her from where he now stands.
            Step(2);
            if (StrikeCounts(hits, katana ? 1 : 0.6) != struck) {
                faults.push_back(fmt::format("{} m right, {} m ahead, tilted {}{}: {}", beside.x,
                                             beside.z, tilt, katana ? ", with a katana" : "",
                                             struck ? "missed" : "struck"));
            }
            if (sword) {
                hero.Interaction().OnDropButton();
                sword->GetObject().SetActive(false);
            }
            person.GetObject().Root().SetActive(false);
            if (post) post->SetActive(false);
            Run(0.6);
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// A farm chicken close at his side, or half a pace behind it, and on the far side of a fence too,
// takes the slap: players pressed F by an outlined hen again and again, and none counted.
TEST_F(HeroInThePark, AFarmChickenCloseBesideHimTakesTheSlapThoughAFenceIsBetween) {
    const auto [teased, hen] = AtTheChickenSlapping();
    Run(0.5);  // A punch's cooldown from the start of the game.
    // A rail across the yard, low enough to see and reach over, as the pen's fence is.
    Spawn(R"(
static: true
position: [-4, 0, 16]
components: { BoxCollider: { size: [4, 1.0, 0.12], center: [0, 0.5, 0] } }
)");
    std::vector<std::string> faults;
    for (const bool fenced : {false, true}) {
        for (const Vec3 beside :
             {Vec3(0.7f, 0, 0), Vec3(-0.7f, 0, 0), Vec3(0.8f, 0, 0.5f), Vec3(0.7f, 0, -0.3f)}) {
            // Fenced, he stands on the near side of the rail and she on the far side of it.
            const Vec3 feet = Vec3(-4, 0, 16) + Vec3(fenced ? 0 : -2.5f, 0, -0.45f);
            const Vec3 at = feet + (fenced ? Vec3(beside.x, 0, 0.9f) : beside);
            hen.SetPosition(at);
            hero.PlaceAt(feet, 0);
            Step(3);
            if (!StrikeCounts(teased)) {
                faults.push_back(fmt::format("{}: {} m right, {} m ahead of him",
                                             fenced ? "over the rail" : "in the open",
                                             at.x - feet.x, at.z - feet.z));
            }
            Run(2.5);
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// Sent to slap the farm's hens, he slaps the hen close at his side rather than a sheep that stands
// nearer in front of him: players slapped at hens beside them, and struck a cow or a sheep.
TEST_F(HeroInThePark, SentToSlapHensHeSlapsTheHenBesideHimRatherThanASheep) {
    const auto [teased, hen] = AtTheChickenSlapping();
    Object& sheep = *Get("FarmAnimals/Sheep").Children().front();
    sheep.Find<NavMeshAgent>()->SetEnabled(false);
    const Vec3 feet{-6.5f, 0, 15.5f};
    const Vec3 hens[] = {{0.9f, 0, 0.2f}, {-0.9f, 0, 0}, {0.8f, 0, -0.4f}};
    const Vec3 sheepAt[] = {{0, 0, 0.9f}, {0.2f, 0, 0.9f}, {-0.2f, 0, 1.1f}};
    // Tilted level, over them both.
    const std::vector<std::string> missed = SlapsMissed(
        teased, hen, {&hen, &sheep}, hens, [&](size_t i) { sheep.SetPosition(feet + sheepAt[i]); });
    EXPECT_TRUE(missed.empty()) << fmt::format("{}", fmt::join(missed, "\n"));
}

// Sent to slap the farm's hens, he slaps one at his heels, between him and the camera, where the
// view shows her at its foot: a player pressed F four times there and struck the air ahead.
TEST_F(HeroInThePark, SentToSlapHensHeSlapsTheHenBehindHimThatTheViewShowsAtHisHeels) {
    const auto [teased, hen] = AtTheChickenSlapping();
    const Vec3 hens[] = {{0, 0, -1.1f}, {-0.6f, 0, -1.2f}, {0.5f, 0, -1.3f}};
    const std::vector<std::string> missed = SlapsMissed(teased, hen, {&hen}, hens);
    EXPECT_TRUE(missed.empty()) << fmt::format("{}", fmt::join(missed, "\n"));
}

// A hen that the mission points at, a pace or two ahead of him, is seen through him: hidden by his
// body, she was slapped at short of where she stood. Beside him, where the camera sees her, he is
// drawn whole; and so he is with her paces beyond him, where her arrow stands clear of him: seen
// through him there, a rock five metres on looked to be at his feet.
TEST_F(HeroInThePark, WhatTheMissionPointsAtIsSeenThroughHimWhileHeHidesIt) {
    const auto [teased, hen] = AtTheChickenSlapping();
    // The only hen, and so the one that it outlines.
    for (Object* other : Get("FarmAnimals/Chickens").Children()) {
        if (other != &hen) other->SetActive(false);
    }
    ProximityGuidanceSystem::Ins().ForceRefreshTarget();
    const Object& model = Get("Player/Quilo/Model");
    const Vec3 feet{-6.5f, 0, 15.5f};
    for (const auto [at, hidden] : {std::pair{Vec3(0, 0, 1.3f), true},
                                    {Vec3(0.1f, 0, 2.2f), true},
                                    {Vec3(1.6f, 0, 0.8f), false},
                                    {Vec3(-1.8f, 0, 1.2f), false},
                                    {Vec3(0, 0, 5), false}}) {
        hero.PlaceAt(feet, 0);
        hen.SetPosition(feet + at);
        Tilt(0);
        Run(0.5);
        ASSERT_EQ(ProximityGuidanceSystem::Ins().LockedHighlightItem()->ArrowTargetTransform(),
                  &hen);
        EXPECT_EQ(Thinnest(model) < 0.5f, hidden) << at.x << " m right, " << at.z << " m ahead";
    }
}

// Sent to slap the farm's hens, he slaps the hen a stroke ahead of him rather than somebody close
// at his side: with the hen hidden under him, the slap went at a farm worker beside him.
TEST_F(HeroInThePark, SentToSlapHensHeSlapsTheHenAheadRatherThanSomebodyAtHisSide) {
    const auto [teased, hen] = AtTheChickenSlapping();
    Get("FarmAnimals/Dog").SetActive(false);
    const Vec3 feet{-6.5f, 0, 15.5f};
    NPCBody& person = SpawnPerson(*this, feet + Vec3(3, 0, 0));
    Run(0.5);
    std::vector<std::string> faults;
    for (const auto [henAt, personAt] : {std::pair{Vec3(0, 0, 1.9f), Vec3(1.0f, 0, 0.3f)},
                                         {Vec3(0.4f, 0, 2.0f), Vec3(-0.9f, 0, 0.6f)},
                                         {Vec3(-0.3f, 0, 1.8f), Vec3(1.1f, 0, -0.2f)}}) {
        person.GetObject().Root().SetPosition(feet + personAt);
        person.GetObject().SetRotation(AngleAxis(180, kUp));
        hero.PlaceAt(feet, 0);
        hen.SetPosition(feet + henAt);
        Tilt(0);
        Step(20);
        if (!StrikeCounts(teased)) {
            faults.push_back(fmt::format("the hen {} m right, {} m ahead", henAt.x, henAt.z));
        }
        Run(5);
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// Standing on a crate or a rail, he slaps the hen at its foot: the stroke went over her.
TEST_F(HeroInThePark, OnACrateHeSlapsAHenBelowHim) {
    const auto [teased, hen] = AtTheChickenSlapping();
    // The dog runs up to sit under him, and would take the slap.
    Get("FarmAnimals/Dog").SetActive(false);
    const Vec3 feet{-2, 0, 18};
    Spawn(
        fmt::format("{{ static: true, position: [{}, 0, {}], components: {{ BoxCollider: {{ "
                    "size: [1, 1, 1], center: [0, 0.5, 0] }} }} }}",
                    feet.x, feet.z));
    Run(0.5);
    std::vector<std::string> faults;
    for (const Vec3 at : {Vec3(0, 0, 1.1f), Vec3(0.9f, 0, 0.4f), Vec3(-0.4f, 0, 1.2f)}) {
        hen.SetPosition(feet + at);
        hero.PlaceAt(feet + kUp * 1.0f, 0);
        Tilt(0);
        Step(20);
        ASSERT_GT(hero.Position().y, 0.9f) << "off the crate";
        if (!StrikeCounts(teased))
            faults.push_back(fmt::format("{} m right, {} m ahead", at.x, at.z));
        Run(3);
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// A throw comes down on what the aim dot rests on, near or across the cage: thrown straight at it,
// it fell a metre under the dot ten metres off, and players saw every long throw land short.
TEST_F(HeroInThePark, AThrowComesDownOnTheAimDotNearOrFar) {
    LaunchAtQuest(3);
    Step(2);
    const Vec3 feet{-26, 0, -19};
    constexpr float kHeight = 1.1f;
    for (const char* what : {"items/rock", "items/poop", "items/watermelon"}) {
        for (const float ahead : {4.f, 8.f, 12.f}) {
            Object& wall =
                Spawn(fmt::format("{{ position: [{}, 2, {}], components: {{ BoxCollider: {{ size: "
                                  "[0.3, 4, 4] }} }} }}",
                                  feet.x + ahead + 0.15f, feet.z));
            Step(2);
            hero.PlaceAt(feet, 90);
            ItemBase& item = hero.Hold(what);
            Step(5);
            hero.ThrowAt(feet + Vec3(ahead, kHeight, 0));
            // Where it comes to the wall.
            std::optional<Vec3> there;
            for (int frame = 0; frame < 60 && !there; ++frame) {
                Step();
                if (item.Position().x - feet.x > ahead - 0.5f) there = item.Position();
            }
            ASSERT_TRUE(there) << what << " fell short of " << ahead << " m";
            EXPECT_NEAR(there->y, kHeight, 0.3f) << what << ", " << ahead << " m off";
            item.GetObject().SetActive(false);
            wall.SetActive(false);
        }
    }
}

// The aim dot a hand's breadth beside somebody a few paces off is on her: the throw went past her
// to what lay behind. A pace beside her it is not.
TEST_F(HeroInThePark, AThrowWithTheAimDotJustBesideSomebodyGoesToHer) {
    LaunchAtQuest(3);
    Step(2);
    int& hits = CountReports(QuestConditionType::ThrowHitSomeone);
    const Vec3 feet{-26, 0, -19};
    Spawn("{ position: [-12.5, 2, -19], components: { BoxCollider: { size: [0.3, 4, 8] } } }");
    NPCBody& person = SpawnPerson(*this, feet);
    for (const auto [ahead, aside, lands] :
         {std::tuple{6.f, 0.5f, true}, {9.f, -0.5f, true}, {6.f, 1.2f, false}}) {
        person.GetObject().Root().SetPosition(feet + Vec3(ahead, 0, 0));
        person.GetObject().SetRotation(AngleAxis(270, kUp));
        Step(20);
        hero.PlaceAt(feet, 90);
        hero.Hold("items/rock");
        Step(5);
        hits = 0;
        hero.ThrowAt(person.Position() + Vec3(0, 1.1f, aside));
        Run(1);
        EXPECT_EQ(hits > 0, lands) << ahead << " m off, the dot " << aside << " m aside";
    }
}

// From anywhere round the old chicken in her pen he walks out towards the cage door, as a player
// does who heads straight for its arrow: with a gap between her back and her house a little
// narrower than him, he squeezed in there, and four players were held between her, the house and
// the pen for seconds.
TEST_F(HeroInThePark, FromRoundTheOldChickenHeWalksOutTowardsTheCageDoor) {
    LaunchAtQuest(6);
    Step(2);
    const Vec3 door{-10.2f, 0, -14.6f};
    const Vec3 hen = Flat(Get("Givers/OldChicken").Position());
    std::vector<std::string> held;
    for (const float gap : {1.0f, 1.4f}) {
        for (float round = 0; round < 360; round += 30) {
            const Vec3 from = hen + FromEuler({0, round, 0}) * kForward * gap;
            const Vec3 toDoor = door - from;
            hero.PlaceAt(from, SignedAngle(kForward, toDoor, kUp));
            Step(3);
            // Where he cannot stand, in her house or a bush.
            if (Distance(Flat(hero.Position()), from) > 0.2f) continue;
            Walker walker(*this);
            for (int frame = 0; frame < 180; ++frame) {
                walker.Steer(Normalized(Flat(door - hero.Position())));
                walker.Frame();
            }
            walker.SetStick({});
            walker.Frame();
            const float gained = Distance(from, door) - Distance(Flat(hero.Position()), door);
            if (gained < 3) {
                held.push_back(
                    fmt::format("{} m off her, {} degrees round: {:.1f} m", gap, round, gained));
            }
        }
    }
    EXPECT_TRUE(held.empty()) << fmt::format("{}", fmt::join(held, "\n"));
}

// A guard who fights him is struck back from wherever round him he stands, with a bat as with bare
// paws: players swung at the air ahead while he beat them from their shoulder, or from between
// them and the camera.
TEST_F(HeroInThePark, AGuardWhoFightsHimIsStruckBackFromBehindAndBesideHim) {
    // In the open park, where no mission ends with the blows that it counts.
    LaunchAtQuest(kOpenParkQuest);
    Step(2);
    int& hits = CountReports(QuestConditionType::HitSomeone);
    SecurityBrain& guard = *Get("Police/Guard").FindInChildren<SecurityBrain>();
    const Object& him = guard.GetObject();
    KnockoutManager& knockout = *Get("Player/Quilo").Find<KnockoutManager>();
    // In the plaza, out of the cage, where he is after him.
    const Vec3 feet{2, 0, -11};
    std::vector<std::string> faults;
    for (const float bearing : {180, 140, -140, 105, -105}) {
        for (const bool bat : {false, true}) {
            hero.PlaceAt(feet, 0);
            him.FindInParents<NPCBody>()->PuppetMaster().Teleport(feet + Vec3(0, 0, -4),
                                                                  kNoRotation);
            guard.TriggerChase(&hero.Interaction().GetObject());
            // Up to him, to box, on his feet again after the last blow; and he is never knocked
            // out by the guard's blows, which would send him back to the cage.
            const bool came = RunUntil(
                [&] {
                    knockout.ResetHits();
                    return guard.PlayerTarget() == &hero.Interaction().GetObject() &&
                           guard.CanBeHit() && Distance(Flat(him.Position()), Flat(feet)) < 2;
                },
                30);
            const Vec3 toHim = Flat(him.Position() - feet);
            const float yaw = Degrees(std::atan2(toHim.x, toHim.z)) - bearing;
            hero.PlaceAt(feet, yaw);
            ItemBase* held = bat ? &hero.Hold("items/bat") : nullptr;
            Tilt(0);
            Step(2);
            knockout.ResetHits();
            if (!StrikeCounts(hits, 0.6) || !came) {
                faults.push_back(fmt::format("{} degrees round{}: {}", bearing,
                                             bat ? ", with a bat" : "",
                                             came ? "missed" : "he never came"));
            }
            if (held) {
                hero.Interaction().OnDropButton();
                held->GetObject().SetActive(false);
            }
            guard.ReturnToPatrol();
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// Sent to punch people, he punches whoever stands within a stroke of him, wherever round him: a
// player punched past a man at his side, a pace and a half off and a little behind him, and
// counted only once he had turned to face him.
TEST_F(HeroInThePark, SentToPunchPeopleHePunchesWhoeverStandsWithinAStrokeRoundHim) {
    const Vec3 feet{2, 0, -11};
    std::vector<std::string> faults;
    for (const Vec3 beside : {Vec3(-1.6f, 0, -0.9f), Vec3(0, 0, -1.8f), Vec3(1.4f, 0, -1.3f),
                              Vec3(-2, 0, 0.4f), Vec3(0.3f, 0, -2.2f)}) {
        for (const bool bat : {false, true}) {
            // Afresh each time, as three punches end the step.
            AtStep(4, "hit");
            VisitorSpawner::Ins().DespawnAll();
            Get("Police/Guard").SetActive(false);
            int& hits = CountReports(QuestConditionType::HitSomeone);
            SpawnPerson(*this, feet + beside);
            Step(30);
            hero.PlaceAt(feet, 0);
            if (bat) hero.Hold("items/bat");
            Tilt(0);
            Step(2);
            if (!StrikeCounts(hits, 0.6)) {
                faults.push_back(fmt::format("{} m right, {} m ahead{}: missed", beside.x, beside.z,
                                             bat ? ", with a bat" : ""));
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

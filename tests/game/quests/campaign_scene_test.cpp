#include "engine/render/outline.h"
#include "game/items/item_base.h"
#include "game/people/visitors/visitor_behavior_config.h"
#include "game/quests/arrow.h"
#include "game/quests/givers/old_chicken_controller.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_object_spawner.h"
#include "game/quests/quest_socket_manager.h"
#include "game/quests/quest_test.h"
#include "support/hero.h"

namespace {

struct Doorway {
    const char* name;
    int questIndex;
    const char* giver;
    Vec3 middle;
    Vec3 through;
};

void PrintTo(const Doorway& door, std::ostream* out) {
    *out << door.name;
}

}  // namespace

class ParkDoors : public QuestTest, public testing::WithParamInterface<Doorway> {
protected:
    const Doorway& door = GetParam();
    Hero hero{*this};

    /// Walks at the doorway for a second, and answers whether that took him through.
    bool WalkThrough() {
        hero.PlaceAt(door.middle - door.through, ToEuler(LookRotation(door.through)).y);
        SetKey(Key::W, true);
        Run(1);
        SetKey(Key::W, false);
        return Dot(hero.Position() - door.middle, door.through) > 0.5f;
    }
    ItemBase* UsableLock() {
        return Get(std::string("QuestPlaces/") + door.name).FindInChildren<ItemBase>();
    }
};

TEST_P(ParkDoors, OpenByTheLockThatTheirQuestBringsAndStayOpenAfterIt) {
    LaunchAtQuest(door.questIndex);
    EXPECT_FALSE(WalkThrough());
    EXPECT_EQ(UsableLock(), nullptr);
    Report(Type2::StartQuest, door.giver);
    ASSERT_NE(UsableLock(), nullptr);
    hero.Face(UsableLock()->Position());
    TapKey(Key::E);

    bool hasReported = false;
    QuestEvents::OnStepByType2Completed.Subscribe(listening, [&](Type2 flag, std::string_view id) {
        hasReported |= flag == Type2::OpenLock && id == "Key";
    });
    EXPECT_TRUE(RunUntil([&] { return hasReported; }, 4.5));
    EXPECT_EQ(UsableLock(), nullptr);
    EXPECT_TRUE(WalkThrough());

    Restart();
    LaunchAtQuest(door.questIndex + 1);
    EXPECT_TRUE(WalkThrough());
    EXPECT_TRUE(Quests().IsQuestClaimed(Quests().QuestSequence()[door.questIndex]));
}

INSTANTIATE_TEST_SUITE_P(
    Quest, ParkDoors,
    testing::Values(Doorway{"CageDoor", 3, "OldChicken", {-9, 0, -15.5}, kRight},
                    Doorway{"FarmGate", 8, "OldChicken", {8.3, 0, 6}, kForward},
                    Doorway{"YardDoor", 15, "Elephant", {29, 0, 6.3}, kForward}),
    testing::PrintToStringParamName());

class Campaign : public QuestTest {
protected:
    /// The arrow that the guidance shows over what the mission points at.
    static const Arrow& GuidanceArrow() {
        return *ProximityGuidanceSystem::Ins().GetObject().FindInChildren<Arrow>(Inactive::Include);
    }
    /// Into the cage's doorway from one side, as its triggers see him go through it: out, or in.
    void ThroughTheDoorway(Hero& hero, bool out) {
        hero.PlaceAt(out ? Vec3{-8.1f, 0, -15} : Vec3{-9.9f, 0, -15}, out ? 90 : 270);
        Run(0.2);
    }
    /// From the running quest to the last but one, each step done as soon as `atEachStep` has
    /// looked at it, and each reward claimed.
    void ThroughTheCampaign(const std::function<void(const QuestInstance&)>& atEachStep) {
        const std::span<const Asset<QuestSO>> sequence = Quests().QuestSequence();
        for (const Asset<QuestSO>& quest : sequence.first(sequence.size() - 1)) {
            const QuestInstance& running = *Quests().CurrentQuest();
            while (!running.IsCompleted()) {
                atEachStep(running);
                QuestEvents::OnStepComplete();
            }
            Quests().AutoClaimReward();
            Quests().PrepareNextQuest();
            Step();
            ASSERT_TRUE(Quests().IsQuestClaimed(quest));
        }
    }
};

TEST_F(Campaign, ARewardTakesThePlaceOfWhatThePlayerHolds) {
    LaunchAtQuest(0);
    Hero hero(*this);
    const ItemBase& rock = hero.Hold("items/rock");
    QuestSocketManager::Ins().GetRewardItemBySO(Quests().QuestSequence()[0]->reward);
    EXPECT_FALSE(rock.PickupHandler()->IsHeld());
    ASSERT_NE(hero.HeldItem(), nullptr);
    EXPECT_EQ(hero.HeldItem()->ItemID, "Stick");
}

TEST_F(Campaign, WalkingOutOfTheCageAndOntoThePlazaReachesBoth) {
    LaunchAtQuest(4);
    Report(Type2::StartQuest, "OldChicken");
    Hero(*this).PlaceAt({-11.5f, 0, -15}, 90);
    Run(0.1);
    EXPECT_EQ(Quests().CurrentStep()->Path(), "quests/04_hello/exit");
    // The mat in the doorway lights up, and not the opened leaf, which lies back along the bars
    // beside the doorway: players made for the lit leaf, into the bars there.
    const Outline& mat = Get<Outline>("Cage/Scenery/Bars/East/Mat");
    EXPECT_TRUE(mat.IsEnabled());
    EXPECT_FALSE(Get<Outline>("QuestPlaces/CageDoor").IsEnabled());
    SetKey(Key::W, true);
    ASSERT_TRUE(
        RunUntil([] { return Quests().CurrentStep()->Path() == "quests/04_hello/reach"; }, 3));
    EXPECT_FALSE(mat.IsEnabled());
    ASSERT_TRUE(
        RunUntil([] { return Quests().CurrentStep()->Path() == "quests/04_hello/hit"; }, 4));
}

// From outside, players walked along the bars towards the old chicken, shut in the cage, past its
// doorway: her arrow stands over the doorway, larger than over her, and the doorway lights up,
// until he is through it.
TEST_F(Campaign, OutOfTheCageTheWayToTheOldChickenIsLitAtItsDoorway) {
    LaunchAtQuest(5);
    Hero hero(*this);
    const Arrow& arrow = Get<Arrow>("Givers/OldChicken/Arrow");
    const Object& her = Get("Givers/OldChicken");
    const Vec3 overDoorway = Get("Givers/WayOut").Position();
    const Outline& mat = Get<Outline>("Cage/Scenery/Bars/East/Mat");
    const auto arrowOverDoorway = [&] {
        return Distance(arrow.GetObject().Position(), overDoorway) < 0.1f;
    };
    const Object& mesh = *arrow.GetObject().FindObject("Pop/Mesh");
    Run(0.5);
    ASSERT_TRUE(arrow.IsShowing());
    EXPECT_FALSE(arrowOverDoorway());
    const float overHer = mesh.LocalScale().x;

    // Out through the doorway, and along the bars beside her.
    ThroughTheDoorway(hero, true);
    hero.PlaceAt({-7, 0, -9}, 270);
    Run(0.5);
    EXPECT_TRUE(arrow.IsShowing());
    EXPECT_TRUE(arrowOverDoorway());
    EXPECT_GE(mesh.LocalScale().x, 1.5f * overHer);
    EXPECT_TRUE(mat.IsEnabled());
    EXPECT_TRUE(Get<Outline>("Givers/OldChicken/Model").IsEnabled()) << "she is still lit";

    // In again.
    ThroughTheDoorway(hero, false);
    EXPECT_TRUE(arrow.IsShowing());
    EXPECT_FALSE(arrowOverDoorway());
    EXPECT_LT(Distance(Flat(arrow.GetObject().Position()), Flat(her.Position())), 0.1f);
    EXPECT_FLOAT_EQ(mesh.LocalScale().x, overHer);
    EXPECT_FALSE(mat.IsEnabled());

    // Nothing sends him to her: out again, nothing is lit.
    Report(Type2::StartQuest, "OldChicken");
    ThroughTheDoorway(hero, true);
    Run(0.3);
    EXPECT_FALSE(arrow.IsShowing());
    EXPECT_FALSE(mat.IsEnabled());
}

// Bringing what the elephant asked for, the arrow stands over the cage's doorway until he is
// through it; inside, only hers is left, over her: one who followed the doorway's walked out again.
TEST_F(Campaign, WhatIsBroughtIntoTheCageIsLedToTheDoorwayAndNoFurther) {
    LaunchAtQuest(5);
    SkipTo("bring");
    Hero hero(*this);
    hero.Hold("items/hat").IsQuestItem = true;
    const Arrow& guidance = GuidanceArrow();
    const Arrow& hers = Get<Arrow>("Givers/CagedElephant/Arrow");
    const Vec3 overDoorway = Get("QuestPlaces/Cage").Position();
    ThroughTheDoorway(hero, true);
    hero.PlaceAt({-5, 0, -12}, 270);
    Run(0.5);
    ASSERT_TRUE(guidance.IsShowing());
    EXPECT_LT(Distance(guidance.GetObject().Position(), overDoorway), 0.1f);

    ThroughTheDoorway(hero, false);
    hero.PlaceAt({-11, 0, -15}, 270);
    Run(0.5);
    EXPECT_FALSE(guidance.IsShowing());
    EXPECT_TRUE(hers.IsShowing());

    hero.PlaceAt({-18, 0, -12}, 270);
    Run(0.5);
    EXPECT_FALSE(guidance.IsShowing());

    // Out again, the doorway is where the way back in begins.
    ThroughTheDoorway(hero, true);
    hero.PlaceAt({-6, 0, -15}, 90);
    Run(0.5);
    EXPECT_TRUE(guidance.IsShowing());
}

TEST_F(Campaign, TheArrowShowsANewPlayerTheBananasAcrossTheCage) {
    LaunchAtQuest(0);
    Step();
    QuestEvents::OnStepComplete();  // He has talked to the old chicken.
    Run(0.5);
    ASSERT_TRUE(ProximityGuidanceSystem::Ins().LockedHighlightItem());
    EXPECT_TRUE(GuidanceArrow().GetObject().IsActive());
}

TEST_F(Campaign, EveryArrowFindsItsTargetAndEveryPropAndRewardStaysWhereItIsPut) {
    LaunchAtQuest(0);
    Step();
    ASSERT_NO_FATAL_FAILURE(ThroughTheCampaign([](const QuestInstance& running) {
        const bool isPointedAt =
            running.currentStep->conditionType.Has(Type::InteractWorldObject) ||
            (!running.stepHistory.empty() &&
             running.stepHistory.back()->conditionType.Has(Type::ArrowTarget));
        EXPECT_TRUE(!isPointedAt || ProximityGuidanceSystem::Ins().LockedHighlightItem())
            << running.currentStep->Path();
    }));

    Run(2);
    for (const Asset<QuestSO>& quest : Quests().QuestSequence()) {
        for (const auto& spawner : Scene::FindAll<QuestObjectSpawner>()) {
            const QuestSpawnEntry* entry = spawner->EntryOf(quest);
            if (!entry || !entry->instance) continue;
            EXPECT_THAT(entry->instance->Position(), IsNear(entry->spawnPoint->Position(), 0.6))
                << quest->Path();
        }
    }
    for (Object* socket : Get("QuestItems/Sockets").Children()) {
        EXPECT_THAT(socket->FindObject("Item")->LocalPosition(), IsNear(kUp * 0.5f, 0.3))
            << socket->Name();
    }
}

// The cards that send him to the old chicken say that she is in the cage, and she is, for every
// mission that has them.
TEST_F(Campaign, WhereverACardSaysTheOldChickenIsInTheCageSheIs) {
    LaunchAtQuest(0);
    Step();
    const OldChickenController& her = Get<OldChickenController>("Givers/OldChicken");
    int cards = 0;
    ASSERT_NO_FATAL_FAILURE(ThroughTheCampaign([&](const QuestInstance& running) {
        const std::string& card = running.currentStep->description;
        if (card == "text_talkToChicken" || card == "text_reportToChicken" ||
            card == "text_hearChickenOut") {
            ++cards;
            EXPECT_FALSE(her.IsOutside()) << running.currentStep->Path();
        }
    }));
    EXPECT_GT(cards, 15);
    EXPECT_TRUE(her.IsOutside()) << "by the last mission";
}

// No visitor walks in carrying what a mission sends him to pick up: the arrow points at the nearest
// thing of its kind, and for the fries and the camera it went after visitors who held them.
TEST_F(Campaign, NoVisitorCarriesInWhatAMissionSendsHimToPickUp) {
    LaunchAtQuest(0);
    std::set<std::string> fetched;
    for (const Asset<QuestSO>& quest : Quests().QuestSequence()) {
        for (const QuestStepSO* step = quest->initialStep; step; step = step->nextStep) {
            if (step->conditionType2.Has(Type2::InteractItem)) fetched.insert(step->targetId);
        }
    }
    ASSERT_TRUE(fetched.contains("Fries") && fetched.contains("Camera"));
    const VisitorBehaviorConfig& crowd = *Assets::Load<VisitorBehaviorConfig>("visitors/crowd");
    for (const VisitorBehaviorConfig::Templates* carried :
         {&crowd.leftHookItemPrefabs, &crowd.rightHookItemPrefabs, &crowd.headItemPrefabs,
          &crowd.faceItemPrefabs, &crowd.handItemPrefabs}) {
        for (const Asset<Template>& prefab : *carried) {
            const ItemBase& item = *prefab->Instantiate().Find<ItemBase>();
            EXPECT_FALSE(fetched.contains(item.ItemID)) << prefab->Path();
        }
    }
}

class CampaignByHand : public QuestTest {
protected:
    /// Stands there, faces the thing and presses the pick-up key.
    void Use(std::string_view path, Vec3 from) {
        hero.PlaceAt(from);
        hero.Face(Get(path).Position());
        TapKey(Key::E);
    }
    static std::string StepName() { return Quests().CurrentStep()->Path(); }

    Hero hero{*this};
};

TEST_F(CampaignByHand, TheStoresButtonFreesTheSouvenirs) {
    LaunchAtQuest(13);
    Report(Type2::StartQuest, "Elephant");
    Use("QuestPlaces/Store/Souvenirs/1", {23.5, 0, -31.2});
    EXPECT_EQ(hero.HeldItem(), nullptr);
    Use("QuestPlaces/Store/Lock/Button", {21.5, 0, -31});
    Use("QuestPlaces/Store/Souvenirs/1", {23.5, 0, -31.2});
    EXPECT_EQ(StepName(), "quests/13_gift/give");
}

TEST_F(CampaignByHand, TheBarnsDoorsGoWithItsPadlock) {
    LaunchAtQuest(20);
    Report(Type2::StartQuest, "OldChicken");
    Use("QuestPlaces/Barn", {8, 0, 30});
    EXPECT_EQ(StepName(), "quests/20_helmet/fetch");
    // Straight at the doorway, wherever the padlock had turned him.
    hero.PlaceAt({8, 0, 30}, 0);
    SetKey(Key::W, true);
    EXPECT_TRUE(RunUntil([&] { return hero.Position().z > 33; }, 3));
}

TEST_F(CampaignByHand, TheShelfTurnsToSodaBehindTheFirstCanAndItsButtonBringsTheCreamBack) {
    LaunchAtQuest(12);
    Report(Type2::StartQuest, "OldChicken");
    Use("QuestPlaces/Store/Shelf/Cream/0", {18.8, 0, -33.6});
    ASSERT_EQ(StepName(), "quests/12_cream/spray");
    hero.PlaceAt({19.5, 0, -31.5});
    SetKey(Key::W, true);
    Run(0.7);
    SetKey(Key::W, false);
    EXPECT_FALSE(Get("QuestPlaces/Store/Shelf/Cream").IsActive());
    EXPECT_NE(hero.HeldItem(), nullptr);

    hero.Interaction().OnDropButton();
    Use("QuestPlaces/Store/Shelf/CreamButton/Switch", {20.4, 0, -33.6});
    EXPECT_TRUE(Get("QuestPlaces/Store/Shelf/Cream").IsActive());
}

TEST_F(CampaignByHand, ABottleFillsBesideTheTrough) {
    LaunchAtQuest(10);
    hero.Hold("items/bottle");
    // A pace in front of its long side.
    hero.PlaceAt(Get("QuestPlaces/Trough").Position() - Vec3(0, 0, 1.2f), 0);
    EXPECT_TRUE(RunUntil([] { return StepName() == "quests/10_water/bring"; }, 5));
}

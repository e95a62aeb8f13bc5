/*
 * Plays the yard's bowling, darts, axes and balloons through the hero's keys and throws, and
 * checks which quest signals come out and what a reset restores. OpenTheYard comes first in each
 * test: it launches the game and collects signals by flag. Take hands over what has gathered for a
 * flag and clears it, so a check sees just what came since the previous one. Two tests give an
 * item to a visitor and require that a reset leaves it there and supplies another.
 */
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "game/core/quest_events.h"
#include "game/npc/npc_body.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/quests/minigames/balloons.h"
#include "game/quests/minigames/bowling.h"
#include "game/quests/minigames/darts.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

using enum QuestConditionType2;

class Minigames : public GameTest {
protected:
    void OpenTheYard(int questIndex = 16) {
        LaunchAtQuest(questIndex);
        // Subscribed after the launch and bound to the loaded scene, so signals raised during the
        // launch itself are not collected.
        QuestEvents::OnStepByType2Completed.Subscribe(
            Scene::WhileLoaded(), [this](QuestConditionType2 flag, std::string_view id) {
                signals[flag].emplace_back(id);
            });
    }
    std::vector<std::string> Take(QuestConditionType2 flag) {
        return std::exchange(signals[flag], {});
    }

    /// Picks up whatever is nearest to that place, from a step to its south.
    void Fetch(Vec3 place) {
        hero.PlaceAt(Flat(place) - kForward * 1.7f);
        hero.Face(place);
        TapKey(Key::E);
        Run(0.4);
    }
    void ThrowFrom(Vec3 feet, Vec3 target) {
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(hero.HeldItem());
        hero.PlaceAt(feet);
        hero.ThrowAt(target);
        Run(1.5);
    }
    void Press(std::string_view button) { Fetch(Get(button).Position() + kUp * 0.7f); }
    static VisitorBrain& Somebody() { return *VisitorSpawner::Ins().GetActiveVisitors().at(0); }

    Hero hero{*this};
    std::map<QuestConditionType2, std::vector<std::string>> signals;
};

TEST_F(Minigames, BowlingIsWonResetAndWonAgain) {
    OpenTheYard();
    for (int round = 0; round < 2; ++round) {
        Fetch(Get("GamesYard/Bowling/Racks/0").Position());
        ThrowFrom({38, 0, 14.2f}, {38, 0.3f, 19.5f});
        Run(2);
        EXPECT_THAT(Take(PlayMinigameBowling),
                    testing::SizeIs(testing::AllOf(testing::Ge(3u), testing::Le(10u))));

        Press("GamesYard/Bowling/Reset");
        Run(5);
        for (const BowlingPin* pin : Scene::FindAll<BowlingPin>())
            EXPECT_LT(Angle(pin->GetObject().Up(), kUp), 2);
        for (const Object* rack : Get("GamesYard/Bowling/Racks").Children()) {
            // Any Bowling item within 0.25 of the rack will do, since a reset may supply another
            // ball than the one first placed there.
            const auto isThere = [&](const ItemBase* item) {
                return item->ItemID == "Bowling" &&
                       Distance(item->Position(), rack->Position()) < 0.25f;
            };
            EXPECT_TRUE(std::ranges::any_of(Scene::FindAll<ItemBase>(), isThere)) << rack->Path();
        }
        // Setting up the pins must not signal. Take emptied the list before the reset, so anything
        // found here came after that.
        EXPECT_THAT(Take(PlayMinigameBowling), testing::IsEmpty());
    }
}

TEST_F(Minigames, APinThatTheBallDidNotTouchReportsNothing) {
    OpenTheYard();
    const BowlingPin& pin = Get<BowlingPin>();
    Assets::Load<Template>("items/rock")
        ->Instantiate(pin.Position() + Vec3(0, 0.2f, -0.6f), kNoRotation)
        .Find<RigidBody>()
        ->SetVelocity(kForward * 6.0f);
    Run(2);
    // If the pin had not really fallen, the empty list below would prove nothing, so this check is
    // fatal.
    ASSERT_GT(Angle(pin.GetObject().Up(), kUp), 45);
    EXPECT_THAT(Take(PlayMinigameBowling), testing::IsEmpty());
}

TEST_F(Minigames, DartsAndAxesCountOnTheirOwnBoardsAndComeBack) {
    OpenTheYard();
    for (const auto& [name, flag, z] :
         {std::tuple{"Dart", PlayMinigameDart, 13.0f}, {"Axe", PlayMinigameAxe, 18.0f}}) {
        const Object& spot = Get(fmt::format("GamesYard/{}s/Spot1", name));
        // Darts fly at z = 13 twice and then at 31 - 13 = 18, the axes' board; axes do the
        // reverse. The comparison boardZ == z serves as the length of the expected vector, so a
        // throw at the own board wants one signal and the third throw none.
        for (const float boardZ : {z, z, 31 - z}) {
            Fetch(spot.Position());
            const ItemBase* thrown = hero.HeldItem();
            ThrowFrom({25.2f, 0, boardZ}, {21.6f, 1.6f, boardZ});
            EXPECT_EQ(Take(flag),
                      std::vector<std::string>(boardZ == z, std::string(name) + "Board"));
            EXPECT_GT(thrown->Position().y, 0.7f) << "it should stick";
            Press(fmt::format("GamesYard/{}Reset", name));
            EXPECT_LT(Distance(thrown->Position(), spot.Position()), 1.3f);
        }
    }
}

TEST_F(Minigames, AResetLeavesAloneWhatSomebodyElseHasByNow) {
    OpenTheYard();
    DartHolder& spot = Get<DartHolder>("GamesYard/Darts/Spot1");
    ItemBase& sceneDart = *spot.FindInChildren<ItemBase>();
    NPCBody& body = Somebody().Body();
    body.ReturnAllEquipmentToPool();
    ASSERT_TRUE(body.GetEquipmentSlot(EquipmentSlotType::LeftHook)->TryEquip(sceneDart));
    Get<DartGroup>("GamesYard/Darts").Reset();
    EXPECT_TRUE(sceneDart.GetObject().IsUnder(body.GetObject()));
    // The scene's own dart is still with the visitor, so the holder must have filled the spot with
    // another one.
    ASSERT_TRUE(spot.HasActiveDart());

    // Its pooled stand-in goes back by another road, and is lent to somebody else.
    const Template& dart = *Assets::Load<Template>("items/dart");
    for (const ItemBase* item : Scene::FindAll<ItemBase>()) {
        if (item->Position() == spot.Position()) Pool::Return(item->GetObject());
    }
    std::vector<Rental<Object>> lent;
    while (Pool::IdleCount(dart) > 0) lent.emplace_back(Pool::Rent(dart, kUp, kNoRotation));
    Get<DartGroup>("GamesYard/Darts").Reset();
    EXPECT_THAT(lent,
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::IsTrue())));
}

TEST_F(Minigames, ALaneResetLeavesAloneTheBallsThatSomebodyHas) {
    OpenTheYard();
    const Object& rack = Get("GamesYard/Bowling/Racks/0");
    ItemBase& sceneBall = Get<ItemBase>("GamesYard/Bowling/Racks/0/Ball");
    const auto resetTheLane = [this] {
        Get<BowlingMinigameGroup>("GamesYard/Bowling").Reset();
        Run(5);
    };
    NPCBody& body = Somebody().Body();
    body.ReturnAllEquipmentToPool();
    ASSERT_TRUE(body.GetEquipmentSlot(EquipmentSlotType::LeftHook)->ForceEquip(sceneBall));

    resetTheLane();
    EXPECT_TRUE(sceneBall.IsEquipped() && sceneBall.GetObject().IsUnder(body.GetObject()));
    ItemBase* standIn = nullptr;
    for (ItemBase* item : Scene::FindAll<ItemBase>()) {
        if (item != &sceneBall && item->ItemID == "Bowling" &&
            Distance(item->Position(), rack.Position()) < 0.25f)
            standIn = item;
    }
    ASSERT_TRUE(standIn) << "a pooled ball should roll to the rack in its place";

    ASSERT_TRUE(body.GetEquipmentSlot(EquipmentSlotType::RightHook)->ForceEquip(*standIn));
    resetTheLane();
    EXPECT_TRUE(standIn->IsEquipped() && standIn->GetObject().IsUnder(body.GetObject()));
}

TEST_F(Minigames, AStageReportsOnceAndTheNextOneReplacesIt) {
    OpenTheYard();
    Object& first = Get("GamesYard/BalloonStand/Stage0");
    for (int round = 0; round < 2; ++round) {
        Fetch(Get("GamesYard/BalloonStand/Table").Position());
        hero.PlaceAt({30.5f, 0, 19.2f});
        for (const Balloon* balloon : first.FindAllInChildren<Balloon>()) {
            hero.AimAt(balloon->Position());
            TapKey(Key::F);
            Run(0.7);
        }
        TapKey(Key::E);
        // Five balloons give five signals, while the stage reports once, with "0" as its id. The
        // second round wants the same again after a reset.
        EXPECT_EQ(Take(ShootBalloon), std::vector<std::string>(5, "BalloonGun"));
        EXPECT_THAT(Take(BalloonMinigame), testing::ElementsAre("0"));
        Press("GamesYard/BalloonStand/Reset");
    }
    Get("GamesYard/BalloonStand/Stage1").SetActive(true);
    EXPECT_FALSE(first.IsActive());
}

TEST_F(Minigames, ABunchComesBackOnTimeEvenIfItWasDisabledMeanwhile) {
    OpenTheYard();
    Object& bunch = Get("GamesYard/Bunch");
    const Vec3 target = bunch.FindInChildren<Balloon>()->Position();
    // A rock that merely drops from above must not pop a balloon; the thrown one below must.
    Assets::Load<Template>("items/rock")->Instantiate(target + kUp, kNoRotation);
    Run(1);
    EXPECT_THAT(Take(ShootBalloon), testing::IsEmpty());
    hero.Hold("items/rock");
    ThrowFrom(Flat(target) + kForward * 2.5f, target);
    EXPECT_THAT(Take(ShootBalloon), testing::Contains("Rock"));

    frameSeconds = Time::kLongestFrame;
    bunch.SetActive(false);
    // ThrowFrom has already run 1.5 s, so with these 29 the pop is about 30 s old and the dial
    // half full. A whole wait is therefore about 60 s, and the next 31 carry it past the end. The
    // bunch is inactive during both stretches, so its timing must not depend on being active.
    Run(29);
    bunch.SetActive(true);
    EXPECT_NEAR(Get<Image>("GamesYard/Bunch/Dial/Fill").FillAmount(), 0.5f, 0.02f);
    bunch.SetActive(false);
    Run(31);
    bunch.SetActive(true);
    EXPECT_EQ(bunch.FindAllInChildren<Balloon>().size(), 3u);
    EXPECT_FALSE(Get("GamesYard/Bunch/Dial").IsActive());
}

}  // namespace

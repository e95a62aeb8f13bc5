/*
 * Plays through the fixtures of the cage with real key presses: tap, sink, feeder, bed and
 * dispensers. The fixture class places Quilo in front of a named object and taps E, and the tests
 * then let time run and read the fixture's state. Most checks sit just before and just after a
 * time limit. The button tests instead spawn small objects of their own and call their abilities
 * directly.
 */
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/core/player_zone.h"
#include "game/core/quest_events.h"
#include "game/items/abilities/push_buttons.h"
#include "game/items/abilities/world_switches.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

/// In the cage, with Quilo pressing real keys.
class Fixtures : public GameTest {
protected:
    // The hero member is built before this body launches the level, so its construction cannot
    // rely on that launch.
    Fixtures() { LaunchAtQuest(3); }

    void StandBefore(const std::string& name, float distance = 1.5f) {
        const Object& fixture = Get("Fixtures/" + name);
        // He stands out along the fixture's forward axis and looks back at it: for one that faces
        // +z, he is at z + 1.5 with a yaw of 180.
        hero.PlaceAt(fixture.Position() + fixture.Forward() * distance,
                     SignedAngle(kForward, -fixture.Forward(), kUp));
        Step(2);
    }
    void Press(const std::string& name) {
        StandBefore(name);
        TapKey(Key::E);
    }
    bool IsRunning(const std::string& name) {
        return Get<ActivateObjectsOnInteractAbility>("Fixtures/" + name).IsOn();
    }

    Hero hero{*this};
};

TEST_F(Fixtures, TheTapRunsForEightSecondsFromItsLastStartAndWashesPaws) {
    std::vector<std::string> washed;
    QuestEvents::OnStepByTypeCompleted.Subscribe(
        hero.Interaction(), [&](QuestConditionType prank, std::string_view id) {
            if (prank == QuestConditionType::WashHands) washed.emplace_back(id);
        });
    Press("Tap/Button");
    Run(2);
    // The second press stops the water and the third starts it anew. Running 7.5 seconds after
    // that proves that the time counts from the last start, since the first start's eight seconds
    // would be over by then.
    TapKey(Key::E);
    EXPECT_FALSE(IsRunning("Tap/Tap"));
    Step(2);
    TapKey(Key::E);
    washed.clear();
    StandBefore("Tap/Tap", 4);
    StandBefore("Tap/Tap");
    Run(7.5);
    // One entry for the whole stay: standing under the running water does not count again and
    // again.
    EXPECT_THAT(washed, testing::ElementsAre("ButtonWater"));
    EXPECT_TRUE(IsRunning("Tap/Tap"));
    Run(0.5);
    EXPECT_FALSE(IsRunning("Tap/Tap"));
}

// Wherever a player stands to press the tap's button, the water that it starts washes his paws: one
// who pressed it from a pace off, beside the tap, did not know that he was to go and stand under
// it.
TEST_F(Fixtures, TheTapWashesHisPawsWhereHeStoodToPressItsButton) {
    std::vector<std::string> washed;
    QuestEvents::OnStepByTypeCompleted.Subscribe(
        hero.Interaction(), [&](QuestConditionType prank, std::string_view id) {
            if (prank == QuestConditionType::WashHands) washed.emplace_back(id);
        });
    const Object& button = Get("Fixtures/Tap/Button");
    // The level direction from the tap to its button. The nine places lie further out along it and
    // up to half a metre to either side.
    const Vec3 fromTap = Normalized(Flat(button.Position() - Get("Fixtures/Tap/Tap").Position()));
    for (const float back : {0.6f, 1.2f, 2.0f}) {
        for (const float aside : {-0.5f, 0.f, 0.5f}) {
            const Vec3 at = Flat(button.Position()) + fromTap * back + Cross(kUp, fromTap) * aside;
            hero.PlaceAt(at, SignedAngle(kForward, Flat(button.Position()) - at, kUp));
            Step(2);
            washed.clear();
            TapKey(Key::E);
            Run(1.5);
            EXPECT_THAT(washed, testing::ElementsAre("ButtonWater"))
                << back << " m out from the button, " << aside << " m aside";
            // Together with the 1.5 seconds above, this outlasts the eight-second run. Were the
            // water still on, the next press would stop it instead of starting it, hence the
            // ASSERT.
            Run(8);
            ASSERT_FALSE(IsRunning("Tap/Tap"));
        }
    }
}

TEST_F(Fixtures, TheSinkAnswersOnlyAnAimThatLastsThreeSecondsOnEnd) {
    StandBefore("Sink");
    Run(2);
    // Looking away discards the two seconds gathered so far. Otherwise 2 + 2.8 would pass three
    // and the sink would already be running; with the last 0.3 the new aim reaches 3.1.
    hero.PlaceAt(hero.Position(), 315);
    StandBefore("Sink");
    Run(2.8);
    EXPECT_FALSE(IsRunning("Sink"));
    Run(0.3);
    EXPECT_TRUE(IsRunning("Sink"));
}

TEST_F(Fixtures, WhatIsTakenFromTheHatchStaysInThePawWhenItShuts) {
    const auto opening = [&] {
        return Get<SkinnedMeshRenderer>("Fixtures/Feeder/Hatch/Hatch").BlendShapeWeight(0);
    };
    Press("Feeder/Hatch");
    // A shut hatch gives nothing; it has to be opened with the button first.
    EXPECT_FALSE(hero.HeldItem());
    Press("Feeder/Button");
    Run(0.4);
    EXPECT_EQ(opening(), 100);
    Press("Feeder/Hatch");
    Run(8);
    EXPECT_EQ(opening(), 0);
    ASSERT_TRUE(hero.HeldItem());
    // The hatch has shut by now, and shutting it must not switch off what was taken out.
    EXPECT_TRUE(hero.HeldItem()->IsActiveAndEnabled());
}

TEST_F(Fixtures, TheBedRefusesASecondSleeperUntilHeHasWokenBesideIt) {
    const ItemBase& bed = Get<ItemBase>("Fixtures/Bed");
    Press("Bed");
    Run(3.3);
    EXPECT_FALSE(bed.CanInteract());
    Run(0.3);
    EXPECT_TRUE(bed.CanInteract());
    EXPECT_THAT(hero.Position(), IsNear(Get("Fixtures/Bed/WakePoint").Position(), 0.1f));
    // Above 0.9 means that the camera looks within about 26 degrees of the bed's forward
    // direction.
    EXPECT_GT(Dot(hero.FollowCamera().Forward(), bed.Forward()), 0.9f);
}

TEST_F(Fixtures, ADispenserPaysForAWatchedAdAndCoolsDownAlsoWhileItIsOff) {
    ItemBase& dispenser = Get<ItemBase>("Fixtures/CageDispenser");
    Run(2);
    Press("CageDispenser");
    SkipAd();
    EXPECT_FALSE(hero.HeldItem());
    Run(2);
    Press("CageDispenser");
    // He picks up a rock while the ad is still on. The reward must take its place in the paw, not
    // fail because the paw is full.
    const ItemBase& rock = hero.Hold("items/rock");
    WatchAd();
    ASSERT_TRUE(hero.HeldItem());
    EXPECT_EQ(hero.HeldItem()->ItemID, "Fist");
    EXPECT_FALSE(rock.PickupHandler()->IsHeld() || dispenser.CanInteract());

    const auto switchOffForHalfAMinute = [&] {
        dispenser.GetObject().SetActive(false);
        Time::SetScale(10);
        // Run counts real seconds, so at scale 10 this makes 30.1 seconds of game time. One such
        // pause leaves the fill at half, and the second takes the total to 60.2 and ends the
        // cooldown.
        Run(3.01);
        Time::SetScale(1);
        dispenser.GetObject().SetActive(true);
    };
    switchOffForHalfAMinute();
    EXPECT_NEAR(Get<Image>("Fixtures/CageDispenser/~Fill").FillAmount(), 0.5f, 0.03f);
    EXPECT_FALSE(dispenser.CanInteract());
    switchOffForHalfAMinute();
    EXPECT_TRUE(dispenser.CanInteract());

    // Nobody walks out here, so the state is set by hand, and before the event, so that handlers
    // that read it find the new value.
    PlayerZoneState::SetInsideCage(false);
    PlayerZoneEvents::OnPlayerExitCage();
    EXPECT_FALSE(dispenser.CanInteract());
    EXPECT_TRUE(Get<ItemBase>("Fixtures/PlazaDispenser").CanInteract());
}

using Buttons = GameTest;

TEST_F(Buttons, ARadioGroupShowsTheTargetOfItsOnePressedButton) {
    // With two buttons a default of 5 is out of range, and the last one is chosen, as isOnly(1)
    // confirms.
    Object& shelf = Spawn(R"(
        components: { RadioSelectionGroup: { buttons: [Row/0, Row/1], defaultIndex: 5 } }
        children:
          Row:
            copies:
              at: [[0, 0, 0], [1, 0, 0]]
              of:
                components: { ItemBase: { ItemID: None }, RadioButtonAbility: { target: Goods } }
                children: { Goods: { active: false } }
    )");
    const auto buttons = shelf.FindAllInChildren<RadioButtonAbility>();
    const auto isOnly = [&](int chosen) {
        return std::ranges::all_of(buttons, [&](RadioButtonAbility* button) {
            const bool isChosen = button == buttons[chosen];
            // The chosen button shows its target and refuses another press; the others must do the
            // opposite on both counts.
            return button->Target()->IsActive() == isChosen &&
                   button->Find<ItemBase>()->CanInteract() != isChosen;
        });
    };
    Step();
    EXPECT_TRUE(isOnly(1));
    buttons[0]->OnItemInteract();
    // Being inside the zone does not select yet; the change comes on leaving it.
    buttons[1]->OnZoneInside();
    EXPECT_TRUE(isOnly(0));
    buttons[1]->OnZoneOutside();
    EXPECT_TRUE(isOnly(1));
}

TEST_F(Buttons, ALockDissolvesOnceInItsLife) {
    Object& lock = Spawn(R"(
        model: items/padlock
        components:
          DissolveOnInteractAbility: { targets: [{ renderer: ~Shackle, dissolveMaterials: [{}] }] }
    )");
    const Renderer& shackle = *lock.FindObject("~Shackle")->Find<Renderer>();
    lock.Find<IInteractReceiver>()->OnItemInteract();
    Run(1.3);
    EXPECT_NEAR(shackle.Materials().back().dissolveAmount, 0.25f, 0.03f);
    Run(1.1);
    EXPECT_FALSE(lock.IsActive());

    lock.SetActive(true);
    lock.Find<IInteractReceiver>()->OnItemInteract();
    // Longer than the 2.4 seconds in which the first dissolve had switched the lock off, so a
    // second one would have shown.
    Run(2.5);
    EXPECT_TRUE(lock.IsActive());
}

}  // namespace

TEST_F(Fixtures, TheTapsButtonAnswersFromEverySide) {
    const Vec3 button = Get("Fixtures/Tap/Button").Position();
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const Vec3 away = Vec3(std::sin(Radians(degrees)), 0, std::cos(Radians(degrees)));
        // At 90 degrees he stands 1.1 m out along +x with a yaw of 270, facing the button.
        hero.PlaceAt(button + away * 1.1f, static_cast<float>(degrees) + 180);
        // As a player who has walked up to it: the camera has caught up with him, which after a
        // jump from the last side takes it a few frames.
        Run(1);
        TapKey(Key::E);
        Step(2);
        EXPECT_TRUE(IsRunning("Tap/Tap")) << "from " << degrees << " degrees";
        // Lets the eight seconds of water run out, so that the next press starts it again and does
        // not stop it.
        Run(8.5);
    }
}

/*
 * Plays out picking up, dropping, throwing, giving, tapping and being knocked out in a simulated
 * scene with a hero on a lawn. A test sets objects before him, acts through keys, buttons or
 * direct calls, and lets game time pass with Step or Run before reading effects that take time to
 * show. InteractionTest keeps the hero and references to his interaction hub and to the play
 * screen, which the tests check together. KnockoutTest adds a reader for the words on the fade
 * screen and follows hits, blackout and waking as one timed sequence.
 */
#include "engine/animation/animator.h"
#include "engine/render/environment.h"
#include "engine/render/outline.h"
#include "engine/scene/pool.h"
#include "game/core/npc_contracts.h"
#include "game/core/player_zone.h"
#include "game/core/ui_manager.h"
#include "game/player/hand_and_aim.h"
#include "game/player/hit_feedback.h"
#include "game/player/jxw_player.h"
#include "game/screens/ui_fade_screen.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_quest.h"
#include "game/screens/ui_setting.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

/// A creature that wants rocks.
class Collector final : public Component, public INPCReceiver, public IClickable {
public:
    bool CanReceiveItem() const override { return true; }
    bool WantsItem(const ItemBase& item) const override { return item.ItemID == "Rock"; }
    // Only counts the gift and leaves the item alone, so a hand found empty after a gift was
    // emptied by the giving side.
    void ReceiveItem(ItemBase&) override { ++gifts; }
    void HighlightReceiver(bool state) override { lit = state; }
    void OnClicked() override { ++taps; }

    int gifts = 0;
    int taps = 0;
    bool lit = false;
};

// Shared ground for the hand and aim tests, with helpers that lay out a rock to pick up or
// somebody to give it to.
class InteractionTest : public GameTest {
protected:
    // Rents from the pool rather than spawning, so a test may return the rock and have the same
    // object rented again. The reference then stands for the new rental.
    ItemBase& LayRock(Vec3 position) {
        Object& rock = Pool::Rent(*Assets::Load<Template>("items/rock"), position, kNoRotation);
        Step(2);
        return *rock.Find<ItemBase>();
    }
    Collector& SpawnCollector() {
        // The scene text below names Collector as a component, so the type has to be registered
        // before that text is spawned.
        ComponentTypes::Register<Collector>();
        return *Spawn(R"(
            layer: Animal
            position: [0, 1.5, 2]
            components: { BoxCollider: { size: [1, 3, 1] }, Collector: })")
                    .Find<Collector>();
    }

    // Members are initialised in order of declaration, and the hub comes from the hero, so the
    // hero must stay first.
    Hero hero = Hero::OnALawn(*this);
    PlayerInteraction& hub = hero.Interaction();
    UIGamePlay& hud = Get<UIGamePlay>();
};

TEST_F(InteractionTest, ASmallItemLightsUpWithoutCarefulAim) {
    ItemBase& rock = LayRock({9, 0.12f, 9});
    // Kinematic, the rock stays where it is put, even at the spot 1.2 m up, instead of falling
    // during the steps.
    rock.PickupHandler()->Rb()->SetKinematic(true);
    const auto lightsUpAt = [&](Vec3 position) {
        rock.GetObject().SetPosition(position);
        Step(2);
        // Both signs must agree: the outline on the rock and the tap button on the screen.
        return rock.Outline()->IsEnabled() && hud.UITapInteract().IsActive();
    };
    for (const Vec3 near : {Vec3(0, 0.12f, 0.6f), Vec3(0.6f, 0.12f, 0.5f), Vec3(-0.7f, 0.12f, 2),
                            Vec3(0, 0.12f, 2.8f), Vec3(0.3f, 1.2f, 1.2f)}) {
        EXPECT_TRUE(lightsUpAt(near)) << near.x << ", " << near.y << ", " << near.z;
    }
    EXPECT_FALSE(lightsUpAt({0, 0.12f, 4}));
    // From the origin this lies in the same direction as the accepted spot at x 0.6, z 0.5, since
    // 1.2 / 1 equals 0.6 / 0.5, but twice as far out. Direction alone therefore does not decide.
    EXPECT_FALSE(lightsUpAt({1.2f, 0.12f, 1}));
}

TEST_F(InteractionTest, PicksUpAndDropsWithOneKeyAndSwapsTheButtons) {
    ItemBase& rock = LayRock({1, 0.12f, 1});
    ASSERT_TRUE(hero.PickUp(rock));
    Run(0.5);
    EXPECT_THAT(rock.Position(), IsNear(Get<HandPlayer>().Position(), 0.2f));
    EXPECT_FALSE(rock.Outline()->IsEnabled());
    // Comparing the two with != asks that exactly one of the attack and use buttons can be
    // touched, whichever suits the item.
    EXPECT_TRUE(CanTouch(hud.GiveBtn()) && CanTouch(hud.ThrowBtn()) &&
                CanTouch(hud.AttackBtn()) != CanTouch(hud.UseBtn()));

    TapKey(Key::E);
    Run(1);
    EXPECT_FALSE(hub.IsHoldingItem());
    EXPECT_LT(rock.Position().y, 0.2f);
    EXPECT_FALSE(CanTouch(hud.GiveBtn()) || CanTouch(hud.ThrowBtn()));
}

TEST_F(InteractionTest, AThrowHitsAPersonSizedTargetInTheMiddleOfTheScreen) {
    // The box is 0.5 deep around z 4, so its near face is at 4 - 0.25 = 3.75, the depth at which
    // the rock is expected to be slowed.
    Spawn("{ position: [3, 0.9, 4], components: { BoxCollider: { size: [0.5, 1.8, 0.5] } } }");
    ItemBase& rock = hero.Hold("items/rock");
    hero.ThrowAt({3, 1.2f, 4});
    EXPECT_TRUE(rock.IsThrown());
    // It is slowed where the aim ray meets the target's face, and goes no further.
    ASSERT_TRUE(RunUntil([&] { return Length(rock.PickupHandler()->Rb()->Velocity()) < 15; }, 1));
    EXPECT_THAT(rock.Position(), IsNear(Vec3(3, 1.2f, 3.75f), 0.4f));
    Run(1);
    EXPECT_LT(rock.Position().z, 4);
}

TEST_F(InteractionTest, AThrowReleasesOnlyTheItemOfItsPress) {
    ItemBase& second = LayRock({5, 0.12f, 5});
    hero.Hold("items/bat");
    bool released = false;
    hub.OnThrowButton([&] { released = true; });
    // The drop falls between the press and the release of the throw. When the throw comes due, the
    // hand already holds another item, which must stay there, and the callback must not run.
    hub.OnDropButton();
    hub.PickupItem(&second);
    Run(0.5);
    EXPECT_EQ(hub.CurrentItem(), &second);
    EXPECT_FALSE(released);
}

TEST_F(InteractionTest, TheHandNeverKeepsAnItemThatRefusedOrWentBackToThePool) {
    ItemBase& rock = LayRock({5, 0.12f, 5});
    rock.SetInteractable(false);
    hub.PickupItem(&rock);
    EXPECT_FALSE(hub.IsHoldingItem());

    rock.SetInteractable(true);
    hub.PickupItem(&rock);
    // The rock goes back to the pool while it is held. The step after it gives the hand time to
    // notice before it is checked.
    Pool::Return(rock.GetObject());
    Step();
    EXPECT_FALSE(hub.IsHoldingItem());
    EXPECT_FALSE(CanTouch(hud.GiveBtn()));

    // Laid 1 m up on purpose: a rock still tied to the hand or frozen from its last use would not
    // fall to the ground.
    ItemBase& again = LayRock({0, 1, 1.5f});
    // The rest only means something if the pool has handed out the very object that was returned.
    ASSERT_EQ(&again, &rock);
    Run(1);
    EXPECT_LT(again.Position().y, 0.2f);
    EXPECT_TRUE(hero.PickUp(again));
}

TEST_F(InteractionTest, GivesOnlyWhatIsWantedAndNothingFromAnEmptyHand) {
    Collector& collector = SpawnCollector();
    hero.Hold("items/bat");
    EXPECT_FALSE(collector.lit);
    // The bat is not wanted, so E drops it here rather than giving it.
    TapKey(Key::E);

    hero.Hold("items/rock");
    Run(0.2);
    EXPECT_TRUE(collector.lit);
    Click(hud.UITapInteract());
    // The click has already given the rock away. This second give comes from an empty hand and
    // must leave the count at one.
    hub.OnGiveButton();
    EXPECT_EQ(collector.gifts, 1);
    EXPECT_FALSE(hub.IsHoldingItem() || collector.lit);
}

// E gives to somebody who has just slipped off the dot, but not once he has gone from the gaze.
TEST_F(InteractionTest, APressJustAfterTheDotSlidesOffSomebodyStillGivesToHim) {
    // One row of the table: where the collector moves, how long E is delayed after that, and
    // whether the rock should still reach him.
    struct Press {
        const char* when;
        Vec3 to;
        double after;
        bool gives;
    };
    // The collector is 1 m wide, so at x -0.7 his near edge is at -0.2, just off the middle. The
    // gift still works after 0.4 s and no longer after 0.7 s, while far to the side it fails even
    // after 0.05 s.
    const Press presses[] = {
        {"just slipped off the dot", {-0.7f, 1.5f, 2.5f}, 0.05, true},
        {"a reaction after slipping off", {-0.9f, 1.5f, 2.5f}, 0.4, true},
        {"off the dot for a while", {-0.7f, 1.5f, 2.5f}, 0.7, false},
        {"turned away from at once", {-3, 1.5f, 1}, 0.05, false},
    };
    Collector& collector = SpawnCollector();
    for (const Press& press : presses) {
        collector.GetObject().SetPosition({0, 1.5f, 2});
        hero.Hold("items/rock");
        ASSERT_TRUE(collector.lit);
        // Gifts add up over the rows, so each row compares with the count before its own press.
        const int before = collector.gifts;
        collector.GetObject().SetPosition(press.to);
        Run(press.after);
        TapKey(Key::E);
        EXPECT_EQ(collector.gifts - before, press.gives ? 1 : 0) << press.when;
        // Holds for every row, because E drops the rock when it does not give it. The next row
        // thus starts with an empty hand.
        EXPECT_FALSE(hub.IsHoldingItem()) << press.when;
    }
}

TEST_F(InteractionTest, ATapReachesTheWorldUnlessAScreenCoversIt) {
    Collector& collector = SpawnCollector();
    Tap({640, 360});
    EXPECT_EQ(collector.taps, 1);
    UIManager::Ins().OpenUI<UISetting>();
    Tap({640, 360});
    EXPECT_EQ(collector.taps, 1);
}

TEST_F(InteractionTest, TheArmSurvivesLookingStraightUp) {
    hero.Hold("items/rock");
    Object& arm = Get("~ArmAim");
    // With the player and the animator off, they cannot overwrite the rotations set by hand below.
    Get<JXWPlayer>().SetEnabled(false);
    Get<Animator>().SetEnabled(false);
    arm.Parent()->SetRotation(kNoRotation);
    hero.FollowCamera().GetObject().SetRotation(AngleAxis(-90, kRight));
    Run(1);
    // 0.866 is the sine of 60 degrees: the arm stops there although the view points up at 90.
    EXPECT_NEAR(arm.Forward().y, 0.866f, 0.01f);
}

class KnockoutTest : public InteractionTest {
protected:
    /// The words on the black, when they show.
    std::string Caption() {
        // Gives an empty string when the caption is absent, inactive or no more than half opaque,
        // so an empty result means that no words show, not that none are set.
        const Object* caption = Get<UIFadeScreen>().GetObject().FindObject("Caption");
        const Text* text = caption ? caption->Find<Text>() : nullptr;
        return text && caption->IsActive() && text->GetColor().a > 0.5f ? text->GetText() : "";
    }
};

TEST_F(KnockoutTest, TheFourthHitBlacksOutAndHeComesRoundWhereHeStarted) {
    KnockoutManager& knockout = hero.Knockout();
    const Image& health = *Get<PlayerHPBar>().GetObject().FindObject("Fill")->Find<Image>();
    hero.PlaceAt({10, 0, 10}, 90);
    // Set to false beforehand, so that finding him inside the cage later proves that waking put
    // him there.
    PlayerZoneState::SetInsideCage(false);
    for (int hit = 0; hit < 3; ++hit) knockout.TakeHit();
    Run(0.15);
    EXPECT_GT(Get<Vignette>().intensity, 0.4f);
    Run(1.6);
    EXPECT_EQ(Get<Vignette>().intensity, 0);
    // Three hits take a quarter each, 1 - 3 * 0.25 = 0.25, which leaves the fourth to knock him
    // out.
    EXPECT_FLOAT_EQ(health.FillAmount(), 0.25f);
    EXPECT_FALSE(UIManager::Ins().IsOpened<UIFadeScreen>());

    knockout.TakeHit();
    Run(2.9);
    EXPECT_TRUE(UIManager::Ins().IsOpened<UIFadeScreen>());
    EXPECT_THAT(Caption(), testing::HasSubstr("Knocked out"));
    // The screen is already black but he has not been moved yet. The move comes within the next
    // 1.5 s.
    EXPECT_THAT(hero.Position(), IsNear(Vec3(10, 0, 10), 0.1f));
    Run(1.5);
    EXPECT_THAT(hero.Position(), IsNear(kZero, 0.1f));
    EXPECT_TRUE(PlayerZoneState::IsInsideCage());
    EXPECT_FALSE(knockout.IsKnockedOut() || UIManager::Ins().IsOpened<UIFadeScreen>());
    EXPECT_FLOAT_EQ(health.FillAmount(), 1);
    EXPECT_EQ(Time::Scale(), 1);

    // The words were for the knockout, and a sleep's black has none.
    knockout.Sleep({4, 0, 4}, kNoRotation, nullptr);
    Run(1);
    EXPECT_TRUE(UIManager::Ins().IsOpened<UIFadeScreen>());
    EXPECT_EQ(Caption(), "");
}

// Knocked out under the Missions screen, as by a guard whose blows land while it is up, the words
// are on the black that hides it: without them, after an ad, the black read as the game having
// stopped. A screen that comes up over the black hides them, and they go as the black lifts off
// the Missions screen, rather than lie across its cards.
TEST_F(KnockoutTest, TheWordsOfAKnockoutAreOnTheBlackAndNeverOverAScreen) {
    KnockoutManager& knockout = hero.Knockout();
    hero.PlaceAt({10, 0, 10}, 90);
    PlayerZoneState::SetInsideCage(false);
    UIManager::Ins().OpenUI<UIQuest>();
    for (int hit = 0; hit < 4; ++hit) knockout.TakeHit();
    Run(2.9);
    ASSERT_TRUE(UIManager::Ins().IsOpened<UIFadeScreen>());
    EXPECT_THAT(Caption(), testing::HasSubstr("Knocked out"));

    UIManager::Ins().OpenUI<UISetting>();
    Step(2);
    EXPECT_EQ(Caption(), "");
    UIManager::Ins().CloseUI<UISetting>();
    // The settings screen may take a while to close, so the words are looked for only once it no
    // longer counts as open.
    ASSERT_TRUE(RunUntil([] { return !UIManager::Ins().IsOpened<UISetting>(); }, 1));
    Step(2);
    EXPECT_THAT(Caption(), testing::HasSubstr("Knocked out"));

    const Image& black = *Get<UIFadeScreen>().GetObject().Find<Image>();
    // Catches the black just as it begins to lift, when it could still hide the screen below. The
    // words must be gone by then.
    ASSERT_TRUE(RunUntil([&] { return black.GetColor().a < 0.9f; }, 3));
    EXPECT_EQ(Caption(), "");
}

TEST_F(KnockoutTest, SleepMovesHimInTheDarkAndKeepsHisHits) {
    KnockoutManager& knockout = hero.Knockout();
    for (int hit = 0; hit < 3; ++hit) knockout.TakeHit();
    Vec3 seenAt = kZero;
    // The callback records where he is when it runs, which shows that the move comes before it.
    knockout.Sleep({4, 0, 4}, kNoRotation, [&] { seenAt = hero.Position(); });
    Run(2);
    EXPECT_EQ(seenAt, Vec3(4, 0, 4));
    EXPECT_EQ(Time::Scale(), 1);
    Run(2.2);
    EXPECT_FALSE(UIManager::Ins().IsOpened<UIFadeScreen>());
    // Three hits before the sleep and this one make four. Had the sleep healed him, he would still
    // be standing.
    knockout.TakeHit();
    EXPECT_TRUE(knockout.IsKnockedOut());
}

TEST_F(KnockoutTest, EnemiesMayAttackOnlyOnOpenGround) {
    KnockoutManager& knockout = hero.Knockout();
    EXPECT_FALSE(knockout.CanAttack());
    knockout.SetSafeRoom(false);
    EXPECT_TRUE(knockout.CanAttack());
    knockout.SetUnreachable(true);
    EXPECT_FALSE(knockout.CanAttack());
    knockout.SetUnreachable(false);
    // Both flags now allow an attack, so only his height of 1.2 m can forbid it.
    hero.PlaceAt({0, 1.2f, 0});
    EXPECT_FALSE(knockout.CanAttack());
}

}  // namespace

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/core/quest_events.h"
#include "game/quests/quest_manager.h"
#include "game/screens/screen_test.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_setting.h"
#include "game/screens/world_space_bubble.h"

namespace {

class Hud : public ScreenTest {
protected:
    /// Counts the presses of `button` in `presses`.
    void Count(ButtonHandler& button) {
        button.AddPointerDownAction(&button, [this] { ++presses; });
    }

    static Object& ThingAt(Vec3 position) {
        Object& thing = Scene::Create("Thing");
        thing.SetPosition(position);
        return thing;
    }

    UIGamePlay& hud = Screens().GetUI<UIGamePlay>();
    int presses = 0;
};

TEST_F(Hud, StickLookPadAndAButtonWorkAtOnce) {
    Count(hud.JumpBtn());
    Touch({200, 400}, 0);
    Touch({1100, 700}, 1);
    MoveFinger({500, 400}, 0);
    Touch(CenterOf(hud.JumpBtn()), 2);
    MoveFinger({1180, 660}, 1);
    EXPECT_EQ(hud.Joystick().Input(), Vec2(1, 0));
    EXPECT_EQ(Get<Widget>("~Knob").ScreenPosition(), Vec2(320, 400));
    EXPECT_EQ(hud.LookPad().LookInput(), Vec2(10, -5));
    EXPECT_EQ(presses, 1);

    Step();
    EXPECT_EQ(hud.LookPad().LookInput(), Vec2(0));
    Lift(1);
    EXPECT_FALSE(hud.LookPad().IsPressed());

    hud.SetJoystickActive(false);
    hud.SetJoystickActive(true);
    MoveFinger({200, 600}, 0);
    EXPECT_EQ(hud.Joystick().Input(), Vec2(0));
    EXPECT_FALSE(Get("~Knob").IsActive());
}

TEST_F(Hud, KeysSteerTheStickWhileTheMouseLooksAndStopUnderAPopup) {
    SetKey(Key::W, true);
    EXPECT_NEAR(hud.Joystick().Input().y, 1, 1e-4f);
    SetKey(Key::A, true);
    EXPECT_NEAR(hud.Joystick().Input().x, -0.7071f, 1e-3f);

    Touch({300, 500}, Input::kMouseFinger);
    MoveFinger({380, 500}, Input::kMouseFinger);
    EXPECT_EQ(hud.LookPad().LookInput(), Vec2(10, 0));

    Screens().OpenUI<UISetting>();
    Step();
    EXPECT_EQ(hud.Joystick().Input(), Vec2(0));
    Screens().CloseUI<UISetting>();
    Step();
    EXPECT_NEAR(Length(hud.Joystick().Input()), 1, 1e-4f);
}

TEST_F(Hud, EveryDragStepBeforeTheLookPadReadsCountsOnce) {
    Touch({1000, 600}, 1);
    Time::SetScale(0);
    MoveFinger({1040, 600}, 1);
    MoveFinger({1080, 620}, 1);
    EXPECT_EQ(hud.LookPad().LookInput(), Vec2(0));
    Time::SetScale(1);
    Step();
    EXPECT_EQ(hud.LookPad().LookInput(), Vec2(10, 2.5f));
    Step();
    EXPECT_EQ(hud.LookPad().LookInput(), Vec2(0));
}

// A quick flick of the mouse, or a drag made while the game waited, can end in the frame of its
// last step: that step still turns the camera.
TEST_F(Hud, ADragThatEndsInTheFrameOfItsLastStepStillCounts) {
    Touch({1000, 600}, 1);
    Input::Post({PointerEvent::Type::Move, 1, {1080, 620}});
    Input::Post({PointerEvent::Type::Up, 1, {1080, 620}});
    Step();
    EXPECT_EQ(hud.LookPad().LookInput(), Vec2(10, 2.5f));
    EXPECT_FALSE(hud.LookPad().IsPressed());
    Step();
    EXPECT_EQ(hud.LookPad().LookInput(), Vec2(0));
}

// The desktop hints send the mouse to the right of the screen to look: above, below and beside the
// middle, wherever no button is.
TEST_F(Hud, AMouseDragOnTheRightOfTheScreenLooksAndLeavesTheStickAlone) {
    for (const Vec2 from : {Vec2(1000, 250), Vec2(1000, 850), Vec2(1450, 700)}) {
        Touch(from, Input::kMouseFinger);
        MoveFinger(from + Vec2(-8, 8), Input::kMouseFinger);
        EXPECT_EQ(hud.LookPad().LookInput(), Vec2(-1, 1)) << from.x << ", " << from.y;
        EXPECT_EQ(hud.Joystick().Input(), Vec2(0)) << from.x << ", " << from.y;
        Lift(Input::kMouseFinger);
    }
}

TEST_F(Hud, EachKeyHintGoesOnceThePlayerHasDoneWhatItShows) {
    SetKey(Key::W, true);  // The hints are for a keyboard.
    SetKey(Key::W, false);
    const auto shown = [&](std::string_view hint) {
        return Get(fmt::format("~Hints/{}", hint)).IsActive();
    };
    ASSERT_TRUE(shown("Look") && shown("Zoom") && shown("Crouch"));
    TapKey(Key::C);
    EXPECT_FALSE(shown("Crouch"));
    EXPECT_TRUE(shown("Zoom"));
    Input::PostWheel(1);
    Step(2);
    EXPECT_FALSE(shown("Zoom"));
    EXPECT_TRUE(shown("Look"));
    Touch({1000, 600}, Input::kMouseFinger);
    MoveFinger({1040, 600}, Input::kMouseFinger);
    Step();
    EXPECT_FALSE(shown("Look"));
}

// A hint for what a player seldom does goes after a while of play all the same, rather than stay
// over the park; the look hint stays until he looks.
TEST_F(Hud, AHintForWhatIsSeldomDoneGoesAfterAWhile) {
    SetKey(Key::W, true);
    SetKey(Key::W, false);
    const auto shown = [&](std::string_view hint) {
        return Get(fmt::format("~Hints/{}", hint)).IsActive();
    };
    Run(30);
    EXPECT_TRUE(shown("Crouch") && shown("Zoom") && shown("Look"));
    Run(12);
    EXPECT_FALSE(shown("Crouch"));
    EXPECT_TRUE(shown("Zoom"));
    Run(10);
    EXPECT_FALSE(shown("Zoom"));
    EXPECT_TRUE(shown("Look"));
}

// Every part of the HUD that a bubble must not cover is marked to be kept clear, on any shape of
// screen, and only while it shows.
TEST_F(Hud, BubblesKeepOutOfWhatOfTheHudShowsOnEveryShapeOfScreen) {
    SetKey(Key::W, true);  // So that the key hints show too.
    SetKey(Key::W, false);
    Object& bubble = Spawn("{ extends: givers/bubble }");
    const WorldCanvas& speech = *bubble.FindObject("Speech")->Find<WorldCanvas>();
    /// Whether bubbles keep out of its corners, a little inside, and its middle.
    const auto keptClear = [&](const std::string& part) {
        const std::vector<Rect> boxes = speech.KeptOutOf();
        const Widget& widget = Get<Widget>(part);
        const Rect area = widget.LocalRect();
        return std::ranges::all_of(
            std::initializer_list<Vec2>{Vec2(0.03f), Vec2(0.97f, 0.03f), Vec2(0.03f, 0.97f),
                                        Vec2(0.97f), Vec2(0.5f)},
            [&](Vec2 at) {
                const Vec2 point = widget.LocalToScreen(area.At(at));
                return std::ranges::any_of(boxes,
                                           [&](const Rect& box) { return box.Contains(point); });
            });
    };
    for (const Vec2 screen : {Vec2(1920, 1080), Vec2(1440, 1080), Vec2(2400, 1080),
                              Vec2(1920, 1200), Vec2(1280, 800)}) {
        Display::SetSize(screen);
        Step(2);
        for (const char* part :
             {"~Quest", "~Health", "~Hints/Look", "~Hints/Zoom", "~Hints/Crouch", "~Stick/~Ring",
              "~Home/~Base", "~Home/~Move", "~Settings", "~Objectives", "~Pee", "~Poop", "~Jump",
              "~Attack", "~PickUp", "~Throw", "~Throw/~Caption"}) {
            EXPECT_TRUE(keptClear(part)) << part << " on " << screen.x << "x" << screen.y;
        }
    }
    // With a gap around each, so that a line does not read as a button's caption.
    const Widget& caption = Get<Widget>("~Throw/~Caption");
    const Vec2 aboveCaption = caption.LocalToScreen(caption.LocalRect().At({0.5f, 1})) +
                              Vec2(0, 12 * ScreenCanvas::PixelsPerUnit());
    EXPECT_TRUE(std::ranges::any_of(speech.KeptOutOf(),
                                    [&](const Rect& box) { return box.Contains(aboveCaption); }));
    // A hint that has gone leaves its place free, and the tap icon is kept clear where it shows.
    EXPECT_FALSE(keptClear("~Aim"));
    TapKey(Key::C);
    Step(2);
    EXPECT_FALSE(keptClear("~Hints/Crouch"));
    UITapInteract& icon = hud.UITapInteract();
    Object& target = Spawn("position: [0, 1, 3]");
    icon.Show(&target, [] {});
    Step(2);
    EXPECT_TRUE(keptClear("~TapIcon"));
}

// In a desktop window the view is what the player plays in: the buttons keep to its edges and take
// little of it, yet each stays as large as a fingertip on a phone, whose screen is 65 mm high.
TEST_F(Hud, TheButtonsLeaveMostOfTheViewFreeAndStayTheSizeOfAFingertip) {
    constexpr float kFingertipUnits = ScreenCanvas::kReferenceSize.y * 7 / 65;  // 7 mm
    constexpr float kBannerUnits = 120;
    SetKey(Key::W, true);  // So that the key hints show too.
    SetKey(Key::W, false);
    Display::SetSize({1280, 720});
    Step(2);

    const std::vector<Rect> boxes = UI::Get().KeptOut();
    const float above = kBannerUnits * ScreenCanvas::PixelsPerUnit();
    int covered = 0;
    int all = 0;
    for (float y = above + 2; y < 720; y += 4) {
        for (float x = 2; x < 1280; x += 4, ++all) {
            covered +=
                std::ranges::any_of(boxes, [&](const Rect& box) { return box.Contains({x, y}); });
        }
    }
    EXPECT_LT(static_cast<float>(covered) / all, 0.3f) << covered << " of " << all;

    for (const char* part : {"~Jump", "~Attack", "~PickUp", "~Throw", "~Pee", "~Poop", "~Settings",
                             "~Objectives", "~Stick/~Ring"}) {
        const Vec2 size = Get<Widget>(part).LocalRect().Size();
        EXPECT_GE(std::min(size.x, size.y), kFingertipUnits) << part;
    }
}

TEST_F(Hud, OneKeyPressNeverFiresTheButtonThatTakesItsPlace) {
    hud.PickupBtn().AddPointerDownAction(&hud, [&] {
        hud.PickupBtn().GetObject().SetActive(false);
        hud.GiveBtn().GetObject().SetActive(true);
    });
    Count(hud.GiveBtn());
    SetKey(Key::E, true);
    Step(5);
    SetKey(Key::E, false);
    EXPECT_EQ(presses, 0);
    TapKey(Key::E);
    EXPECT_EQ(presses, 1);
}

TEST_F(Hud, AButtonThatIsOffOrInvisibleIgnoresFingersAndKeys) {
    ButtonHandler& button = hud.ThrowBtn();
    Count(button);
    const auto tryBoth = [&] {
        Click(button);
        TapKey(Key::Q);
        return std::exchange(presses, 0);
    };
    button.SetInteractable(false);
    EXPECT_EQ(tryBoth(), 0);
    button.SetInteractable(true);
    EXPECT_EQ(tryBoth(), 2);
    button.SetVisible(false);
    button.SetInteractable(true);
    EXPECT_EQ(tryBoth(), 0);
}

TEST_F(Hud, TapIconFollowsItsTargetScalesWithDistanceAndFiresOnce) {
    UITapInteract& icon = hud.UITapInteract();
    EXPECT_FALSE(icon.IsActive());
    icon.Show();
    EXPECT_EQ(ClaimFaults("Target transform is null"), 1);

    for (const auto [metres, scale] : {std::pair{4.0f, 1.5f}, {10.0f, 1.0f}, {30.0f, 0.5f}}) {
        Object& thing = ThingAt({0, 0, metres});
        icon.Show(&thing, [this] { ++presses; });
        Run(0.32);
        EXPECT_NEAR(icon.GetObject().LocalScale().x, scale, 0.02f);
        EXPECT_LT(Length(CenterOf(icon) - Vec2(960, 640)), 0.1f);

        thing.SetPosition({1, 0, metres});
        Step();
        EXPECT_GT(CenterOf(icon).x, 980);
        Click(icon);
        EXPECT_FALSE(icon.IsActive());
        Click(icon);
        EXPECT_EQ(std::exchange(presses, 0), 1);
    }
    // Behind the camera it is not drawn at the mirrored place, over whatever stands there.
    Object& behind = ThingAt({0, 0, -6});
    icon.Show(&behind, [this] { ++presses; });
    Run(0.32);
    EXPECT_EQ(Group::On(icon.GetObject()).Alpha(), 0);
    behind.SetPosition({0, 0, 6});
    Step();
    EXPECT_EQ(Group::On(icon.GetObject()).Alpha(), 1);
}

TEST_F(Hud, ABubbleShownAgainWhileItShrinksStays) {
    auto& bubble = *Spawn("extends: UI/widgets/world_bubble").Find<WorldSpaceBubble>();
    Object& thing = ThingAt({5, 0, 5});
    bubble.Show(&thing, "Locked");
    Run(0.5);
    bubble.Hide();
    Step(2);
    bubble.Show(&thing, "Still locked");
    Run(0.5);
    EXPECT_TRUE(bubble.GetObject().IsActive());
    EXPECT_EQ(bubble.GetObject().LocalScale(), kOne);
    EXPECT_THAT(bubble.Forward(), IsNear(Normalized({5, 2, 5}), 1e-3f));

    bubble.Hide();
    Run(0.2);
    EXPECT_FALSE(bubble.GetObject().IsActive());
}

TEST_F(Hud, ShowsTheStepAndTheRewardFromAcceptingAQuestUntilItIsDone) {
    WriteAsset("data/errand.yaml", R"(
type: QuestSO
questId: errand
initialStep: ./accept
reward: ./prize
cooldownTime: 60
parts:
  accept: { description: Sound, conditionType2: StartQuest, targetId: Giver, nextStep: ./go }
  go: { description: Music, conditionType2: PlayerReach, targetId: Gate, nextStep: ./hit }
  hit: { description: Sound, conditionType: HitSomeone, requiredAmount: 3, isFinalStep: true }
  prize: { rewardId: prize, icon: ui/star }
)");
    WriteAsset("data/second.yaml",
               "{ type: QuestSO, questId: second, initialStep: errand/accept, reward: "
               "errand/prize, cooldownTime: 60 }");
    Spawn("components: { QuestManager: { questSequence: [errand, second] } }");
    Step();
    const auto rewardShows = [&] {
        return Get<Image>("~Reward").GetSprite() == Assets::Load<Sprite>("ui/star");
    };

    QuestManager::Ins().GoToQuestByIndex(0);
    EXPECT_TRUE(rewardShows()) << "the very first reward is no secret";
    QuestManager::Ins().GoToQuestByIndex(1);
    EXPECT_EQ(Get<Text>("~Mission").GetText(), "MISSION 2");
    EXPECT_FALSE(rewardShows());

    QuestEvents::OnStepByType2Completed(QuestConditionType2::StartQuest, "Giver");
    EXPECT_TRUE(rewardShows());
    Translations::SetLanguage("Tiếng Việt");
    EXPECT_EQ(Get<Text>("~Guide").GetText(), "Nhạc");

    QuestEvents::OnStepByType2Completed(QuestConditionType2::PlayerReach, "Gate");
    EXPECT_EQ(Get<Text>("~Guide").GetText(), "Âm thanh 0/3");
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::HitSomeone, "");
    EXPECT_EQ(Get<Text>("~Guide").GetText(), "Âm thanh 1/3");
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::HitSomeone, "");
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::HitSomeone, "");
    EXPECT_FALSE(rewardShows());
    EXPECT_TRUE(Get<Confetti>("~Badge/Confetti").IsPlaying());
    EXPECT_TRUE(IsSounding("NoticeCompleteMission"));
    ClaimFaults("has no socket");
}

}  // namespace

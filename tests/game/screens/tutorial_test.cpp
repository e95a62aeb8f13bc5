/*
 * Launches the game, feeds it swipes, keys and quest changes, and checks which tutorial hints are
 * up, when the HUD's buttons appear and when a quest runs. The fixture reaches a hint by its
 * object name under the tutorial screen. A test either starts from a fresh or prepared save
 * through Launch, or skips ahead with LaunchAtQuest and moves on with PrepareNextQuest.
 */
#include "engine/ui/widget.h"
#include "game/core/data_manager.h"
#include "game/core/ui_manager.h"
#include "game/quests/quest_manager.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_tutorial.h"
#include "support/game_test.h"

namespace {

class TutorialTest : public GameTest {
protected:
    static UITutorial& Tutorial() { return UIManager::Ins().GetUI<UITutorial>(); }
    static bool Shows(std::string_view hint) {
        return Tutorial().GetObject().FindObject(hint)->IsActive();
    }
    bool ShowsButtons() { return Get<UIGamePlay>().JumpBtn().GetObject().IsActive(); }
    // Drags sideways from the middle of the screen, then runs half a second so that the tutorial
    // can answer before anything is checked.
    void Swipe(float pixels) {
        const Vec2 middle = Display::Size() / 2.f;
        Drag(middle, middle + Vec2(pixels, 0));
        Run(0.5);
    }
};

TEST_F(TutorialTest, ANewPlayerLooksAndThenWalksBeforeTheFirstQuestStarts) {
    Launch();
    // W is held during a swipe of 25 pixels to show that neither a short look nor early walking
    // ends the first lesson.
    SetKey(Key::W, true);
    Swipe(25);
    SetKey(Key::W, false);
    EXPECT_TRUE(Shows("LookLesson"));
    EXPECT_FALSE(ShowsButtons());

    Swipe(200);
    EXPECT_FALSE(Shows("LookLesson"));
    EXPECT_TRUE(Shows("MoveLesson"));
    EXPECT_FALSE(QuestManager::Ins().CurrentQuest());

    SetKey(Key::W, true);
    Run(0.3);
    EXPECT_FALSE(UIManager::Ins().IsOpened<UITutorial>());
    EXPECT_TRUE(ShowsButtons());
    EXPECT_TRUE(QuestManager::Ins().CurrentQuest());

    Relaunch();
    EXPECT_FALSE(UIManager::Ins().IsLoaded<UITutorial>());
    EXPECT_TRUE(QuestManager::Ins().CurrentQuest());
}

TEST_F(TutorialTest, ASaveWithProgressButWithoutTheFlagStillStartsItsQuest) {
    // The save must be written before the launch that reads it.
    Storage::Saves().Set(DataManager::CURRENT_QUEST_INDEX, 2);
    Launch();
    ASSERT_TRUE(QuestManager::Ins().CurrentQuest());
    EXPECT_EQ(QuestManager::Ins().GetCurrentQuestIndex(), 2);
    EXPECT_TRUE(UITutorial::IsQuest1Done());
}

TEST_F(TutorialTest, TheClickHintLastsUntilTheFourthQuestStarts) {
    LaunchAtQuest(1);
    // The index goes from 1 to 2 here, and to 3, the fourth quest, at the next call.
    QuestManager::Ins().PrepareNextQuest();
    Tutorial().ShowClickHint(true);
    EXPECT_TRUE(Shows("ClickHand"));

    QuestManager::Ins().PrepareNextQuest();
    EXPECT_FALSE(Shows("ClickHand"));
    Tutorial().ShowClickHint(true);
    EXPECT_FALSE(UIManager::Ins().IsOpened<UITutorial>());
}

// The hands of the lessons stand where what they teach is: the stick and the pick-up button.
TEST_F(TutorialTest, ItsHandsStandOnTheStickAndThePickUpButton) {
    LaunchAtQuest(1);
    QuestManager::Ins().PrepareNextQuest();
    Tutorial().ShowClickHint(true);
    Step(2);
    const auto middle = [](const Object& object) {
        const Widget& widget = *object.Find<Widget>();
        return widget.LocalToScreen(widget.LocalRect().Center());
    };
    Object& hud = Get<UIGamePlay>().GetObject();
    Object& tutorial = Tutorial().GetObject();
    // A hundredth of the screen's height, 7.2 at a height of 720, so the tolerances scale with the
    // window.
    const float pixels = Display::Size().y / 100;
    EXPECT_LT(Length(middle(*tutorial.FindObject("ClickHand")) -
                     middle(Get<UIGamePlay>().PickupBtn().GetObject())),
              5 * pixels);
    for (const char* lesson : {"FakeStick", "StickHand"}) {
        EXPECT_LT(
            Length(middle(*tutorial.FindObject(lesson)) - middle(*hud.FindObject("Stick/Home"))),
            pixels)
            << lesson;
    }
}

}  // namespace

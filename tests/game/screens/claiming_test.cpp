/*
 * Completes quests and claims their rewards on the popup, the quest screen and the objectives
 * panel, checking that a claim in one place leaves nothing to claim again in another. ClaimingTest
 * writes the quests, saves the index to start from and launches the game; a test then completes
 * the current quest, presses buttons as a player would, and reads from Where() how far the
 * sequence has come. OverlappingClaimsTest uses the same helpers for seeded random runs. The last
 * tests play the game's own quests and look at what the hero holds.
 */
#include <random>

#include "engine/ui/scroll_view.h"
#include "game/core/data_manager.h"
#include "game/core/ui_manager.h"
#include "game/monetization/manager_ads.h"
#include "game/monetization/ui_rating.h"
#include "game/quests/quest_test.h"
#include "game/screens/center_scroll.h"
#include "game/screens/item_quest.h"
#include "game/screens/rewards.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_mission_reward_popup.h"
#include "game/screens/ui_objectives_panel.h"
#include "game/screens/ui_quest.h"
#include "support/hero.h"

namespace {

/// The three places where a reward can be claimed, over a run of one-step quests.
class ClaimingTest : public QuestTest {
protected:
    // Each of the four kinds comes up three times: 0, 4 and 8 are free, 1, 5 and 9 have an
    // epilogue, 2, 6 and 10 need an ad, 3, 7 and 11 have a cooldown. Tests use a kind as the index
    // of its first quest, so the enum's order matters.
    static constexpr int kQuests = 12;
    // Quests take turns at being each of these.
    enum Kind { kFree, kWithEpilogue, kAfterAd, kWithCooldown, kKinds };

    // The quest files, the sockets and the saved index must be written before Start(). A test that
    // needs other saved state, such as claimed quests, saves it before calling this.
    void StartAt(int index) {
        std::string sockets;
        for (int i = 0; i < kQuests; ++i) {
            const char* extra = i % kKinds == kWithEpilogue   ? "epilogueStep: ./epilogue"
                                : i % kKinds == kWithCooldown ? "cooldownTime: 3"
                                                              : "";
            WriteQuest(Id(i), {kHit}, fmt::format("reward: ./reward\n{}", extra));
            sockets += fmt::format("{{ reward: test/{}/reward, socketObject: . }}, ", Id(i));
        }
        WriteQuest("closing", {"targetId: Nothing"});
        SaveIndex(index);
        Display::SetSize(ScreenCanvas::kReferenceSize);
        Start(fmt::format(R"(
      GameManager:
      QuestSocketManager: {{ questRewardList: [{}] }}
  Screens:
    components: {{ ScreenCanvas: , UIManager: {{ CanvasParentTF: . }} }}
    children: {{ Panel: {{ extends: UI/objectives_panel }} }}
)",
                          sockets));
        // Sets the flag on the reward objects themselves rather than in the files, so it has to
        // come after Start().
        for (int i = kAfterAd; i < kQuests; i += kKinds) Quest(Id(i))->reward->requireAds = true;
        SpawnServices();
    }

    static std::string Id(int index) { return fmt::format("quest_{}", index + 1); }
    static int Index() { return Quests().GetCurrentQuestIndex(); }
    static bool IsClaimed(int index) { return Quests().IsQuestClaimed(Quest(Id(index))); }
    static void Complete() { Report(Type::HitSomeone); }

    static Object& Hud() { return UIManager::Ins().GetUI<UIGamePlay>().GetObject(); }
    static Object& Popup() { return UIManager::Ins().GetUI<UIMissionRewardPopup>().GetObject(); }
    static Object& Screen() { return UIManager::Ins().GetUI<UIQuest>().GetObject(); }
    static Object& Panel() { return UIObjectivesPanel::Ins().GetObject(); }
    static bool IsPanelShown() { return Panel().Find<Group>()->Alpha() > 0; }

    // The button must exist somewhere under `screen`, as the lookup is dereferenced unchecked. One
    // that is hidden, disabled or out of a finger's reach gives false.
    static bool CanPress(Object& screen, const std::string& name) {
        const Button& button = *screen.FindObject("~" + name)->Find<Button>();
        return button.GetObject().IsActive() && button.IsInteractable() && CanTouch(button);
    }
    /// False if a player could not.
    bool Press(Object& screen, const std::string& name) {
        if (!CanPress(screen, name)) return false;
        Click(*screen.FindObject("~" + name)->Find<Button>());
        return true;
    }
    /// Drags the objectives panel's row to the right, and lets it settle.
    void ScrollBack(float distance) {
        const Vec2 from = CenterOf(Get<CenterScroll>());
        Touch(from);
        for (int i = 1; i <= 10; ++i) MoveFinger(from + Vec2(distance * i / 10, 0));
        // The finger rests before it lifts, so that the release is not a flick.
        Run(0.5);
        Lift();
        Run(1);
    }
};

// The popup is still away 1.4 seconds after completion and up by 2. A skipped ad leaves quest_3 at
// done, with the same button on offer again; watching the ad through claims the reward and starts
// quest_4.
TEST_F(ClaimingTest, ThePopupComesAfterADelayAndAnAdRewardNeedsTheWholeAd) {
    StartAt(kAfterAd);
    Complete();
    Run(1.4);
    EXPECT_FALSE(Popup().IsActive());
    Run(0.6);
    EXPECT_FALSE(CanPress(Popup(), "FreeClaim"));

    ASSERT_TRUE(Press(Popup(), "AdClaim"));
    SkipAd();
    EXPECT_EQ(Where(), "quest_3/done");
    Run(2);
    ASSERT_TRUE(Press(Popup(), "AdClaim"));
    WatchAd();
    EXPECT_EQ(Where(), "quest_4/0");
    EXPECT_TRUE(IsClaimed(kAfterAd));
    EXPECT_FALSE(Popup().IsActive());
}

// The cooldown of 3 seconds has run out by 3.1, so the sequence is already at quest_5 while the
// popup still offers quest_4's reward. A claim that took the current quest instead of the popup's
// own would mark quest_5 claimed.
TEST_F(ClaimingTest, APopupThatOutlivesItsCooldownClaimsItsOwnQuestAndSkipsNoOther) {
    StartAt(kWithCooldown);
    Complete();
    Run(3.1);
    ASSERT_EQ(Where(), "quest_5/0");
    ASSERT_TRUE(Press(Hud(), "Quest"));
    Popup().SetSiblingIndex(Screen().SiblingIndex());

    ASSERT_TRUE(Press(Popup(), "FreeClaim"));
    Run(2);
    EXPECT_EQ(Where(), "quest_5/0");
    EXPECT_TRUE(IsClaimed(kWithCooldown));
    EXPECT_FALSE(IsClaimed(kWithCooldown + 1));
}

TEST_F(ClaimingTest, AQuestThatCompletesWhileTheScreenIsOpenShowsItsClockAndNoClaim) {
    StartAt(kWithCooldown);
    ASSERT_TRUE(Press(Hud(), "Quest"));
    Complete();
    Run(1);
    std::vector<ItemQuest*> cards;
    for (const auto& child : Screen().FindObject("~Cards")->Children()) {
        if (ItemQuest* card = child->Find<ItemQuest>()) cards.push_back(card);
    }
    ASSERT_EQ(cards.size(), kQuests + 1);
    EXPECT_TRUE(cards[kWithCooldown]->GetObject().FindObject("~Clock")->IsActive());
    for (const char* claim : {"FreeClaim", "AdClaim", "Skip"}) {
        EXPECT_FALSE(CanPress(Screen(), claim)) << claim;
    }
}

// Close cannot be pressed before the guided claim, nor just after it: Resume is the way out to the
// next quest.
TEST_F(ClaimingTest, TheFirstClaimOnTheQuestScreenIsGuidedAndWorksAroundThePopup) {
    StartAt(0);
    Complete();
    ASSERT_TRUE(Press(Hud(), "Quest"));
    Run(2);
    ASSERT_TRUE(Popup().IsActive());
    EXPECT_TRUE(Screen().FindObject("~Guide")->IsActive());
    EXPECT_FALSE(CanPress(Screen(), "Close"));

    ASSERT_TRUE(Press(Screen(), "FreeClaim"));
    Run(2);
    EXPECT_EQ(Where(), "quest_2/0");
    EXPECT_NEAR(Screen().FindObject("~Cards")->Children()[3]->Position().x, 0, 1);
    EXPECT_FALSE(CanPress(Screen(), "Close"));
    EXPECT_FALSE(Popup().IsActive());

    ASSERT_TRUE(Press(Screen(), "Resume"));
    EXPECT_FALSE(Screen().IsActive());
}

// Index 4 is the fifth quest and index 5 the sixth. Each pass closes the prompt, so that one left
// over from the first cannot count in the second.
TEST_F(ClaimingTest, TheRatingPromptFollowsTheFifthClaimOnTheQuestScreenButNotTheSixth) {
    StartAt(4);
    for (const bool prompts : {true, false}) {
        Complete();
        ASSERT_TRUE(Press(Hud(), "Quest"));
        Run(1);
        ASSERT_TRUE(Press(Screen(), "FreeClaim"));
        Run(2);
        ASSERT_TRUE(Press(Screen(), "Close"));
        Run(0.6);
        EXPECT_EQ(UIManager::Ins().IsOpened<UIRating>(), prompts);
        UIManager::Ins().CloseUI<UIRating>();
    }
}

TEST_F(ClaimingTest, AClaimOnTheQuestScreenSendsThePopupAwayAndStillPromptsTheRating) {
    StartAt(4);
    Complete();
    ASSERT_TRUE(Press(Hud(), "Quest"));
    ASSERT_TRUE(RunUntil([&] { return CanPress(Popup(), "FreeClaim"); }, 2));
    ASSERT_TRUE(Press(Screen(), "FreeClaim"));
    EXPECT_FALSE(Popup().IsActive());
    Run(2);
    EXPECT_EQ(Where(), "quest_6/0");
    ASSERT_TRUE(Press(Screen(), "Close"));
    Run(0.6);
    EXPECT_TRUE(UIManager::Ins().IsOpened<UIRating>());
}

TEST_F(ClaimingTest, ARewardClaimedOnTheQuestScreenDuringTheAdIsNotOfferedAgain) {
    StartAt(kAfterAd);
    Complete();
    ASSERT_TRUE(Press(Hud(), "Quest"));
    Run(1);
    ASSERT_TRUE(Press(Screen(), "AdClaim"));
    // Brings the time since completion to two seconds, by when the popup would have come, with the
    // ad not yet watched.
    Run(1);
    WatchAd();
    Run(2);
    EXPECT_TRUE(IsClaimed(kAfterAd));
    EXPECT_EQ(Where(), "quest_4/0");
    EXPECT_FALSE(Popup().IsActive());
}

TEST_F(ClaimingTest, AClaimedQuestIsNotOfferedAgainDuringItsEpilogue) {
    StartAt(kWithEpilogue);
    Complete();
    Run(2);
    ASSERT_TRUE(Press(Popup(), "FreeClaim"));
    ASSERT_EQ(Where(), "quest_2/epilogue");

    ASSERT_TRUE(Press(Hud(), "Quest"));
    Run(1);
    EXPECT_FALSE(CanPress(Screen(), "FreeClaim"));
    EXPECT_TRUE(Press(Screen(), "Close"));
}

// An already claimed quest offers no reward when it completes again. The sequence waits at done
// for as long as the quest screen is open, and goes on to the epilogue once it closes.
TEST_F(ClaimingTest, AQuestClaimedInAnEarlierRunMovesOnWhenPlayedAgainOnceTheQuestScreenCloses) {
    // Saved so by a run that ended during the epilogue.
    DataManager::Ins().SaveClaimedQuests({Id(kWithEpilogue)});
    StartAt(kWithEpilogue);
    ASSERT_TRUE(Press(Hud(), "Quest"));
    Run(1);
    Complete();
    Run(3);
    EXPECT_FALSE(Popup().IsActive());
    EXPECT_FALSE(CanPress(Screen(), "FreeClaim"));
    EXPECT_EQ(Where(), "quest_2/done");

    ASSERT_TRUE(Press(Screen(), "Close"));
    Step(2);
    EXPECT_EQ(Where(), "quest_2/epilogue");
}

TEST_F(ClaimingTest, ASkippedRewardIsSoldOnTheObjectivesPanelEvenIfTheRowMovesDuringTheAd) {
    StartAt(kAfterAd);
    Complete();
    Run(2);
    ASSERT_TRUE(Press(Popup(), "Skip"));
    EXPECT_FALSE(IsClaimed(kAfterAd));

    ASSERT_TRUE(Press(Hud(), "Objectives"));
    Step(2);
    EXPECT_TRUE(CanPress(Panel(), "Resume"));
    ScrollBack(260);
    EXPECT_NEAR(Panel().FindObject("~Slots")->Children()[kAfterAd]->Position().x, 0, 1);
    EXPECT_NEAR(Panel().FindObject("~Nodes")->Children()[kAfterAd]->Position().x, 0, 1);

    ASSERT_TRUE(Press(Panel(), "AdClaim"));
    // Stands for whatever may redraw the panel before the ad ends. The reward must still go to
    // quest_3, for which the button was pressed.
    UIObjectivesPanel::Ins().Refresh();
    WatchAd();
    EXPECT_TRUE(IsClaimed(kAfterAd));
    EXPECT_EQ(Where(), "quest_4/0");
    EXPECT_FALSE(IsPanelShown());
}

class OverlappingClaimsTest : public ClaimingTest, public testing::WithParamInterface<int> {
protected:
    // One random move. Up to three buttons are drawn, until one can be pressed; the HUD's Quest is
    // listed twice, so it has 2 chances in 14. An ad that is showing is ended before time moves
    // on, skipped one time in three and otherwise watched.
    void DoSomething() {
        const std::pair<Object&, const char*> buttons[] = {
            {Hud(), "Quest"},        {Hud(), "Quest"},    {Hud(), "Objectives"},
            {Popup(), "FreeClaim"},  {Popup(), "Skip"},   {Popup(), "AdClaim"},
            {Screen(), "FreeClaim"}, {Screen(), "Skip"},  {Screen(), "AdClaim"},
            {Screen(), "Close"},     {Screen(), "Start"}, {Panel(), "Resume"},
            {Panel(), "AdClaim"},    {Panel(), "Skip"}};
        if (Chance(6)) Complete();
        if (Chance(12)) Quests().CompleteEpilogue();
        if (IsPanelShown() && Chance(2)) ScrollBack(320);
        for (int tries = 0; tries < 3; ++tries) {
            const auto& [screen, name] = buttons[dice() % std::size(buttons)];
            if (Press(screen, name)) break;
        }
        if (ManagerAds::ins()->IsAdsShowing()) Chance(3) ? SkipAd() : WatchAd();
        Step(static_cast<int>(dice() % 30));
    }

    /// Presses only what is on offer, until the HUD is free and a quest can be played.
    bool FindsTheWayOn() {
        // Twelve rounds of half a second each. The results of Press() are ignored, since what is
        // on offer differs from round to round; success is an uncovered HUD and a current quest
        // not yet completed.
        for (int tries = 0; tries < 12; ++tries) {
            Run(0.5);
            Quests().CompleteEpilogue();
            if (UIManager::Ins().IsOpened<UIRating>()) TapKey(Key::Escape);
            const bool covered = Popup().IsActive() || Screen().IsActive() || IsPanelShown();
            if (!covered && !Quests().CurrentQuest()->IsCompleted()) return true;
            for (Object* screen : {&Panel(), &Popup()}) Press(*screen, "Skip");
            Press(Panel(), "Resume");
            Press(Popup(), "FreeClaim");
            for (const char* name : {"Close", "Start", "FreeClaim"}) Press(Screen(), name);
        }
        return false;
    }

    // Each call takes a number from `dice`, so adding, removing or moving one changes all the
    // later choices in a seed's run.
    bool Chance(unsigned oneIn) { return dice() % oneIn == 0; }

    std::mt19937 dice{static_cast<unsigned>(GetParam())};
};

TEST_P(OverlappingClaimsTest, NeverSkipAQuestOrTrapThePlayer) {
    StartAt(0);
    int played = 0;
    // The run begins at index 0, so the index of a quest that starts must equal the number
    // completed so far. After quest_1 completes, index 1 has to start; index 2 would mean that
    // quest_2 was skipped.
    QuestEvents::OnQuestCompleted.Subscribe(listening, [&](QuestInstance&) { ++played; });
    QuestEvents::OnQuestStarted.Subscribe(listening,
                                          [&](QuestInstance&) { EXPECT_EQ(Index(), played); });
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 15; ++i) DoSomething();
        ASSERT_TRUE(FindsTheWayOn()) << Where();
    }
    // Four completions in sequence from index 0 take in every kind once.
    EXPECT_GE(played, kKinds);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OverlappingClaimsTest, testing::Range(1, 5));

using RewardInTheParkTest = GameTest;

TEST_F(RewardInTheParkTest, ThePopupPutsTheItemIntoQuilosHand) {
    LaunchAtQuest(0);
    while (!QuestManager::Ins().CurrentQuest()->IsCompleted()) QuestEvents::OnStepComplete();
    Run(2);
    Click(Get<Button>("~Screens/mission_reward_popup/~FreeClaim"));
    ASSERT_TRUE(Hero(*this).HeldItem());
    EXPECT_EQ(Hero(*this).HeldItem()->GetObject().Name(), "stick");
}

TEST_F(RewardInTheParkTest, AnAdClaimOnTheQuestScreenPutsTheItemIntoQuilosHandOnce) {
    LaunchAtQuest(4);
    while (!QuestManager::Ins().CurrentQuest()->IsCompleted()) QuestEvents::OnStepComplete();
    UIManager::Ins().OpenUI<UIQuest>();
    Run(1);
    Click(Get<Button>("~Screens/quest/~AdClaim"));
    Run(1);
    WatchAd();
    ASSERT_TRUE(Hero(*this).HeldItem());
    EXPECT_EQ(Hero(*this).HeldItem()->GetObject().Name(), "glasses");
    // Long enough for the popup to have come, were the reward offered a second time.
    Run(2);
    EXPECT_FALSE(UIManager::Ins().IsOpened<UIMissionRewardPopup>());
    EXPECT_EQ(QuestManager::Ins().GetCurrentQuestIndex(), 5);
}

TEST_F(RewardInTheParkTest, EveryRewardCanBeHandedOver) {
    LaunchAtQuest(0);
    for (const QuestSO* quest : QuestManager::Ins().QuestSequence()) {
        if (!quest->reward) continue;
        const ItemBase* before = Hero(*this).HeldItem();
        HandOverIfPickable(quest->reward);
        const ItemBase* held = Hero(*this).HeldItem();
        // The hero may still hold the previous reward, so a full hand is not enough: the item must
        // differ from the one held before.
        EXPECT_TRUE(held && held != before) << quest->questId;
    }
}

}  // namespace

/*
 * Tests the screens around the ads: the timed offer of an item for a rewarded ad, the rating
 * prompt and the panel used for filming. The scheduler counts down and opens the offer; turning it
 * down plays an interstitial, and claiming it gives the item once the ad has been seen out. The
 * tests work the screens by clicks through Press and measure delays with WaitForOffer. Some use a
 * small stage with the services, the audio and the scheduler, while others launch the game at a
 * chosen quest.
 */
#include "ads_test.h"
#include "engine/render/camera.h"
#include "engine/ui/group.h"
#include "engine/ui/integer_field.h"
#include "game/core/quest_events.h"
#include "game/core/ui_manager.h"
#include "game/monetization/ad_display_scheduler.h"
#include "game/monetization/ui_rating.h"
#include "game/monetization/ui_show_ads.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_socket_manager.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_mission_reward_popup.h"
#include "game/screens/ui_quest.h"
#include "game/screens/ui_setting.h"
#include "support/hero.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

UIManager& Screens() {
    return UIManager::Ins();
}

class AdPopups : public AdsTest {
protected:
    void SetStage() {
        SpawnServices();
        Spawn(R"(
components:
  AudioManager: { audioDatabase: audio/database, audioMixer: audio/mixer }
  AdDisplayScheduler:
)");
    }
    void StartCountdown(int period) {
        Ads().timeShowAds = period;
        AdDisplayScheduler::ins()->ScheduleAdDisplay();
    }
    static bool IsOfferUp() { return Screens().IsOpened<UIShowAds>(); }
    /// In real seconds; negative if none comes.
    double WaitForOffer() {
        const double start = Time::Now(Clock::Real);
        // The limit of 40 s has to stay above the longest delay that a test expects, which is 30
        // s.
        return RunUntil(IsOfferUp, 40) ? Time::Now(Clock::Real) - start : -1;
    }
    void Press(std::string_view path) {
        // A failed ASSERT leaves just this function: the click is dropped and the test runs on,
        // already marked as failed.
        ASSERT_TRUE(CanTouch(Get<Component>(path))) << path;
        Click(Get<Component>(path));
    }
};

TEST_F(AdPopups, TheOfferCountsOnlyPlayingTimeAndTurningItDownPlaysAnInterstitial) {
    SetStage();
    EXPECT_LT(WaitForOffer(), 0) << "before the tutorial";
    StartCountdown(10);
    Run(4);
    Time::SetScale(0);
    Run(20);
    Time::SetScale(1);
    Screens().OpenUI<UISetting>();
    Run(20);
    Screens().CloseUI<UISetting>();
    // Of the 10 s, 4 have been played. The 20 s at scale 0 and the 20 s under the settings screen
    // do not count, so 6 remain.
    EXPECT_NEAR(WaitForOffer(), 6, 0.2);
    EXPECT_TRUE(IsOnScreen("rectangle"));

    Run(3);
    // A negative period is not used as it stands: the next offer comes after 30 s.
    Ads().timeShowAds = -5;
    Press("~show_ads/Content/Close");
    WatchAd();
    EXPECT_THAT(LinesOf(kEventsFile), Contains(HasSubstr("SHOW_INTER")));
    EXPECT_TRUE(IsOnScreen("banner") && !IsOnScreen("rectangle"));
    EXPECT_NEAR(WaitForOffer(), 30, 0.2);
}

// The card may still come up over an offer that is already open: its quest, not the offer, decides.
TEST_F(AdPopups, AnOfferDueWhileAMissionCardIsUpIsSkippedAndComesAFullDelayLater) {
    SetStage();
    StartCountdown(10);
    Run(5);
    Screens().OpenUI<UIMissionRewardPopup>();
    Run(6);
    EXPECT_FALSE(IsOfferUp());
    Screens().CloseUI<UIMissionRewardPopup>();
    // The offer due at 10 s is dropped and the next is due at 20 s. The count stands at 11 s, so 9
    // remain: unlike the settings screen, the card does not stop it.
    EXPECT_NEAR(WaitForOffer(), 9, 0.2);
}

TEST_F(AdPopups, WithNothingToOfferTheOfferIsSkipped) {
    std::string offer = Files::ReadAsset("templates/UI/show_ads.yaml");
    // Cuts the list out of the text, up to the first children key, which must come after it. If
    // the template no longer holds the list, find gives npos and erase throws, so the test cannot
    // pass on an unaltered template.
    const size_t list = offer.find("    rewards:");
    offer.erase(list, offer.find("children:") - list);
    WriteAsset("templates/UI/show_ads.yaml", offer);
    SetStage();
    StartCountdown(2);
    EXPECT_LT(WaitForOffer(), 0);
}

TEST_F(AdPopups, TheOfferedItemReplacesTheHeldOneOnlyAfterTheWholeAd) {
    // The offer is the quest's own reward: the grenade that it is about.
    constexpr int kGrenadeQuest = 23;
    LaunchAtQuest(kGrenadeQuest);
    Hero hero(*this);
    const Ref<ItemBase> rock = hero.Hold("items/rock");
    Run(0.5);
    EXPECT_TRUE(IsOnScreen("banner"));
    StartCountdown(1);
    ASSERT_GT(WaitForOffer(), 0);
    // Keeps the next offer away for the rest of the test; with the period of 1 s it would soon be
    // due again.
    Ads().timeShowAds = 90;
    Run(0.5);
    EXPECT_FALSE(IsOnScreen("banner"));
    const QuestRewardSO* offered = Screens().GetUI<UIShowAds>().CurrentReward();
    EXPECT_EQ(offered, QuestManager::Ins().QuestSequence()[kGrenadeQuest]->reward.Get());

    Press("~show_ads/Content/Claim");
    SkipAd();
    EXPECT_TRUE(IsOfferUp());
    EXPECT_EQ(hero.HeldItem(), rock.Get());
    Press("~show_ads/Content/Claim");
    WatchAd();
    // An empty hand would also differ from the rock, so it is ruled out first.
    ASSERT_TRUE(hero.HeldItem());
    EXPECT_NE(hero.HeldItem(), rock.Get());
    EXPECT_TRUE(!IsOfferUp() && IsOnScreen("banner") && !IsOnScreen("rectangle"));
    // Quest indices start at 0 and the numbers in the events at 1, so index 23 is logged as 24. A
    // single line shows that claiming the offer did not start the quest again.
    EXPECT_THAT(LinesOf(kEventsFile), Contains(HasSubstr("START_QUEST_24")).Times(1));
}

TEST_F(AdPopups, TheRectangleCoversNoneOfTheOfferOnAnyScreen) {
    const std::pair<Vec2, float> screens[] = {
        {{1280, 720}, 96}, {{640, 360}, 160}, {{1024, 768}, 160}, {{2340, 1080}, 440}};
    for (const auto& [size, dpi] : screens) {
        // Each screen gets a fresh start, with its size and density set before the services and
        // the offer are laid out.
        Restart();
        Display::SetSize(size);
        Display::SetDpi(dpi);
        SetStage();
        Screens().OpenUI<UIShowAds>();
        Run(1);
        const Widget& ad = Get<Widget>("rectangle/Frame");
        const Widget& offer = Get<Widget>("~show_ads/Content");
        // Each rectangle is local to its own widget, so both edges are taken to screen
        // coordinates. The ad lies to the left: its right edge must come before the left edge of
        // the offer.
        EXPECT_LT(ad.LocalToScreen(ad.LocalRect().max).x,
                  offer.LocalToScreen(offer.LocalRect().min).x);
        EXPECT_NEAR(CenterOf(ad).y, size.y / 2, 4);
    }
    EXPECT_TRUE(Logged("Banner Position: x=32, y=71"));
}

TEST_F(AdPopups, OnlyFiveStarsLeadToTheStoreAndStopThePrompt) {
    const FixedDevice& device = FixedDevice::Install();
    SetStage();
    // Used for each opening, so it also shows that the stars chosen on the last visit have been
    // cleared.
    const auto open = [&] {
        Screens().OpenUI<UIRating>();
        Run(1);
        EXPECT_FALSE(IsOnScreen("~rating/~Ok") || IsOnScreen("~rating/~Rate") ||
                     IsOnScreen("~Stars/1/Lit"));
    };
    open();
    Press("~Stars/5");
    // The choice can be lowered: four after five puts out the fifth star and takes the way to the
    // store away.
    Press("~Stars/4");
    EXPECT_TRUE(IsOnScreen("~Stars/4/Lit") && !IsOnScreen("~Stars/5/Lit"));
    EXPECT_FALSE(IsOnScreen("~rating/~Rate"));
    Press("~rating/~Ok");
    open();
    TapKey(Key::Escape);
    EXPECT_FALSE(Screens().IsOpened<UIRating>() || UIRating::HasRated());

    open();
    Press("~Stars/5");
    Press("~rating/~Rate");
    // One link in all, so leaving by Ok or Escape has opened none.
    EXPECT_THAT(device.opened, testing::ElementsAre("market://details?id=org.quilo.game"));
    EXPECT_TRUE(UIRating::HasRated() && !Screens().IsOpened<UIRating>());
}

TEST_F(AdPopups, TheRatingPromptFollowsEachFifthClaimOnTheQuestScreenUntilThePlayerHasRated) {
    LaunchAtQuest(4);
    const auto promptsAfterClaiming = [&](int index) {
        QuestManager& quests = QuestManager::Ins();
        quests.GoToQuestByIndex(index);
        while (!quests.CurrentQuest()->IsCompleted()) QuestEvents::OnStepComplete();
        Screens().OpenUI<UIQuest>();
        quests.ClaimReward();
        EXPECT_TRUE(RunUntil([&] { return quests.GetCurrentQuestIndex() > index; }, 5));
        Screens().CloseAll();
        // All screens have just been closed, so a prompt found now has come up within these 0.7 s.
        Run(0.7);
        return Screens().IsOpened<UIRating>();
    };
    // Index 4 is the fifth quest and prompts; index 8 is the ninth and does not.
    EXPECT_TRUE(promptsAfterClaiming(4));
    EXPECT_FALSE(promptsAfterClaiming(8));
    // Index 9 is the tenth quest, which would prompt, so only this stored value can hold it back.
    Storage::Preferences().Set("RateGame", 1);
    EXPECT_FALSE(promptsAfterClaiming(9));
}

TEST_F(AdPopups, EverythingOnOfferIsAnItemThatCanBeHeld) {
    // Takes the paths from the screen's own template, so a reward added there is checked without a
    // change here.
    const Data& offer =
        *Data::Load("templates/UI/show_ads.yaml").Find("components")->Find("UIShowAds");
    for (const Data& path : offer.Find("rewards")->AsList()) {
        const Asset<Template> item = Assets::Load<QuestRewardSO>(path.AsText())->itemPrefab;
        EXPECT_TRUE(item && item->InstantiateInactive().Find<ItemBase>()) << path.AsText();
    }
}

TEST_F(AdPopups, TheCapturePanelIsThereOnlyForFilmingAndDoesWhatItsButtonsSay) {
    Launch();
    EXPECT_FALSE(IsOnScreen("Capture"));
    options.capture = true;
    Restart();
    LaunchAtQuest(0);
    const QuestManager& quests = QuestManager::Ins();
    Press("Capture/Toggle");

    Press("Capture/List/Hud");
    Press("Capture/List/Background");
    EXPECT_EQ(Screens().GetUI<UIGamePlay>().Find<Group>()->Alpha(), 0);
    EXPECT_EQ(Camera::Main()->background, Background::SolidColor);

    IntegerField& level = Get<IntegerField>("Capture/List/Level/Number");
    // Levels count from 1 and quest indices from 0. The number is held between 1 and 16: 0 becomes
    // 1 and 20 becomes 16. Clicking the field must also make typing replace the old text, or 0
    // typed after 5 could not give 1.
    const std::pair<std::vector<Key>, int> typings[] = {{{Key::Digit5}, 5},
                                                        {{Key::Digit0}, 1},
                                                        {{Key::Digit2, Key::Digit0}, 16},
                                                        {{Key::Digit3}, 3}};
    for (const auto& [keys, expected] : typings) {
        Click(level);
        for (const Key key : keys) TapKey(key);
        Press("Capture/List/Level");
        EXPECT_EQ(level.GetText(), std::to_string(expected));
        EXPECT_EQ(quests.GetCurrentQuestIndex(), expected - 1);
    }
    Press("Capture/List/Unlock");
    EXPECT_EQ(quests.GetCurrentQuestIndex(), 15);
    EXPECT_TRUE(QuestSocketManager::Ins().SocketOf(*quests.QuestSequence()[9]->reward)->IsActive());

    IntegerField& index = Get<IntegerField>("Capture/List/Index/Number");
    // Unlike a level, an index out of range is refused rather than clamped: the text stays and the
    // quest does not change. An accepted index, such as 20 with blanks around it, empties the
    // field.
    for (const char* refused : {"", "-1", "31", "x"}) {
        index.SetText(refused);
        Press("Capture/List/Index");
        EXPECT_EQ(index.GetText(), refused);
    }
    EXPECT_EQ(quests.GetCurrentQuestIndex(), 15);
    index.SetText("\t20 ");
    Press("Capture/List/Index");
    EXPECT_EQ(quests.GetCurrentQuestIndex(), 20);
    EXPECT_EQ(index.GetText(), "");

    Press("Capture/List/Swat");
    EXPECT_TRUE(LawEnforcementManager::Ins().IsSWATActive());
    Press("Capture/List/Return");
    EXPECT_TRUE(RunUntil([] { return !LawEnforcementManager::Ins().IsSWATActive(); }, 20));

    // The panel has changed the camera's background and must put the sky back when it goes.
    Get("Capture").Destroy();
    Step();
    EXPECT_EQ(Camera::Main()->background, Background::Sky);
}

}  // namespace

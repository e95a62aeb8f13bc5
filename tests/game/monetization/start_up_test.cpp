/*
 * Drives the start-up of the consent and advertising services, from a first launch to a later
 * return to the app, and checks what is shown, logged and requested. A test either loads the first
 * scene and runs the clock or calls SpawnServices directly, then looks at the screen and at the
 * requests noted in asked. Failures are arranged through outcomes, which has to be filled before
 * the services spawn. Error lines that a test provokes are counted through ClaimFaults.
 */
#include "ads_test.h"
#include "game/game.h"
#include "game/screens/ui_tutorial.h"
#include "services/offline/consent_form.h"

namespace {

class ServiceStartUp : public AdsTest {
protected:
    // Forgets the stored answer, so it has to run before the scene or the services are created for
    // the form to come up.
    void Reinstall() {
        StopBeingQuiet();
        Storage::Preferences().Remove({IConsent::kPreferenceKey});
    }
    static ConsentForm* Form() { return Scene::FindFirst<ConsentForm>(); }
    static void MinimiseAndRestore() {
        Runtime::Get().SetForeground(false);
        Runtime::Get().SetForeground(true);
    }
    // Stops at whichever comes first, so a caller must still check IsAdUp to learn which it was.
    // False means that neither came within 15 seconds.
    bool RunUntilAdOrPark() {
        return RunUntil([] { return IsAdUp() || Scene::Name() == kGameScene; }, 15);
    }
};

TEST_F(ServiceStartUp, TheFirstLaunchWaitsForConsentAndOnlyALaterOneOpensWithAnAd) {
    Reinstall();
    Scene::Load(kFirstScene);
    // Ten seconds without an answer must not move the game on: the form stays up and the scene
    // stays the first one.
    Run(10);
    ASSERT_TRUE(Form());
    EXPECT_EQ(Scene::Name(), kFirstScene);
    EXPECT_FALSE(Logged("consent is true"));
    Click(*Form()->acceptButton);
    ASSERT_TRUE(RunUntilAdOrPark());
    EXPECT_FALSE(IsAdUp());
    EXPECT_TRUE(Logged("Mediation: consent is true") && Logged("In-scene ads: consent is true"));
    Step(3);
    EXPECT_FALSE(IsOnScreen("banner"));
    // Shortens the period so that the rectangle falls due within the 2.5 seconds allowed below.
    Ads().timeShowAds = 2;
    Get<UITutorial>().CompleteQuest1();
    EXPECT_TRUE(IsOnScreen("banner"));
    EXPECT_TRUE(RunUntil([] { return IsOnScreen("rectangle"); }, 2.5)) << "the first offer";

    // The stored answer is not removed this time, so the consent given above carries over and no
    // form is expected.
    Restart();
    frameSeconds = Time::kLongestFrame;  // As slow as frames get.
    Scene::Load(kFirstScene);
    Run(2);
    MinimiseAndRestore();
    EXPECT_FALSE(Form() || IsAdUp());
    ASSERT_TRUE(RunUntilAdOrPark());
    ASSERT_TRUE(IsAdUp());
    WatchAd();
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == kGameScene; }, 15));
}

TEST_F(ServiceStartUp, NeitherARefusalNorAFailureCountsAsConsentAndAdsLoadAllTheSame) {
    // The empty entry is the round in which nothing fails: the form appears and is refused. In the
    // other two the request fails and there is no form to click.
    const std::optional<Request> failures[] = {
        {}, Request::UpdateConsent, Request::ShowConsentForm};
    Reinstall();
    for (const std::optional<Request> failing : failures) {
        // Assigning the whole map drops the failure of the round before.
        if (failing) outcomes = {{*failing, Outcome::Fails}};
        Restart();
        SpawnServices();
        ASSERT_EQ(Form() != nullptr, !failing);
        if (Form()) Click(*Form()->refuseButton);
        Step(3);
        EXPECT_TRUE(Ads().IsRewardedAdReady() && Ads().IsInterstitialReady());
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_TRUE(Logged("Mediation: consent is false"));
    EXPECT_FALSE(Logged("consent is true"));
    // Two faults for three rounds: the failed requests are errors, a refusal is not.
    EXPECT_EQ(ClaimFaults("The consent"), 2);
}

TEST_F(ServiceStartUp, UnreadablePreferencesAndAMissingNativeLibraryAreSurvived) {
    struct Broken final : INativePreferences {
        std::string GetString(std::string_view, const std::string&) override {
            throw std::runtime_error("no such class");
        }
        int GetInt(std::string_view, int fallback) override { return fallback; }
    };
    // Both are swapped before the services spawn, so that start-up itself meets the broken reader
    // and the absent library.
    Services::Get().nativePreferences = std::make_unique<Broken>();
    Services::Get().nativeAds.reset();
    SpawnServices();
    EXPECT_TRUE(Form());
    EXPECT_GT(ClaimFaults("PlayerPrefsNative GetString is error: no such class"), 0);
}

TEST_F(ServiceStartUp, ComingBackShowsAnAdInPlaceOfTheBannerButNotOverAnotherAd) {
    StopBeingQuiet();
    SpawnServices();
    Ads().ShowAppOpenAd();
    Ads().ShowBanner();
    // Losing and regaining focus without going to the background does not count as coming back.
    Runtime::Get().SetFocused(false);
    Runtime::Get().SetFocused(true);
    EXPECT_FALSE(IsAdUp());

    MinimiseAndRestore();
    EXPECT_FALSE(IsOnScreen("banner"));
    WatchAd();
    EXPECT_TRUE(IsOnScreen("banner"));

    Ads().ShowInterstitial();
    Step();
    // Emptied once the interstitial has been asked for, so that a request made by the return would
    // stand alone.
    asked.clear();
    MinimiseAndRestore();
    EXPECT_THAT(asked, testing::IsEmpty());
}

TEST_F(ServiceStartUp, ASecondCopyOfTheServicesRemovesItselfWithoutStartingAnything) {
    SpawnServices();
    const Ref<ManagerAds> first = Ads();
    asked.clear();
    SpawnServices();
    EXPECT_EQ(ManagerAds::ins(), first.Get());
    // Inactive objects are counted too, so a second copy that was merely switched off would fail
    // here.
    EXPECT_EQ(Scene::FindAll<ManagerAds>(Inactive::Include).size(), 1);
    EXPECT_THAT(asked, testing::IsEmpty());
}

TEST_F(ServiceStartUp, TheRemoteFileSetsThePacingAndAnythingWrongWithItKeepsTheDefaults) {
    struct Case {
        const char* file;
        int period;
        int interstitialsBeforeNative;
        Outcome activation = Outcome::Succeeds;
    };
    // A complete object replaces both values, and an entry that is missing or unusable becomes 30
    // or 0: -5 gives 30 and "many" gives 0. No file, a cut-off one, an array or a failed
    // activation leaves 90 and 3 as they were.
    const Case cases[] = {{nullptr, 90, 3},
                          {R"({"Time_Show_Ads": 45, "indexShowNative": 7})", 45, 7},
                          {"{}", 30, 0},
                          {R"({"Time_Show_Ads": -5, "indexShowNative": "many"})", 30, 0},
                          {R"({"Time_Show_Ads": 45)", 90, 3},
                          {"[45]", 90, 3},
                          {R"({"Time_Show_Ads": 45})", 90, 3, Outcome::Fails}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file ? each.file : "no file");
        if (each.file) WriteRemoteFile(each.file);
        outcomes[Request::ActivateRemote] = each.activation;
        StopBeingQuiet();
        SpawnServices();
        Run(4.5);
        EXPECT_EQ(Ads().timeShowAds, each.period);
        EXPECT_EQ(Ads().indexShowNative, each.interstitialsBeforeNative);
    }
}

TEST_F(ServiceStartUp, OnlyALineThatStartsAsNormalPlayWritesItIsExcused) {
    // Logs the line as an error and returns how many faults could be claimed for it, so 0 means
    // that it was excused on arrival.
    const auto complain = [this](std::string_view line) {
        Log::Error("{}", line);
        return ClaimFaults(line);
    };
    EXPECT_EQ(complain("CMPString: 1~2878"), 0);
    EXPECT_EQ(complain("app open ad failed to load an ad with error : no fill"), 0);
    EXPECT_EQ(complain("Banner view failed to load an ad with error : no fill"), 0);
    // The same text as in the first check, but no longer at the start of the line, so it counts as
    // a fault.
    EXPECT_EQ(complain("Saving: CMPString: 1~2878"), 1);
    EXPECT_EQ(complain("Interstitial failed to load an ad with error : no fill"), 1);
    // The loading screen asks in vain only while the app-open ad never answers.
    EXPECT_EQ(complain("App open ad is not ready yet."), 0);
    StopBeingQuiet();
    EXPECT_EQ(complain("App open ad is not ready yet."), 1);
}

}  // namespace

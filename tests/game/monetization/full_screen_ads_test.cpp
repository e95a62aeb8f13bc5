/*
 * Tests the ads that take over the screen, with the banner and the rectangle around them. A test
 * sets the outcomes, spawns the services, asks for ads with callbacks that count rewards and
 * finishes, then plays the ads out and checks the counts, the time scale and the cover. Native
 * results are also fed in directly through SendNative. The last suite runs one whole session for
 * each request with each way of going wrong.
 */
#include "ads_test.h"
#include "game/monetization/native_interstitial.h"
#include "services/offline/consent_form.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class FullScreenAds : public AdsTest {
protected:
    void Start() {
        // The device is replaced before the services spawn, so they meet its language from the
        // start.
        device = &FixedDevice::Install();
        SpawnServices();
    }
    void AskForReward() {
        Ads().ShowRewarded(life, [this](bool earned) { rewards += earned; });
    }
    void AskForInterstitial() {
        Ads().ShowInterstitial({life, [this] { ++finishes; }});
    }
    void SendNative(std::string_view method) {
        Get<NativeInterstitial>().OnNativeMessage(method, {});
    }

    Scope life;
    FixedDevice* device = nullptr;
    int rewards = 0;
    int finishes = 0;
};

TEST_F(FullScreenAds, ARewardedAdStopsBothClocksAndPaysOnceAndOnlyIfSeenOut) {
    Start();
    AskForReward();
    Run(4);
    SkipAd();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Ads().IsAdsShowing());

    Step();
    AskForReward();
    const double before = Time::Now(Clock::Real);
    Run(20);
    EXPECT_TRUE(Ads().IsAdsShowing());
    WatchAd();
    EXPECT_EQ(rewards, 1);
    // The ad stays up for the twenty seconds of Run and until WatchAd ends it, yet the real clock
    // may advance by just one frame of 0.05 s.
    EXPECT_NEAR(Time::Now(Clock::Real), before + frameSeconds, 1e-6);
    EXPECT_THAT(LinesOf(kEventsFile), Contains(HasSubstr("SHOW_REWARDED")).Times(2));
    EXPECT_FALSE(Logged("dummy"));
}

TEST_F(FullScreenAds, TheWaterfallStepsDownWithGrowingWaitsAndStartsAtTheTopAfterAShow) {
    outcomes[Request::LoadRewarded] = Outcome::Fails;
    Start();
    Run(50);
    outcomes.clear();
    Run(62);

    const std::vector<Asked> loads = AskedFor(Request::LoadRewarded);
    // Each number is the wait since the load before, so the loads fall at 0, 2, 6, 14, 46 and 110
    // s. Run(50) takes in the first five, which fail; the sixth comes within the next 62 s and
    // succeeds. The waits are powers of two with the exponents 1, 2, 3, 5 and 6: a failed normal
    // unit raises the exponent by two, so 16 is left out.
    const std::vector<std::pair<std::string, double>> expected = {
        {"high", 0}, {"medium", 2}, {"normal", 4}, {"high", 8}, {"medium", 32}, {"normal", 64}};
    ASSERT_EQ(loads.size(), expected.size());
    for (size_t i = 1; i < loads.size(); ++i) {
        EXPECT_THAT(loads[i].unit, testing::EndsWith(expected[i].first));
        EXPECT_NEAR(loads[i].time - loads[i - 1].time, expected[i].second, 0.15);
    }

    AskForReward();
    EXPECT_EQ(asked.back().unit, "dummy-rewarded-normal");
    WatchAd();
    EXPECT_EQ(asked.back().unit, "dummy-rewarded-high");
}

TEST_F(FullScreenAds, WithoutFloorsOnlyTheNormalUnitIsAskedForAndTheWaitsGrowTwiceAsFast) {
    outcomes[Request::LoadInterstitial] = Outcome::Fails;
    Spawn("components: { ManagerAds: { interstitialAdUnitId: plain } }");
    // The loads come at 0, 2, 10 and 42 s, so 43 s hold four of them.
    Run(43);
    const std::vector<Asked> loads = AskedFor(Request::LoadInterstitial);
    ASSERT_EQ(loads.size(), 4);
    EXPECT_EQ(loads.back().unit, "plain");
    EXPECT_NEAR(loads.back().time - loads.front().time, 2 + 8 + 32, 0.4);

    // It has neither a native bridge nor a cover.
    FixedDevice::Install();
    ChainNativeAds();
    AskForInterstitial();
    EXPECT_EQ(finishes, 1);
}

TEST_F(FullScreenAds, ANativeAdFollowsEachInterstitialAfterTheThirdExceptWhereTheRuleForbids) {
    Start();
    Ads().activeNative = true;
    const auto adsInOneBreak = [&] {
        int count = 0;
        for (AskForInterstitial(); IsAdUp(); ++count) WatchAd();
        Step(3);
        return count;
    };
    // The native ad joins from the fourth break on. The seven breaks of this test hold nine ads,
    // but each break finishes once.
    for (const int expected : {1, 1, 1, 2, 2}) EXPECT_EQ(adsInOneBreak(), expected);
    Ads().indexTypeShow = 1;
    EXPECT_EQ(adsInOneBreak(), 1);
    // Lifts the first ban before setting the second, so that the language alone must hold the
    // native ad back.
    Ads().indexTypeShow = 0;
    device->language = "vi";
    EXPECT_EQ(adsInOneBreak(), 1);

    EXPECT_EQ(finishes, 7);
    EXPECT_TRUE(IsOnScreen("banner"));
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FullScreenAds, ALoadFailureDuringANativeShowEndsItOnce) {
    outcomes[Request::LoadInterstitial] = Outcome::Fails;
    Start();
    ChainNativeAds();
    AskForInterstitial();
    ASSERT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(IsCovered());

    SendNative("onLoadFail");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsCovered());
    // The ad is still up although the failure has ended the show. If closing it ended the show
    // again, the scale would go back to 1 and the finish would be counted twice.
    Time::SetScale(3);
    WatchAd();
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_EQ(finishes, 1);
}

TEST_F(FullScreenAds, NativeLoadingStopsAfterThreeRetriesUntilOneSucceeds) {
    outcomes[Request::LoadNative] = Outcome::Fails;
    Start();
    Run(60);
    // One first try and three retries. The success below clears the count, so the failure after it
    // leads to one more request within 11 s.
    EXPECT_EQ(AskedFor(Request::LoadNative).size(), 4);
    SendNative("onLoadSuccess");
    SendNative("onLoadFail");
    Run(11);
    EXPECT_EQ(AskedFor(Request::LoadNative).size(), 5);
}

TEST_F(FullScreenAds, ACaptureBuildShowsNothingAndRewardsAtOnce) {
    options.capture = true;
    // Without this the app-open ad would not load anyway, and its absence would prove nothing
    // about capturing.
    StopBeingQuiet();
    Start();
    AskForReward();
    EXPECT_EQ(rewards, 1);
    AskForInterstitial();
    for (int i = 0; i < 2; ++i) Ads().ShowAppOpenAd();
    Ads().ShowBanner();
    Ads().ShowMRecAds();
    Step(3);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(IsAdUp() || IsOnScreen("banner") || IsOnScreen("rectangle"));
}

using Failure = std::tuple<Request, Outcome>;
class AFailingService : public FullScreenAds, public testing::WithParamInterface<Failure> {};

TEST_P(AFailingService, LeavesTheGameRunningUncoveredAndGivesNothingUnearned) {
    const auto [request, outcome] = GetParam();
    outcomes[request] = outcome;
    StopBeingQuiet();
    Storage::Preferences().Remove({IConsent::kPreferenceKey});
    WriteRemoteFile(R"({"activeNative": true})");
    Start();
    Spawn("components: { Camera: , AdvertyCameraRegisterOnScene: }");
    Spawn("{ extends: services/placement, position: [0, 0, 10] }");
    // The form may be missing where the consent request itself goes wrong, and the session has to
    // go on without it.
    if (const ConsentForm* form = Scene::FindFirst<ConsentForm>()) Click(*form->acceptButton);
    Run(5);

    const auto sitThroughAds = [&] {
        int watched = 0;
        // Steps before each look, so that an ad that follows a closed one is caught and counted
        // too.
        for (Step(3); IsAdUp(); Step(3), ++watched) WatchAd();
        return watched;
    };
    for (int i = 0; i < 2; ++i) Ads().ShowAppOpenAd();
    sitThroughAds();
    Ads().ShowMRecAds();
    Ads().HideMRecAds();
    AskForInterstitial();
    sitThroughAds();
    AskForReward();
    const int rewardedAdsWatched = sitThroughAds();

    // Guards against a case that passes only because the session never made the request under
    // test.
    EXPECT_FALSE(AskedFor(request).empty());
    // This also covers a rewarded ad that cannot load: none watched, none paid.
    EXPECT_EQ(rewards, rewardedAdsWatched);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Time::IsSuspended() || IsCovered() || Ads().IsAdsShowing());
    // Where the app-open ad cannot load, asking for it is in vain.
    for (const char* complaint :
         {"consent", "Analytics", "App open ad failed", "App open ad is not ready yet."})
        ClaimFaults(complaint);
}

// Read from the enumeration, so a new Request joins the suite by itself and must then be made
// somewhere in the session above.
std::vector<Request> AllRequests() {
    std::vector<Request> all;
    for (const Enumerator& each : Enumerators<Request>()) all.push_back(Request(each.value));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Each, AFailingService,
                         testing::Combine(testing::ValuesIn(AllRequests()),
                                          testing::Values(Outcome::Fails, Outcome::NeverAnswers)),
                         [](const auto& info) {
                             // GoogleTest needs unique names of letters, digits and underscores:
                             // LoadNative with Fails gives LoadNativeFails.
                             return fmt::format("{}{}", EnumName(std::get<0>(info.param)),
                                                EnumName(std::get<1>(info.param)));
                         });

}  // namespace

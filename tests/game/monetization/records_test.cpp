/*
 * Tests what reaches the data folder and the log: ad revenue, analytics events, attribution and
 * reminders. The tests raise the services' own signals, or move the scene and the focus, then read
 * the lines back. Where a file is matched with ElementsAre, an extra or misplaced line fails as
 * well.
 */
#include "ads_test.h"
#include "game/monetization/native_interstitial.h"

using namespace std::chrono;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

using Records = AdsTest;

TEST_F(Records, EachSourceOfRevenueIsReportedTwiceInItsOwnWordsIfItPassesItsFilter) {
    SpawnServices();
    const Services& all = Services::Get();
    // Only 0.0 gets through: the negative amount and the whole dollar are both dropped.
    for (const double dollars : {-0.1, 0.0, 1.0}) {
        all.mediation->paid({dollars, "net", "unit", "place", "INTER"});
    }
    // Micros are millionths: 999'999 gives 0.999999, while -1 and a full 1'000'000 are dropped.
    for (const int64_t micros : {-1, 999'999, 1'000'000}) {
        all.mobileAds->paid(AdFormat::Banner, {micros, "EUR"});
    }
    // Here zero is dropped as well, so just 0.004 is reported.
    for (const double price : {0.0, 0.004, 1.0}) all.inSceneAds->adReady(price, 1024, 512);
    // The first message gives 2.5, which passes although it is above 1. The other five are
    // malformed: no separator, one too many, no amount, a decimal comma and an amount that is not
    // finite.
    for (const char* message : {"2500000|EUR", "12", "1|2|3", "|USD", "1,5|USD", "inf|USD"}) {
        Get<NativeInterstitial>().OnNativeMessage("OnAdPaidEvent", message);
    }

    EXPECT_EQ(ClaimFaults("OnAdPaidEvent received malformed message: "), 5);
    EXPECT_THAT(
        LinesOf(kRevenueFile),
        ElementsAre(
            EndsWith(R"(0.0,"currency":"USD","network":"net","unit":"unit","placement":"place"})"),
            EndsWith(R"("revenue":0.999999,"currency":"USD"})"), HasSubstr("_1024x512"),
            EndsWith(R"("revenue":2.5,"currency":"USD"})")));
    EXPECT_THAT(
        LinesOf(kEventsFile),
        ElementsAre(HasSubstr(R"("ad_source":"net","ad_unit_name":"unit","ad_format":"INTER")"),
                    EndsWith(R"("ad_format":"app_open","currency":"USD","value":0.999999})"),
                    EndsWith(R"(_1024x512","ad_format":"InPlay","currency":"USD","value":0.004})"),
                    EndsWith(R"("ad_platform":"nativeAd","currency":"EUR","value":2.5})")));
}

TEST_F(Records, APlacementEarnsOnlyWhileTheCameraFacesItsFront) {
    SpawnServices();
    Spawn("components: { Camera: , AdvertyCameraRegisterOnScene: }");
    Object& poster = Spawn("{ extends: services/placement, position: [0, 0, -10] }");
    Run(2);
    // In front of the camera now, but turned by half a circle, so it shows its back.
    poster.SetPose({0, 0, 10}, FromEuler({0, 180, 0}));
    Run(2);
    EXPECT_EQ(LinesOf(kRevenueFile).size(), 0);
    poster.SetRotation(kNoRotation);
    Run(35);
    EXPECT_EQ(LinesOf(kRevenueFile).size(), 2);
}

TEST_F(Records, TheDevicesAttributionIdStaysOutOfTheLog) {
    SpawnServices();
    Services::Get().attribution->eventSucceeded({{"Message", "thanks"}, {"ADID", "device-42"}});
    EXPECT_TRUE(Logged("Message: thanks") && Logged("ADID: "));
    EXPECT_FALSE(Logged("device-42"));
}

TEST_F(Records, LosingTheFocusReplacesTheFourteenRemindersAndMovesThoseAlreadyPastAWeekOn) {
    struct Case {
        LocalTime now;
        const char* first;
        const char* second;
        const char* last;
    };
    const local_days sunday{2024y / June / 2};
    // Reminders go in pairs, at 11:00 and 20:00 for seven days from today, and a time that is not
    // later than now moves seven days on. At exactly 11:00 on 2 June the first goes to 9 June. At
    // 21:00 on 5 June both of that day go to 12 June, so the last line, 11 June, is not the latest
    // date.
    const Case cases[] = {
        {sunday + 10h + 30min, R"(06-02 11:00:00","title":"Quilo's Mischief! 🦦 ","text":"Troll)",
         R"(06-02 20:00:00","title":"Hilarious)", R"(06-08 20:00:00","title":"Time for some mis)"},
        {sunday + 11h, "06-09 11:00:00", "06-02 20:00:00", "06-08 20:00:00"},
        {sunday + days(3) + 21h, R"(06-12 11:00:00","title":"Time for some pranks)",
         R"(06-12 20:00:00","title":"Gifts)", R"(06-11 20:00:00","title":"No more sleep)"}};
    FixedDevice& device = FixedDevice::Install();
    SpawnServices();
    for (const Case& each : cases) {
        device.now = each.now;
        Runtime::Get().SetFocused(false);
        Runtime::Get().SetFocused(true);
        const std::vector<std::string> reminders = LinesOf(kRemindersFile);
        // The count stays at 14 in each round, so the old set is replaced and not added to.
        ASSERT_EQ(reminders.size(), 14);
        EXPECT_THAT(reminders[0], HasSubstr(each.first));
        EXPECT_THAT(reminders[1], HasSubstr(each.second));
        EXPECT_THAT(reminders[13], HasSubstr(each.last));
    }
}

}  // namespace

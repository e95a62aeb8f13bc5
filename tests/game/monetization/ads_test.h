/*
 * Gives the ad tests a scene whose offline services answer from a table that the test can edit,
 * and logs what was asked, of which unit and when. A request without an entry in the table
 * succeeds, so a test names just what should go wrong. The queries read the scene, the log and the
 * data folder back for the expectations. FixedDevice stands in for the device, with a language and
 * a clock that the test sets.
 */
#pragma once

#include <fstream>

#include "engine/platform/files.h"
#include "game/monetization/manager_ads.h"
#include "services/offline/house_ad_screen.h"
#include "services/offline/offline_records.h"
#include "services/services.h"
#include "support/game_test.h"

/// The shipped services in an empty scene, with a script that a test can change as it goes.
class AdsTest : public GameTest {
protected:
    struct Asked {
        Request request;
        std::string unit;
        double time;
    };

    AdsTest() {
        frameSeconds = 0.05;
        services.script = [this](Request request, std::string_view unit) {
            asked.push_back({request, std::string(unit), Time::Now()});
            // Looks for the key first, as operator[] would insert an Outcome for a request that
            // was never set.
            return outcomes.contains(request) ? outcomes[request] : Outcome::Succeeds;
        };
        Restart();
    }

    /// From here on, the app-open ad loads and the remote values are fetched.
    void StopBeingQuiet() {
        services.quiet = false;
        Restart();
    }

    static ManagerAds& Ads() { return *ManagerAds::ins(); }
    static bool IsAdUp() { return HouseAdScreen::Showing() != nullptr; }
    static bool IsOnScreen(std::string_view path) {
        const Object* object = Scene::FindObject(path);
        return object && object->IsActive();
    }
    static bool IsCovered() { return Ads().GetObject().FindObject("Cover")->IsActive(); }
    // Lets the very next interstitial bring a native ad, rather than the fourth one.
    static void ChainNativeAds() {
        Ads().activeNative = true;
        Ads().indexShowNative = 0;
    }

    std::vector<Asked> AskedFor(Request request) const {
        std::vector<Asked> matching = asked;
        std::erase_if(matching, [=](const Asked& each) { return each.request != request; });
        return matching;
    }
    // A file that was never written gives no lines, which serves to show that nothing was
    // recorded.
    std::vector<std::string> LinesOf(std::string_view file) const {
        std::vector<std::string> all;
        std::ifstream stream(DataFolder() / file);
        for (std::string line; std::getline(stream, line);) all.push_back(line);
        return all;
    }
    void WriteRemoteFile(std::string_view json) const {
        Files::WriteAtomically(DataFolder() / kRemoteConfigFile, json);
    }

    std::map<Request, Outcome> outcomes;
    std::vector<Asked> asked;
};

/// Takes the place of the machine that runs the tests.
struct FixedDevice final : IDevice {
    // Services owns the device, so the reference holds until another one is installed.
    static FixedDevice& Install() {
        Services::Get().device = std::make_unique<FixedDevice>();
        return static_cast<FixedDevice&>(*Services::Get().device);
    }

    std::string Language() const override { return language; }
    LocalTime Now() const override { return now; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    std::string language = "en";
    LocalTime now;
    std::vector<std::string> opened;
};

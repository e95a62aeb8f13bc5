#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

enum class Request {
    StartMediation,
    StartMobileAds,
    StartAnalytics,
    StartAttribution,
    LoadInterstitial,
    LoadRewarded,
    LoadBanner,
    LoadRectangle,
    LoadAppOpen,
    LoadNative,
    LoadInScene,
    ShowFullScreen,
    UpdateConsent,
    ShowConsentForm,
    FetchRemote,
    ActivateRemote,
};

enum class Outcome { Succeeds, Fails, NeverAnswers };

/// Decides how each request turns out. `unit` is the ad unit, if it has one.
using ServiceScript = std::function<Outcome(Request request, std::string_view unit)>;

/// A script under which no ad of any kind can be had, and all else works.
Outcome NoFill(Request request, std::string_view unit);

/// What the stand-ins have in place of a network: it makes them wait a frame, and lets them fail.
class OfflineNetwork final : public Tracked {
public:
    OfflineNetwork();

    /// Without one, everything succeeds.
    static void SetScript(ServiceScript script);
    /// At the start of the next frame, in the order of posting.
    static void Post(std::function<void()> call);
    /// Posts whether the request succeeded, unless it never answers.
    static void Send(Request request, std::string_view unit, std::function<void(bool)> answer);
    /// For a request that is settled on the spot.
    static bool Allows(Request request, std::string_view unit = {});

private:
    static OfflineNetwork& Get();
    Outcome Decide(Request request, std::string_view unit) const;
    void Deliver();

    ServiceScript script;
    std::vector<std::function<void()>> posted;
};

/*
 * Four seconds after the first frame it asks the remote config service for fresh values, then
 * copies them into the ads manager's fields. Control runs through callbacks, from FetchDataAsync
 * to FetchComplete to Apply. It goes on only if the last fetch reports success and the activation
 * then completes; otherwise the manager's fields stay untouched.
 */
#include "game/monetization/remote_pacing.h"

#include "game/monetization/manager_ads.h"
#include "services/services.h"

namespace {

using Status = IRemoteConfig::FetchStatus;
using TaskEnd = IRemoteConfig::TaskEnd;

IRemoteConfig& Remote() {
    return *Services::Get().remoteConfig;
}

int ReadInt(std::string_view key) {
    return static_cast<int>(Remote().GetInteger(key));
}

}  // namespace

void ConfigFireBaseRemote::OnFirstFrame() {
    constexpr float kFetchDelay = 4;
    After(kFetchDelay, [this] { FetchDataAsync(); });
}

void ConfigFireBaseRemote::FetchDataAsync() {
    Log::Info("Fetching data...");
    Remote().Fetch({this, [this](TaskEnd end) { FetchComplete(end); }});
}

// The status from LastFetch decides whether to activate. The task's own end only picks a log line.
void ConfigFireBaseRemote::FetchComplete(TaskEnd fetchTask) {
    const IRemoteConfig::FetchInfo info = Remote().LastFetch();
    if (info.status == Status::Pending) Log::Info("Latest Fetch call still pending.");
    if (info.status == Status::Throttled)
        Log::Info("Fetch throttled until {}", info.throttledUntil);
    if (info.status == Status::Error) Log::Info("Fetch failed for unknown reason");
    if (info.status == Status::Success) Remote().Activate({this, Apply});

    if (fetchTask == TaskEnd::Cancelled) Log::Info("Fetch canceled.");
    if (fetchTask == TaskEnd::Faulted) Log::Info("Fetch encountered an error.");
    if (fetchTask == TaskEnd::Completed) Log::Info("Fetch completed successfully!");
}

void ConfigFireBaseRemote::Apply(TaskEnd activation) {
    if (activation != TaskEnd::Completed) return Log::Info("The remote data was not activated.");
    ManagerAds* ads = ManagerAds::ins();
    // The manager may not exist by the time activation ends, and then no value is copied.
    if (!ads) return;

    const int period = ReadInt("Time_Show_Ads");
    // Zero or a negative period falls back: 0 gives kFallbackTimeShowAds, while 30 stays 30.
    ads->timeShowAds = period > 0 ? period : ManagerAds::kFallbackTimeShowAds;
    ads->activeNative = Remote().GetBool("activeNative");
    Log::Info("activeNative: {}", ads->activeNative);
    ads->indexShowNative = ReadInt("indexShowNative");
    ads->indexTypeShow = ReadInt("indexTypeShow");
    ads->v1 = Remote().GetBool("v1");
    ads->v2 = Remote().GetBool("v2");
    ads->v3 = Remote().GetBool("v3");
    ads->ctaPos = Remote().GetString("ctaPos");
    ads->setCloseButtonSize = Remote().GetString("setCloseButtonSize");
    // Comes after the assignments, so it runs with the new values in place.
    ads->SetControlParram();
    Log::Info("Remote data loaded and ready (last fetch time {}).", Remote().LastFetch().fetchTime);
}

/*
 * Ties together the mediated interstitial and rewarded ads, the network's own banner, rectangle
 * and app-open ads, and the native ad. The first frame enters the consent flow, whose callback
 * starts the network and then the mediation. Mediation reports come back to OnMediationReported,
 * which reloads the waterfalls and runs the stored continuations. An interstitial request is a
 * chain of callbacks that ends in OnShowInterDone, with a native ad in between when one is due.
 * The shared adShowing flag holds back the app-open ad on a return to the foreground.
 */
#include "game/monetization/manager_ads.h"

#include "engine/runtime/runtime.h"
#include "game/game.h"
#include "game/monetization/ad_revenue.h"
#include "game/monetization/native_interstitial.h"
#include "services/services.h"

namespace {

PerRun<Ref<ManagerAds>> instance;

// Goes by the device language, not the location: a device set to "vi" counts as Vietnam wherever
// it is.
bool IsNotVietnam() {
    const bool elsewhere = Services::Get().device->Language() != "vi";
    Log::Info("IsNotVietnam: {}", elsewhere);
    return elsewhere;
}

void StartCollecting(bool available) {
    if (!available) return Log::Error("Analytics is unavailable.");
    Services::Get().analytics->SetCollectionEnabled(true);
    Log::Info("Analytics is collecting.");
}

}  // namespace

ManagerAds* ManagerAds::ins() {
    return *instance;
}

void ManagerAds::Describe(Fields& fields) {
    fields.Add("SDK_KEY", SDK_KEY);
    fields.Add("bannerAdUnitId", bannerAdUnitId);
    fields.Add("colorBanner", colorBanner);
    fields.Add("highFloorInterstitialUnitAdId", interstitial.highUnit);
    fields.Add("mediumFloorInterstitialUnitAdId", interstitial.mediumUnit);
    fields.Add("interstitialAdUnitId", interstitial.normalUnit);
    fields.Add("highFloorRewardUnitAdId", rewarded.highUnit);
    fields.Add("mediumFloorRewardUnitAdId", rewarded.mediumUnit);
    fields.Add("rewardedAdsAdUnitId", rewarded.normalUnit);
    network.Describe(fields);
    fields.Add("timeShowAds", timeShowAds);
    fields.Add("activeNative", activeNative);
    fields.Add("indexShowNative", indexShowNative);
    fields.Add("indexTypeShow", indexTypeShow);
    fields.Add("isMkt", isMkt);
    fields.Add("apkMkt", apkMkt);
    fields.Add("nativeInterIngame", nativeInterIngame);
    fields.Add("canvasChe", canvasChe);
}

void ManagerAds::OnCreate() {
    // A duplicate leaves before it subscribes to anything, so the handlers below belong to the
    // lasting instance alone.
    if (ins()) {
        GetObject().SetActive(false);
        return GetObject().Destroy();
    }
    *instance = this;
    GetObject().KeepAcrossScenes();
    // The run option can switch capture on but cannot clear a flag that the scene has set.
    apkMkt |= Runtime::Get().Options().capture;
    // The services start before the player is asked, so both waterfalls are reloaded once asking
    // has ended.
    consent.ended.Subscribe(this, &ManagerAds::LoadAds);
    network.appOpenClosed.Subscribe(this, &ManagerAds::ShowBanner);
}

void ManagerAds::OnEnable() {
    Services::Get().analytics->CheckDependencies({this, StartCollecting});
}

void ManagerAds::OnFirstFrame() {
    consent.StarCMP_Admob([this] {
        network.Start(!IsCaptureBuild());
        Log::Info("The ad services are starting.");
        InitializeMAX();
    });
}

void ManagerAds::InitializeMAX() {
    IMediation& mediation = *Services::Get().mediation;
    // An empty high interstitial unit skips the parameter altogether; the other five units are
    // listed without being checked.
    if (!interstitial.highUnit.empty()) {
        mediation.SetExtraParameter(
            "disable_b2b_ad_unit_ids",
            fmt::format("{},{},{},{},{},{}", interstitial.highUnit, interstitial.mediumUnit,
                        interstitial.normalUnit, rewarded.highUnit, rewarded.mediumUnit,
                        rewarded.normalUnit));
    }
    mediation.Initialize(SDK_KEY, {this, [this] { OnMediationRunning(); }});
}

void ManagerAds::OnMediationRunning() {
    IMediation& mediation = *Services::Get().mediation;
    // Subscribed before the waterfalls start, so that no report that follows from starting them is
    // missed.
    mediation.reported.Subscribe(this, &ManagerAds::OnMediationReported);
    mediation.paid.Subscribe(this, RevenueReport::OfMediatedAd);
    rewarded.Start();
    interstitial.Start();

    // Kept in reserve: the banner that the player sees is the network's own.
    mediation.CreateBanner(bannerAdUnitId, colorBanner);
    LoadBanner();
    HideBannerMax();
}

void ManagerAds::LoadBanner() {
    Log::Info("Load Banner");
    Services::Get().mediation->Load(AdFormat::Banner, bannerAdUnitId);
}

void ManagerAds::HideBannerMax() {
    Services::Get().mediation->SetBannerShown(bannerAdUnitId, false);
}

void ManagerAds::LoadAds() {
    interstitial.Reload();
    rewarded.Reload();
}

void ManagerAds::OnMediationReported(AdFormat format, AdEvent event, std::string_view) {
    if (format == AdFormat::Rewarded) return OnRewardedReported(event);
    const bool ended = event == AdEvent::Hidden || event == AdEvent::DisplayFailed;
    if (format != AdFormat::Interstitial || !ended) return;
    // A failed display ends an interstitial just as closing does, so the caller's sequence goes on
    // either way. The slot is emptied before the call, which lets the continuation store a new one
    // and keeps it from running twice.
    interstitial.Reload();
    if (const Action afterwards = std::exchange(OnInterstitialClosed, nullptr)) afterwards();
}

void ManagerAds::ShowRewarded(Owner owner, std::function<void(bool)> callback) {
    if (apkMkt) return callback(true);
    if (!IsRewardedAdReady()) return rewarded.Reload();
    // Stored before the ad is shown, so the reply is in place when the reward is reported.
    OnCompleteRewardMethod = {owner, std::move(callback)};
    rewarded.Show(rewarded.LoadedFloor());
    adShowing = true;
    Services::Get().analytics->LogEvent("SHOW_REWARDED");
}

void ManagerAds::OnRewardedReported(AdEvent event) {
    if (event == AdEvent::RewardEarned) {
        std::exchange(OnCompleteRewardMethod, {})(true);
    } else if (event == AdEvent::Hidden) {
        rewarded.Reload();
        adShowing = false;
    } else if (event == AdEvent::DisplayFailed) {
        rewarded.Abandon();
        adShowing = false;
    }
}

void ManagerAds::ShowInterstitial(Reply<> callback) {
    if (IsCaptureBuild()) return;
    if (!IsNativeChained()) return ShowMaxInter([=, this] { OnShowInterDone(callback); });
    // The cover goes up before the interstitial, so the game is not seen when that closes.
    // Show1Native raises it again if a native ad is loaded.
    SetCovered(true);
    ShowMaxInter([=, this] {
        SetCovered(false);
        Show1Native(callback);
    });
}

// indexShowNative is read before ShowMaxInter lowers it. From 3, the first three interstitials
// bring it to 0 and stand alone; the fourth finds 0 and is chained. It goes on falling below 0, so
// later ones are chained too unless it is set again.
bool ManagerAds::IsNativeChained() const {
    return IsNotVietnam() && indexShowNative <= 0 && activeNative && indexTypeShow == 0;
}

void ManagerAds::ShowMaxInter(Action afterwards) {
    // Without a ready interstitial the continuation runs at once and nothing is counted, so a
    // chained native ad still gets its turn.
    if (!IsInterstitialReady()) return OnShowInterDone(afterwards);
    --indexShowNative;
    OnInterstitialClosed = std::move(afterwards);
    adShowing = true;
    interstitial.Show(interstitial.TargetFloor());
    Services::Get().analytics->LogEvent("SHOW_INTER");
}

void ManagerAds::Show1Native(Reply<> callback) {
    if (!nativeInterIngame || !nativeInterIngame->IsNativeFullLoaded()) {
        return OnShowInterDone(callback);
    }
    SetCovered(true);
    // A show ends by closing or by failing, so both events share one handler, set before the show
    // begins. It clears both, or a later load failure would run the callback again. RaiseOnce has
    // already moved the running handler out of its event, so clearing does not destroy the one
    // being executed.
    nativeInterIngame->OnInterCloseEvent = nativeInterIngame->OnInterLoadedFailEvent = [=, this] {
        nativeInterIngame->OnInterCloseEvent = nativeInterIngame->OnInterLoadedFailEvent = nullptr;
        SetCovered(false);
        OnShowInterDone(callback);
    };
    nativeInterIngame->ShowNativeFull();
}

// The common end of a sequence, with or without an ad: the banner returns before the caller is
// told, and the next interstitial is requested last.
void ManagerAds::OnShowInterDone(const Action& callback) {
    ShowBanner();
    callback();
    adShowing = false;
    interstitial.Reload();
}

void ManagerAds::SetCovered(bool covered) {
    if (canvasChe) canvasChe->SetActive(covered);
}

void ManagerAds::SetControlParram() {
    if (nativeInterIngame) {
        nativeInterIngame->SetControlParram(v1, v2, v3, ctaPos, setCloseButtonSize);
    }
}

void ManagerAds::ShowBanner() {
    if (!IsCaptureBuild()) network.SetBannerShown(true);
}

void ManagerAds::HideBannerAdmob() {
    Log::Info("Hiding the banner.");
    network.SetBannerShown(false);
}

void ManagerAds::ShowAppOpenAd() {
    constexpr char kOpenedBefore[] = "isFirstOpen";
    if (IsCaptureBuild()) return;
    if (Storage::Preferences().Get(kOpenedBefore, 0) == 0) {
        return Storage::Preferences().Set(kOpenedBefore, 1);
    }
    // The banner gives way only if an ad was really shown. Closing that ad brings it back through
    // appOpenClosed.
    if (network.ShowAppOpen()) HideBannerAdmob();
}

void ManagerAds::OnForegroundChanged(bool foreground) {
    if (!network.IsRunning()) return;
    Log::Info("App State changed to : {}", foreground ? "Foreground" : "Background");
    // Leaving a full-screen ad can itself count as a return to the foreground; adShowing keeps an
    // app-open ad from following it.
    if (foreground && Scene::Name() != kFirstScene && !adShowing) ShowAppOpenAd();
}

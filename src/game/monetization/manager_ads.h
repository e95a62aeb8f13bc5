#pragma once

#include "engine/scene/component.h"
#include "game/monetization/ad_waterfall.h"
#include "game/monetization/consent_flow.h"
#include "game/monetization/network_ads.h"

class NativeInterstitial;

/// Starts the ad services and shows every ad that the game asks for. The first one made lasts for
/// the run; a later one removes its object.
class ManagerAds final : public Component {
public:
    /// In place of a `timeShowAds` of 0 or less.
    static constexpr int kFallbackTimeShowAds = 30;

    /// Null in a run that has not been through the loading scene.
    static ManagerAds* ins();

    void Describe(Fields& fields) override;

    /// `callback` is called with true once the reward is earned, at once in a capture build, and
    /// otherwise never: not when there is no ad, nor when the player leaves it early.
    void ShowRewarded(Owner owner, std::function<void(bool)> callback);
    /// `callback` follows the whole sequence, even one without an ad. A capture build does nothing.
    void ShowInterstitial(Reply<> callback = {});
    bool IsRewardedAdReady() const { return rewarded.IsReady(rewarded.LoadedFloor()); }
    bool IsInterstitialReady() const { return interstitial.IsReady(interstitial.TargetFloor()); }
    /// An interstitial or a rewarded ad.
    bool IsAdsShowing() const { return adShowing; }

    // A capture build shows none of these.
    void ShowBanner();
    void HideBanner() { HideBannerAdmob(); }
    void HideBannerAdmob();
    void ShowMRecAds() { network.SetRectangleShown(!IsCaptureBuild()); }
    void HideMRecAds() { network.SetRectangleShown(false); }
    /// The first request of an installation shows nothing.
    void ShowAppOpenAd();

    /// Hands the display options to the native ad.
    void SetControlParram();

    /// Seconds between timed offers.
    int timeShowAds = 90;
    /// With this on and `indexTypeShow` 0, a native ad follows each interstitial once
    /// `indexShowNative` of them have been shown.
    bool activeNative = false;
    int indexShowNative = 3;
    int indexTypeShow = 0;
    // The native ad's display options.
    bool v1 = false;
    bool v2 = false;
    bool v3 = false;
    std::string ctaPos;
    std::string setCloseButtonSize;

private:
    using Action = std::function<void()>;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnForegroundChanged(bool foreground) override;

    bool IsCaptureBuild() const { return isMkt || apkMkt; }
    void InitializeMAX();
    void OnMediationRunning();
    void LoadBanner();
    void HideBannerMax();
    void LoadAds();
    void OnMediationReported(AdFormat format, AdEvent event, std::string_view unit);
    void OnRewardedReported(AdEvent event);

    bool IsNativeChained() const;
    void ShowMaxInter(Action afterwards);
    void Show1Native(Reply<> callback);
    void OnShowInterDone(const Action& callback);
    void SetCovered(bool covered);

    std::string SDK_KEY;
    std::string bannerAdUnitId;
    Color colorBanner = kWhite;
    /// For filming: no ads but the rewarded ones.
    bool isMkt = false;
    /// For filming: no ads at all, and their rewards for free.
    bool apkMkt = false;
    Ref<NativeInterstitial> nativeInterIngame;
    /// Hides the game between an interstitial and its native ad.
    Ref<Object> canvasChe;

    AdWaterfall interstitial{AdFormat::Interstitial};
    AdWaterfall rewarded{AdFormat::Rewarded};
    NetworkAds network;
    ConsentFlow consent;
    Reply<bool> OnCompleteRewardMethod;
    Action OnInterstitialClosed;
    bool adShowing = false;
};

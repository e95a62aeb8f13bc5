#pragma once

#include "engine/scene/fields.h"
#include "services/advertising.h"

/// The ads that do not go through mediation: the bottom banner, the medium rectangle and the
/// app-open ad. Showing or hiding a view that does not exist yet does nothing.
class NetworkAds final : public Tracked {
public:
    void Describe(Fields& fields);

    /// Once the network is running, loads all three and keeps them hidden.
    void Start(bool withRectangle);
    bool IsRunning() const { return running; }

    void SetBannerShown(bool shown) const;
    void SetRectangleShown(bool shown) const;
    /// An app-open ad is held and can be shown.
    bool IsAdAvailable() const;
    /// Whether it showed one. Without an ad to show, it asks for one.
    bool ShowAppOpen() const;

    Event<> appOpenClosed;

private:
    void OnRunning(bool withRectangle);
    void LoadAppOpenAd() const;
    void ReLoadOpenAds();
    void LoadAdMrec();
    void CreateBannerView();
    void LoadAdmobBanner() const;
    void OnReported(AdFormat format, AdEvent event, std::string_view detail);
    void OnAppOpenReported(AdEvent event, std::string_view detail);
    void OnPaid(AdFormat format, const AdValue& value);

    std::string _adUnitId;
    std::string _adMrecUnitId;
    std::string _bannerAdUnitId;

    bool running = false;
    std::optional<glm::ivec2> rectanglePosition;
    int countLoadOpenAds = 0;
};

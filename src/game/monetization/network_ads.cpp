/*
 * Runs the banner, the rectangle and the app-open ad directly on the mobile ads service. Start
 * subscribes and initialises; OnRunning then creates and loads the views and hides them until
 * asked. Service reports return through OnReported, which passes app-open events to a handler of
 * their own that keeps an ad in stock. Layout is worked out in pixels and handed over in
 * density-independent units.
 */
#include "game/monetization/network_ads.h"

#include "engine/base/log.h"
#include "engine/platform/display.h"
#include "game/monetization/ad_revenue.h"
#include "services/services.h"

namespace {

constexpr float kBaselineDpi = 160;

// At 320 dpi the scale is 320 / 160 = 2, so 50 dp become 100 pixels.
float dpToPx(float dp) {
    return dp * Display::Dpi() / kBaselineDpi;
}

// The fraction is dropped: at 320 dpi, 101 pixels give 50 dp, not 50.5.
int ConvertPixelsToDP(float pixels) {
    return static_cast<int>(pixels / (Display::Dpi() / kBaselineDpi));
}

IMobileAds& Network() {
    return *Services::Get().mobileAds;
}

}  // namespace

void NetworkAds::Describe(Fields& fields) {
    fields.Add("_adUnitId", _adUnitId);
    fields.Add("_adMrecUnitId", _adMrecUnitId);
    fields.Add("_bannerAdUnitId", _bannerAdUnitId);
}

void NetworkAds::Start(bool withRectangle) {
    // Both handlers are in place before initialisation, so reports from the first loads reach
    // them.
    Network().reported.Subscribe(this, &NetworkAds::OnReported);
    Network().paid.Subscribe(this, &NetworkAds::OnPaid);
    Network().Initialize({this, [=, this] { OnRunning(withRectangle); }});
}

void NetworkAds::OnRunning(bool withRectangle) {
    // Has to come before the calls below, because SetBannerShown ignores requests until it is set,
    // and the banner would not be hidden.
    running = true;
    LoadAppOpenAd();
    if (withRectangle) LoadAdMrec();
    SetRectangleShown(false);
    LoadAdmobBanner();
    SetBannerShown(false);
}

void NetworkAds::SetBannerShown(bool shown) const {
    if (running) Network().SetViewShown(AdFormat::Banner, shown);
}

void NetworkAds::SetRectangleShown(bool shown) const {
    // The position is set only when the view is created, so it also tells whether there is a
    // rectangle. If Start was called without one, these requests do nothing.
    if (rectanglePosition) Network().SetViewShown(AdFormat::Rectangle, shown);
}

bool NetworkAds::IsAdAvailable() const {
    return Network().CanShowAppOpen();
}

bool NetworkAds::ShowAppOpen() const {
    if (!IsAdAvailable()) {
        Log::Error("App open ad is not ready yet.");
        // The load is for a later request; this one still returns false.
        LoadAppOpenAd();
        return false;
    }
    Log::Info("Showing app open ad.");
    Network().ShowAppOpen();
    return true;
}

void NetworkAds::LoadAppOpenAd() const {
    Log::Info("Loading the app open ad.");
    Network().Load(AdFormat::AppOpen, _adUnitId, {});
}

void NetworkAds::ReLoadOpenAds() {
    constexpr int kMostReloads = 10;
    // The count is not reset, so the limit holds for the whole life of this object. Loads made
    // after a close or by ShowAppOpen are not counted.
    if (countLoadOpenAds > kMostReloads) return;
    ++countLoadOpenAds;
    LoadAppOpenAd();
}

void NetworkAds::LoadAdMrec() {
    if (!rectanglePosition) CreateBannerView();
    Log::Info("Loading banner ad.");
    Network().Load(AdFormat::Rectangle, _adMrecUnitId, {});
}

void NetworkAds::CreateBannerView() {
    constexpr glm::ivec2 kSize{300, 250};
    constexpr float kLeftMarginPixels = 90;
    Log::Info("Creating banner view");
    Network().CreateView(AdFormat::Rectangle, kSize);
    // Centres the rectangle vertically. With a height of 1920 pixels at 320 dpi the middle is 960
    // and half of 250 dp is 250 pixels, so the top is at 710 pixels, or 355 dp; the left margin of
    // 90 pixels becomes 45 dp.
    const float middle = std::floor(Display::Size().y / 2);
    rectanglePosition = {ConvertPixelsToDP(kLeftMarginPixels),
                         ConvertPixelsToDP(middle - dpToPx(kSize.y) / 2)};
    Network().MoveRectangle(*rectanglePosition);
}

void NetworkAds::LoadAdmobBanner() const {
    // As wide as the screen: 1080 pixels at 320 dpi give 540 dp, which is also sent as max_w.
    const glm::ivec2 size{ConvertPixelsToDP(Display::Size().x), 50};
    Network().CreateView(AdFormat::Banner, size);
    Network().Load(AdFormat::Banner, _bannerAdUnitId,
                   {{"min_w", "300"},
                    {"min_h", "50"},
                    {"max_w", std::to_string(size.x)},
                    {"max_h", std::to_string(size.y)}});
}

void NetworkAds::OnReported(AdFormat format, AdEvent event, std::string_view detail) {
    if (format == AdFormat::AppOpen) return OnAppOpenReported(event, detail);
    if (event == AdEvent::LoadFailed) {
        Log::Error("Banner view failed to load an ad with error : {}", detail);
    } else if (event == AdEvent::Loaded) {
        Log::Info("Banner view loaded an ad with response : {}", detail);
        if (format == AdFormat::Rectangle) {
            // LoadAdMrec sets the position before it loads, so the optional holds a value here.
            Log::Info("Banner Position: x={}, y={}", rectanglePosition->x, rectanglePosition->y);
        }
    } else {
        Log::Info("Banner view: {}", EnumName(event));
    }
}

void NetworkAds::OnAppOpenReported(AdEvent event, std::string_view detail) {
    switch (event) {
        case AdEvent::Loaded:
            return Log::Info("App open ad loaded with response : {}", detail);
        case AdEvent::LoadFailed:
            return Log::Error("app open ad failed to load an ad with error : {}", detail);
        case AdEvent::Hidden:
            Log::Info("App open ad full screen content closed.");
            // The next ad is requested before listeners hear of the close.
            LoadAppOpenAd();
            return appOpenClosed();
        case AdEvent::DisplayFailed:
            Log::Error("App open ad failed to open full screen content with error : {}", detail);
            // Goes through the counted reload, so an ad that keeps failing to open cannot cause
            // loads without end. A failed load is only logged; the next ShowAppOpen asks again.
            return ReLoadOpenAds();
        default:
            return Log::Info("App open ad: {}", EnumName(event));
    }
}

void NetworkAds::OnPaid(AdFormat format, const AdValue& value) {
    if (format == AdFormat::Banner) {
        Log::Info("Banner view paid {} {}.", value.micros, value.currencyCode);
    }
    // Revenue is reported for each format, though only the banner is logged above.
    RevenueReport::OfNetworkAd(value);
}

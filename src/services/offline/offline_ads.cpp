/*
 * Plays the part of the ad and consent services on the local machine. Requests go to
 * OfflineNetwork, whose script decides the outcome, and the answers come back on a later frame
 * through the reported and paid callbacks or as messages to a named object. Banners and rectangles
 * live in an AdView, while full screen formats go to HouseAdScreen. A load has to succeed before a
 * view can appear, and OfflineMobileAds needs its views created before they are moved, shown or
 * filled. Consent is kept in the stored preferences.
 */
#include "services/offline/offline_ads.h"

#include "engine/platform/display.h"
#include "engine/platform/saved_values.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "services/offline/consent_form.h"
#include "services/offline/house_ad_screen.h"
#include "services/offline/offline_network.h"

namespace {

// Both prices are in millionths of a currency unit, so 5000 comes out as 0.005 in Pay, and 200 as
// 0.0002.
constexpr int64_t kFullScreenMicros = 5000;
constexpr int64_t kViewMicros = 200;

Request LoadRequest(AdFormat format) {
    // The entries are looked up by the number of the format, so they have to stay in the order in
    // which AdFormat declares its values.
    constexpr std::array kByFormat = {Request::LoadInterstitial, Request::LoadRewarded,
                                      Request::LoadBanner, Request::LoadRectangle,
                                      Request::LoadAppOpen};
    return kByFormat[static_cast<size_t>(format)];
}

/// A banner or a rectangle: on screen while it both has an ad and is wanted.
class AdView {
public:
    /// `paid` is posted the first time that each ad is seen.
    AdView(std::string templatePath, std::function<void()> paid)
        : templatePath(std::move(templatePath)), paid(std::move(paid)) {}
    ~AdView() {
        if (overlay) overlay->Destroy();
    }

    // Filling a view that is already on screen changes nothing there, because Refresh sees no
    // change in visibility. The new ad is shown and paid for at the next appearance.
    void Fill() {
        filled = unseen = true;
        Refresh();
    }
    void SetShown(bool shown) {
        wanted = shown;
        Refresh();
    }

    /// Called with the ad's widget each time that it appears.
    std::function<void(Widget&)> arrange;

private:
    void Refresh() {
        const bool visible = filled && wanted;
        // A view with no overlay yet counts as hidden, so the template is not instantiated until
        // the view first has to appear.
        if (visible == (overlay && overlay->IsActiveSelf())) return;
        if (!overlay) overlay = MakeOverlay(templatePath);
        overlay->SetActive(visible);
        if (!visible) return;

        Poster& poster = *overlay->FindInChildren<Poster>();
        poster.Show(HouseAds::Next());
        if (arrange) arrange(*poster.Find<Widget>());
        // Clearing the flag here makes hiding and showing the view again free of charge until the
        // next Fill.
        if (std::exchange(unseen, false)) OfflineNetwork::Post(paid);
    }

    std::string templatePath;
    std::function<void()> paid;
    Ref<Object> overlay;
    bool filled = false;
    bool unseen = false;
    // Starts out true, so a filled view appears without any call to SetShown.
    bool wanted = true;
};

class OfflineMediation final : public IMediation {
public:
    // There are no other networks for these to tune.
    void SetExtraParameter(std::string_view, std::string_view) override {}
    void SetUnitParameter(std::string_view, std::string_view, std::string_view) override {}

    void SetHasUserConsent(bool consented) override {
        Log::Info("Mediation: consent is {}", consented);
    }

    void Initialize(std::string_view, Reply<> initialized) override {
        OfflineNetwork::Send(Request::StartMediation, {}, [=, this](bool succeeded) {
            // The assignment is meant: it keeps the outcome and tests it. After a failure
            // `initialized` is not called, and Load goes on doing nothing.
            if ((running = succeeded)) initialized();
        });
    }

    void Load(AdFormat format, const std::string& unit) override {
        if (!running) return;
        OfflineNetwork::Send(LoadRequest(format), unit, [=, this](bool filled) {
            if (filled) ready.insert(unit);
            // The banner may have been destroyed or replaced while the request was under way, so
            // it is looked up when the answer comes.
            if (filled && format == AdFormat::Banner && banner) banner->Fill();
            reported(format, filled ? AdEvent::Loaded : AdEvent::LoadFailed, unit);
        });
    }

    bool IsReady(const std::string& unit) const override { return ready.contains(unit); }

    void Show(AdFormat format, const std::string& unit) override {
        // One load is good for one showing, so the unit stops being ready even if the display then
        // fails.
        ready.erase(unit);
        const bool rewarded = format == AdFormat::Rewarded;
        const HouseAdScreen::Style style{.seconds = rewarded ? 5.0f : 3.0f, .rewarded = rewarded};
        HouseAdScreen::Present(style, unit, [=, this](AdEvent event) {
            reported(format, event, unit);
            if (event == AdEvent::Displayed) Pay(format, unit, kFullScreenMicros);
        });
    }

    /// A house ad brings its own background.
    void CreateBanner(const std::string& unit, Color) override {
        // Replacing an earlier banner destroys its overlay and its fill, so a new load is needed.
        banner.emplace("services/banner", [=, this] { Pay(AdFormat::Banner, unit, kViewMicros); });
    }
    void SetBannerShown(const std::string&, bool shown) override {
        if (banner) banner->SetShown(shown);
    }
    void DestroyBanner(const std::string&) override { banner.reset(); }

private:
    void Pay(AdFormat format, const std::string& unit, int64_t micros) {
        paid({.revenue = static_cast<double>(micros) / 1e6,
              .networkName = "house",
              .adUnitIdentifier = unit,
              .adFormat = std::string(EnumName(format))});
    }

    bool running = false;
    std::set<std::string> ready;
    std::optional<AdView> banner;
};

class OfflineMobileAds final : public IMobileAds {
public:
    void Initialize(Reply<> initialized) override {
        OfflineNetwork::Send(Request::StartMobileAds, {}, [=](bool succeeded) {
            if (succeeded) initialized();
        });
    }

    void CreateView(AdFormat format, glm::ivec2 size) override {
        const bool isBanner = format == AdFormat::Banner;
        const auto seen = [=, this] {
            reported(format, AdEvent::Displayed, {});
            paid(format, {kViewMicros, "USD"});
        };
        // A second call for the same format keeps the existing view with its ad and arrangement,
        // and only the rectangle's size is updated.
        views.try_emplace(format, isBanner ? "services/banner" : "services/rectangle", seen);
        if (!isBanner) rectangleSize = size;
    }

    void MoveRectangle(glm::ivec2 position) override {
        // Position and size come in units of 1/160 inch. At 320 dpi the factor is 2, so position
        // (10, 100) with size 300 by 250 gives a left middle point of (20, 450) pixels. On a
        // screen 1800 pixels high the rise is then 0.5 - 0.25 = 0.25 of the height above the
        // centre.
        const Vec2 leftMiddle = (Vec2(position) + Vec2(0, rectangleSize.y / 2)) * PixelsPerDp();
        // As a share of the height, it keeps its place when the window is resized.
        views.at(AdFormat::Rectangle).arrange =
            std::bind_front(&OfflineMobileAds::PlaceRectangle, this, leftMiddle.x,
                            0.5f - leftMiddle.y / Display::Size().y);
    }

    void SetViewShown(AdFormat format, bool shown) override { views.at(format).SetShown(shown); }

    void Load(AdFormat format, const std::string& unit, const Extras&) override {
        const bool isAppOpen = format == AdFormat::AppOpen;
        // Asking for a new app open ad gives up the one held, so CanShowAppOpen is false until the
        // answer arrives.
        if (isAppOpen) holdsAppOpen = false;
        OfflineNetwork::Send(LoadRequest(format), unit, [=, this](bool filled) {
            if (!filled) return reported(format, AdEvent::LoadFailed, "no fill");
            if (isAppOpen) {
                holdsAppOpen = true;
            } else {
                views.at(format).Fill();
            }
            reported(format, AdEvent::Loaded, "house ad");
        });
    }

    bool CanShowAppOpen() const override { return holdsAppOpen; }

    void ShowAppOpen() override {
        holdsAppOpen = false;
        HouseAdScreen::Present({.seconds = 2}, {}, [this](AdEvent event) {
            reported(AdFormat::AppOpen, event,
                     event == AdEvent::DisplayFailed ? "the screen is not free" : "");
            if (event == AdEvent::Displayed) paid(AdFormat::AppOpen, {kFullScreenMicros, "USD"});
        });
    }

private:
    static float PixelsPerDp() { return Display::Dpi() / 160; }

    /// Never too small to read on a monitor, and never past the middle of a small window.
    void PlaceRectangle(float leftPixels, float rise, Widget& view) const {
        const float perUnit = ScreenCanvas::PixelsPerUnit();
        const Vec2 screen = Display::Size() / perUnit;
        const float left = leftPixels / perUnit;
        const float wanted = std::max(rectangleSize.x * PixelsPerDp() / perUnit, view.Size().x);
        // The view may reach from its left edge to the middle of the screen at most. With a screen
        // 400 units wide, left at 20 and 250 wanted, the width is 200 - 20 = 180, and a view 200
        // wide is scaled by 0.9. A left edge past the middle gives a width of 0.
        const float width = std::clamp(screen.x / 2 - left, 0.0f, wanted);
        view.GetObject().SetLocalScale(kOne * width / view.Size().x);
        view.SetAnchoredPosition({left, rise * screen.y});
    }

    std::map<AdFormat, AdView> views;
    Vec2 rectangleSize{0};
    bool holdsAppOpen = false;
};

class OfflineNativeAds final : public INativeAdLibrary {
public:
    /// House ads need no key.
    void setupNativeKey(std::string_view) override {}

    void loadNativeFull(const std::string& objectName) override {
        // Posts are delivered in order, so this message arrives ahead of the result that is sent
        // below.
        OfflineNetwork::Post([=] { Send(objectName, "onAdLoading"); });
        OfflineNetwork::Send(Request::LoadNative, {}, [=, this](bool filled) {
            loaded = filled;
            Send(objectName, filled ? "onLoadSuccess" : "onLoadFail");
        });
    }

    void setControlParams(bool v1, bool v2, bool v3, std::string_view ctaPos) override {
        style.sloganShown = v1;
        style.smallPrintShown = v2;
        style.animated = v3;
        style.actionOnTop = ctaPos == "top";
    }
    void setCloseButtonSize(std::string_view size) override {
        style.closeScale = size == "small" ? 0.7f : size == "large" ? 1.25f : 1;
    }
    void setCloseButtonCountdownTimer(int milliseconds) override {
        style.seconds = static_cast<float>(milliseconds) / 1000;
    }

    bool isNativeFullLoaded() const override { return loaded; }

    void showNativeFull(const std::string& objectName) override {
        loaded = false;
        HouseAdScreen::Present(style, {}, [=](AdEvent event) {
            if (event == AdEvent::Displayed) {
                Send(objectName, "OnAdPaidEvent", fmt::format("{}|USD", kFullScreenMicros));
            }
            if (event == AdEvent::DisplayFailed) Send(objectName, "onAdShowFailed");
            if (event == AdEvent::Hidden) Send(objectName, "onAdClosed");
        });
    }

private:
    static void Send(const std::string& objectName, std::string_view method,
                     std::string_view argument = {}) {
        // The receiver is looked up by name at each message, so one that has gone by then is
        // passed over in silence.
        const Object* object = Scene::FindObject(objectName);
        auto* receiver = object ? object->Find<INativeMessageReceiver>() : nullptr;
        if (receiver) receiver->OnNativeMessage(method, argument);
    }

    HouseAdScreen::Style style{.seconds = 2};
    bool loaded = false;
};

class OfflineConsent final : public IConsent {
public:
    void Reset() override { Storage::Preferences().Remove({kPreferenceKey}); }

    void Update(bool, Reply<Error> updated) override {
        OfflineNetwork::Send(Request::UpdateConsent, {}, [=](bool succeeded) {
            updated(succeeded ? Error() : "the consent information is unavailable");
        });
    }

    void ShowFormIfRequired(Reply<Error> dismissed) override {
        // Every way out goes through a post, so `dismissed` is never called from inside
        // ShowFormIfRequired, even when no form is needed.
        const auto end = [=](Error error) {
            OfflineNetwork::Post(std::bind_front(dismissed, error));
        };
        if (CanRequestAds()) return end({});
        if (!OfflineNetwork::Allows(Request::ShowConsentForm)) return end("the form did not load");

        Object& form = MakeOverlay("services/consent_form");
        form.Find<ConsentForm>()->answered.Subscribe(form, [=](bool accepted) {
            // The answer is stored first, so CanRequestAds is already true when `dismissed` is
            // called.
            Storage::Preferences().Set(kPreferenceKey,
                                       std::string(accepted ? kConsentGiven : kConsentRefused));
            end({});
        });
        form.SetActive(true);
    }

    // A refusal is stored as well, so either answer allows requests and keeps the form from coming
    // back until Reset.
    bool CanRequestAds() const override { return Storage::Preferences().Has(kPreferenceKey); }
};

}  // namespace

std::unique_ptr<IMediation> MakeOfflineMediation() {
    return std::make_unique<OfflineMediation>();
}

std::unique_ptr<IMobileAds> MakeOfflineMobileAds() {
    return std::make_unique<OfflineMobileAds>();
}

std::unique_ptr<INativeAdLibrary> MakeOfflineNativeAds() {
    return std::make_unique<OfflineNativeAds>();
}

std::unique_ptr<IConsent> MakeOfflineConsent() {
    return std::make_unique<OfflineConsent>();
}

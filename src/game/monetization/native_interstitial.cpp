/*
 * Sends load and show requests to the native ad library and turns the messages it sends back into
 * one-shot events. The first frame hands over the keys and loads an ad; closing an ad loads the
 * next, and failures retry after a delay up to a limit. The showing flag records that this
 * component stopped game time, so that EndShow restarts it just once for each show.
 */
#include "game/monetization/native_interstitial.h"

#include <charconv>

#include "game/monetization/ad_revenue.h"
#include "services/services.h"

namespace {

// Empties the event before calling, so a handler may set a new one without having it wiped
// afterwards.
void RaiseOnce(std::function<void()>& event) {
    if (const auto call = std::exchange(event, nullptr)) call();
}

// The whole text has to be one finite number: "1500" is accepted, while "", "15x" and "inf" give
// nothing.
std::optional<double> ParseFinite(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

void NativeInterstitial::Describe(Fields& fields) {
    fields.Add("nativeKeys", nativeKeys);
    fields.Add("retryDelay", retryDelay);
}

void NativeInterstitial::OnFirstFrame() {
    nativeAdUtils = Services::Get().nativeAds.get();
    CallSetupNativeKey(nativeKeys);
    LoadNativeAd();
}

void NativeInterstitial::CallSetupNativeKey(std::string_view keys) {
    if (nativeAdUtils) nativeAdUtils->setupNativeKey(keys);
}

bool NativeInterstitial::IsNativeFullLoaded() const {
    return nativeAdUtils && nativeAdUtils->isNativeFullLoaded();
}

void NativeInterstitial::ShowNativeFull() {
    if (!nativeAdUtils) return;
    nativeAdUtils->showNativeFull(GetObject().Path());
    showing = true;
    Time::SetScale(0);
}

void NativeInterstitial::LoadNativeAd() {
    if (nativeAdUtils) nativeAdUtils->loadNativeFull(GetObject().Path());
}

void NativeInterstitial::SetControlParram(bool v1, bool v2, bool v3, std::string_view ctaPos,
                                          std::string_view setCloseButtonSize) {
    if (!nativeAdUtils) return;
    nativeAdUtils->setControlParams(v1, v2, v3, ctaPos);
    nativeAdUtils->setCloseButtonSize(setCloseButtonSize);
}

void NativeInterstitial::setCloseButtonCountdownTimer(int sec) {
    // The library receives the seconds times 1000, so 5 becomes 5000.
    if (nativeAdUtils) nativeAdUtils->setCloseButtonCountdownTimer(sec * 1000);
}

void NativeInterstitial::OnNativeMessage(std::string_view method, std::string_view argument) {
    if (method == "onAdClosed") onAdClosed();
    if (method == "onLoadSuccess") onLoadSuccess();
    if (method == "onLoadFail") onLoadFail();
    if (method == "onAdShowFailed") onAdShowFailed();
    if (method == "onAdLoading") Log::Info("Đang tải quảng cáo interstital");
    if (method == "OnAdPaidEvent") OnAdPaidEvent(argument);
}

void NativeInterstitial::onAdClosed() {
    Log::Info("Đóng quảng cáo");
    // Game time runs again before the handler is called, so whatever the handler starts is not
    // frozen.
    EndShow();
    RaiseOnce(OnInterCloseEvent);
    StartRoutine(ReloadNextFrame());
}

void NativeInterstitial::onLoadSuccess() {
    Log::Info("Tải xong quảng cáo interstital");
    retryCount = 0;
    RaiseOnce(OnInterLoadedEvent);
}

// Raises the failure event even when no show was under way, unlike onAdShowFailed.
void NativeInterstitial::onLoadFail() {
    Log::Info("Không tải được quảng cáo interstital");
    Retry();
    EndShow();
    RaiseOnce(OnInterLoadedFailEvent);
}

void NativeInterstitial::onAdShowFailed() {
    Log::Info("Không có quảng cáo để hiển thị interstital");
    Retry();
    if (EndShow()) RaiseOnce(OnInterLoadedFailEvent);
}

void NativeInterstitial::OnAdPaidEvent(std::string_view message) {
    Log::Info("On Ad Paid Event Inter");
    const size_t bar = message.find('|');
    const std::optional<double> micros = ParseFinite(message.substr(0, bar));
    // "2500|USD" passes and reports "USD" as the second part. Without a bar the whole text may
    // still parse as a number, so the bars are counted too; none or two are rejected.
    if (!micros || std::ranges::count(message, '|') != 1) {
        return Log::Warning("OnAdPaidEvent received malformed message: {}", message);
    }
    const double value = *micros / kMicrosPerUnit;
    RevenueReport::OfNativeAd(value, message.substr(bar + 1));
    Log::Info("Inter Value:{}", value);
}

void NativeInterstitial::Retry() {
    // Three failures in a row each schedule a load; a fourth schedules none. A successful load
    // sets the count back to 0.
    if (retryCount >= maxRetries) return;
    ++retryCount;
    After(retryDelay, [this] { LoadNativeAd(); });
}

bool NativeInterstitial::EndShow() {
    // Touches the time scale only after a show of its own, so a failed background load does not
    // restart a game that was paused for another reason.
    if (showing) Time::SetScale(1);
    return std::exchange(showing, false);
}

Routine NativeInterstitial::ReloadNextFrame() {
    co_await NextFrame();
    LoadNativeAd();
}

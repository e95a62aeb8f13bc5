#pragma once

#include "engine/scene/component.h"
#include "services/native.h"

/// Drives the native full-screen ad library, and holds game time still while its ad is up.
/// Without the library every call is skipped.
class NativeInterstitial final : public Component, public INativeMessageReceiver {
public:
    void Describe(Fields& fields) override;

    bool IsNativeFullLoaded() const;
    void ShowNativeFull();
    void LoadNativeAd();
    void CallSetupNativeKey(std::string_view keys);
    void SetControlParram(bool v1, bool v2, bool v3, std::string_view ctaPos,
                          std::string_view setCloseButtonSize);
    void setCloseButtonCountdownTimer(int sec);

    void OnNativeMessage(std::string_view method, std::string_view argument) override;

    // Each is emptied as it is raised.
    std::function<void()> OnInterCloseEvent;
    std::function<void()> OnInterLoadedEvent;
    /// Also ends a show that fails.
    std::function<void()> OnInterLoadedFailEvent;

private:
    static constexpr int maxRetries = 3;

    void OnFirstFrame() override;
    void onAdClosed();
    void onLoadSuccess();
    void onLoadFail();
    void onAdShowFailed();
    static void OnAdPaidEvent(std::string_view message);
    void Retry();
    /// False if no show was under way.
    bool EndShow();
    Routine ReloadNextFrame();

    std::string nativeKeys;
    float retryDelay = 10;

    INativeAdLibrary* nativeAdUtils = nullptr;
    int retryCount = 0;
    bool showing = false;
};

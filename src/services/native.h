#pragma once

#include <string>
#include <string_view>

/// The native full-screen ad library, under its own method names. It answers by sending messages
/// to the scene object whose name it is given.
class INativeAdLibrary {
public:
    virtual ~INativeAdLibrary() = default;

    virtual void setupNativeKey(std::string_view nativeKeys) = 0;
    virtual void loadNativeFull(const std::string& objectName) = 0;
    virtual void setControlParams(bool v1, bool v2, bool v3, std::string_view ctaPos) = 0;
    virtual void setCloseButtonSize(std::string_view size) = 0;
    virtual void setCloseButtonCountdownTimer(int milliseconds) = 0;
    virtual bool isNativeFullLoaded() const = 0;
    virtual void showNativeFull(const std::string& objectName) = 0;
};

/// A component that native code can send messages to.
class INativeMessageReceiver {
public:
    virtual ~INativeMessageReceiver() = default;
    virtual void OnNativeMessage(std::string_view method, std::string_view argument) = 0;
};

/// Reads what native code has stored. Either call may throw.
class INativePreferences {
public:
    virtual ~INativePreferences() = default;

    virtual std::string GetString(std::string_view key, const std::string& fallback) = 0;
    virtual int GetInt(std::string_view key, int fallback) = 0;
};

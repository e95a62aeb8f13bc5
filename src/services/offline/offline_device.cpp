/*
 * Answers for the device from the desktop's environment, clock and window, and reads the native
 * preferences out of the game's own store.
 */
#include "services/offline/offline_device.h"

#include <ctime>

#include "engine/base/log.h"
#include "engine/platform/saved_values.h"
#include "engine/platform/window.h"

namespace {

class DesktopDevice final : public IDevice {
public:
    std::string Language() const override {
        // The first variable that is set and not empty wins, and its first two letters are the
        // language: "de_DE.UTF-8" gives "de".
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* locale = std::getenv(variable);
            if (locale && *locale) return std::string(locale).substr(0, 2);
        }
        return "en";
    }

    LocalTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // LocalTime counts seconds as a wall clock shows them, so the zone's offset is added: 7200
        // two hours east of UTC.
        return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
    }

    void OpenUrl(const std::string& url) override {
        Log::Info("Opening {}", url);
        if (Window::Exists()) Window::Get().OpenUrl(url);
    }
};

class StoredPreferences final : public INativePreferences {
public:
    std::string GetString(std::string_view key, const std::string& fallback) override {
        return Storage::Preferences().Get(key, fallback);
    }
    int GetInt(std::string_view key, int fallback) override {
        return Storage::Preferences().Get(key, fallback);
    }
};

}  // namespace

std::unique_ptr<IDevice> MakeDesktopDevice() {
    return std::make_unique<DesktopDevice>();
}

std::unique_ptr<INativePreferences> MakeStoredPreferences() {
    return std::make_unique<StoredPreferences>();
}

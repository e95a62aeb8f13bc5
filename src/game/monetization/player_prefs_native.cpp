/*
 * Reads strings and integers from the native preferences through one shared template, which deals
 * with a missing service and with exceptions so that callers get a value either way.
 */
#include "game/monetization/player_prefs_native.h"

#include "engine/base/log.h"
#include "services/services.h"

namespace Qrix::Utils::PlayerPrefsNative {
namespace {

// The getter comes as a member pointer, so both types share the same fallback; its name serves the
// error log only.
template <class T, class Getter>
T Read(std::string_view getterName, Getter get, std::string_view key, const T& valueDefault) {
    INativePreferences* preferences = Services::Get().nativePreferences.get();
    if (!preferences) {
        Log::Info("remainMemory nullllll");
        return valueDefault;
    }
    try {
        T value = (preferences->*get)(key, valueDefault);
        Log::Info("SharePref {} : {}", key, value);
        return value;
    } catch (const std::exception& error) {
        // Catches what derives from std::exception; anything else thrown would still reach the
        // caller.
        Log::Error("PlayerPrefsNative {} is error: {}\n{}", getterName, error.what(),
                   Log::CallStack());
        return valueDefault;
    }
}

}  // namespace

std::string GetString(std::string_view key, const std::string& valueDefault) {
    return Read("GetString", &INativePreferences::GetString, key, valueDefault);
}

int GetInt(std::string_view key, int valueDefault) {
    return Read("GetInt", &INativePreferences::GetInt, key, valueDefault);
}

}  // namespace Qrix::Utils::PlayerPrefsNative

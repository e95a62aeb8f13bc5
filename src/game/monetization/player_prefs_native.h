#pragma once

#include <string>
#include <string_view>

/// Reads the preferences that native code keeps. Any trouble is logged, and gives the default.
namespace Qrix::Utils::PlayerPrefsNative {

std::string GetString(std::string_view key, const std::string& valueDefault);
int GetInt(std::string_view key, int valueDefault);

}  // namespace Qrix::Utils::PlayerPrefsNative

#pragma once

#include <memory>

#include "services/device.h"
#include "services/native.h"

std::unique_ptr<IDevice> MakeDesktopDevice();
/// Reads the game's own preferences.
std::unique_ptr<INativePreferences> MakeStoredPreferences();

#pragma once

#include <memory>

#include "services/device.h"
#include "services/remote_config.h"
#include "services/reporting.h"

// Files beside the save. The first three hold one JSON object a line.
inline constexpr char kEventsFile[] = "events.jsonl";
inline constexpr char kRevenueFile[] = "revenue.jsonl";
inline constexpr char kRemindersFile[] = "reminders.jsonl";
inline constexpr char kRemoteConfigFile[] = "remote_config.json";

std::unique_ptr<IAnalytics> MakeOfflineAnalytics();
std::unique_ptr<IAttribution> MakeOfflineAttribution();
std::unique_ptr<INotifications> MakeOfflineNotifications();
/// A fetch fails without its file, and leaves the shipped one there for the next launch.
std::unique_ptr<IRemoteConfig> MakeOfflineRemoteConfig();

#pragma once

#include <memory>

#include "engine/base/per_run.h"
#include "services/advertising.h"
#include "services/device.h"
#include "services/native.h"
#include "services/remote_config.h"
#include "services/reporting.h"

/// The outside services of this run. None answers inside the call that asks it: replies and events
/// come at the start of a later frame, whatever the time scale.
struct Services {
    static Services& Get() {
        static PerRun<Services> services;
        return *services;
    }

    std::unique_ptr<IMediation> mediation;
    std::unique_ptr<IMobileAds> mobileAds;
    std::unique_ptr<IConsent> consent;
    std::unique_ptr<IInSceneAds> inSceneAds;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IRemoteConfig> remoteConfig;
    std::unique_ptr<INotifications> notifications;
    std::unique_ptr<IDevice> device;
    // These two are null in a build that lacks them.
    std::unique_ptr<INativeAdLibrary> nativeAds;
    std::unique_ptr<INativePreferences> nativePreferences;
};

/*
 * Registers the component and asset types that the offline ads use, then fills the whole table of
 * services with the local implementations in one assignment.
 */
#include "services/offline/offline_services.h"

#include "services/offline/consent_form.h"
#include "services/offline/house_ad_screen.h"
#include "services/offline/offline_ads.h"
#include "services/offline/offline_device.h"
#include "services/offline/offline_records.h"
#include "services/offline/placements.h"
#include "services/services.h"

void InstallOfflineServices() {
    ComponentTypes::Register<AdPlacement, ConsentForm, HouseAdScreen, Poster>();
    Assets::Register<HouseAds>();

    // The designators have to follow the order in which Services declares its members, and a
    // member that is not named here gets its default, so a new service needs a line of its own.
    Services::Get() = {.mediation = MakeOfflineMediation(),
                       .mobileAds = MakeOfflineMobileAds(),
                       .consent = MakeOfflineConsent(),
                       .inSceneAds = std::make_unique<OfflineInSceneAds>(),
                       .analytics = MakeOfflineAnalytics(),
                       .attribution = MakeOfflineAttribution(),
                       .remoteConfig = MakeOfflineRemoteConfig(),
                       .notifications = MakeOfflineNotifications(),
                       .device = MakeDesktopDevice(),
                       .nativeAds = MakeOfflineNativeAds(),
                       .nativePreferences = MakeStoredPreferences()};
}

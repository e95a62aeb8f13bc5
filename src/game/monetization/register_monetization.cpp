/*
 * Registers the component types of the monetization code with ComponentTypes in a single call. The
 * includes supply the full class definitions that the template arguments name, so adding a
 * component here takes both its header and an entry in one of the lists.
 */
#include "game/monetization/register_monetization.h"

#include "game/monetization/ad_display_scheduler.h"
#include "game/monetization/attribution.h"
#include "game/monetization/capture_tools.h"
#include "game/monetization/in_scene_ads.h"
#include "game/monetization/manager_ads.h"
#include "game/monetization/native_interstitial.h"
#include "game/monetization/notifications_manager.h"
#include "game/monetization/remote_pacing.h"
#include "game/monetization/ui_rating.h"
#include "game/monetization/ui_show_ads.h"

void RegisterMonetization() {
    ComponentTypes::Register<AdjustManager, AdvertyCameraRegisterOnScene, AdvertyManager,
                             ConfigFireBaseRemote, ManagerAds, NativeInterstitial>();
    // iOSNotifications adds nothing to Component, yet it is registered like the others.
    ComponentTypes::Register<AndroidNotifications, iOSNotifications, NotificationsManager>();
    ComponentTypes::Register<AdDisplayScheduler, UIRating, UIShowAds>();
    ComponentTypes::Register<CaptureOnly, CheatQuestIndex, MarketingFeatures>();
}

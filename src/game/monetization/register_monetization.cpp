#include "game/monetization/register_monetization.h"

#include "game/monetization/manager_ads.h"
#include "game/monetization/native_interstitial.h"

void RegisterMonetization() {
    ComponentTypes::Register<ManagerAds, NativeInterstitial>();
}

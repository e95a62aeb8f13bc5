/*
 * Gives the in-scene ad service its camera, the last known consent and a revenue handler before
 * starting it, then a new camera for later scenes.
 */
#include "game/monetization/in_scene_ads.h"

#include "engine/render/camera.h"
#include "game/monetization/ad_revenue.h"
#include "game/monetization/consent_flow.h"
#include "services/services.h"

namespace {

PerRun<Ref<Component>> instance;

}  // namespace

void AdvertyManager::OnCreate() {
    if (*instance) return GetObject().Destroy();
    *instance = this;
    GetObject().KeepAcrossScenes();

    IInSceneAds& service = *Services::Get().inSceneAds;
    service.SetMainCamera(Camera::Main());
    service.SetConsent(ConsentFlow::LastKnown());
    service.adReady.Subscribe(this, RevenueReport::OfInSceneAd);
    service.Initialize();
}

// A rejected duplicate is destroyed too, so just the registered instance may end the service.
void AdvertyManager::OnDestroy() {
    if (*instance == this) Services::Get().inSceneAds->Terminate();
}

void AdvertyCameraRegisterOnScene::OnFirstFrame() {
    Services::Get().inSceneAds->SetMainCamera(Camera::Main());
}

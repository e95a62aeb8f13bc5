/*
 * Puts house ads on posters in the world. A placement looks twice a second whether the in-scene
 * service, which holds the camera, sees its poster; if so it shows the next ad, reports it through
 * `adReady` and rests for `secondsPerAd`. Until the service is initialized and has a camera,
 * nothing is seen.
 */
#include "services/offline/placements.h"

#include "engine/render/camera.h"
#include "services/offline/offline_network.h"
#include "services/services.h"

void AdPlacement::Describe(Fields& fields) {
    fields.AddOrFind("poster", poster);
    fields.Add("resolution", resolution);
    fields.Add("viewDistance", viewDistance);
    fields.Add("secondsPerAd", secondsPerAd);
}

void AdPlacement::OnEnable() {
    StartRoutine(Serve());
}

Routine AdPlacement::Serve() {
    constexpr float kSecondsBetweenLooks = 0.5f;
    constexpr double kPrice = 0.004;
    while (true) {
        co_await Seconds{kSecondsBetweenLooks};
        auto* service = dynamic_cast<OfflineInSceneAds*>(Services::Get().inSceneAds.get());
        if (!service || !service->Sees(GetObject(), viewDistance)) continue;
        if (OfflineNetwork::Allows(Request::LoadInScene)) {
            poster->Show(HouseAds::Next());
            service->adReady(kPrice, static_cast<int>(resolution.x),
                             static_cast<int>(resolution.y));
        }
        // Waits after a refused request too, so with 30 seconds the next look comes after 30.5.
        co_await Seconds{secondsPerAd};
    }
}

void OfflineInSceneAds::SetMainCamera(Camera* newCamera) {
    camera = newCamera;
}

void OfflineInSceneAds::SetConsent(bool consented) {
    Log::Info("In-scene ads: consent is {}", consented);
}

bool OfflineInSceneAds::Sees(const Object& poster, float maxDistance) const {
    if (!running || !camera) return false;
    const Vec3 toPoster = poster.Position() - camera->Position();
    // A positive dot means the poster's forward points away from the camera.
    return Length(toPoster) <= maxDistance && glm::dot(toPoster, poster.Forward()) > 0 &&
           Frustum(camera->ViewProjection()).Touches(Sphere{poster.Position(), 0});
}

#pragma once

#include "services/advertising.h"
#include "services/offline/house_ads.h"

/// A poster in the world. It keeps its authored look until the camera first comes to face it, and
/// then takes a new ad whenever it is seen and its last has had its time.
class AdPlacement final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Serve();

    Ref<Poster> poster;
    Vec2 resolution{1024, 512};
    float viewDistance = 30;
    float secondsPerAd = 30;
};

class OfflineInSceneAds final : public IInSceneAds {
public:
    void SetMainCamera(Camera* newCamera) override;
    void SetConsent(bool consented) override;
    void Initialize() override { running = true; }
    void Terminate() override { running = false; }

    /// Whether it is running, and its camera has the front of `poster` in view.
    bool Sees(const Object& poster, float maxDistance) const;

private:
    Ref<Camera> camera;
    bool running = false;
};

#pragma once

#include "engine/render/camera.h"
#include "game/core/singleton.h"

/// Keeps labels and bubbles in the world turned to the camera, a few of them at a time.
class WorldCameraFollowManager final : public Singleton<WorldCameraFollowManager> {
public:
    void Describe(Fields& fields) override;

    /// With `canDisableWhenFar`, what shows or collides under it is off beyond `maxDistance`.
    void Register(Object* tf, bool canDisableWhenFar, float maxDistance);
    void Unregister(const Object* tf);
    void SetCanDisableWhenFar(const Object* tf, bool canDisable, float maxDistance);
    int GetRegisteredCount() const { return static_cast<int>(followConfigs.size()); }
    int GetVisibleCount() const;

private:
    struct FollowConfig {
        void SetCanDisable(bool canDisable);
        void SetVisible(bool visible);

        Ref<Object> transform;
        float maxDistance = 0;
        bool canDisableWhenFar = false;
        bool isCurrentlyVisible = true;
        std::vector<Ref<Component>> visuals;
    };

    void OnAfterFrame() override;
    void OnDestroy() override;
    std::vector<FollowConfig>::iterator FindConfig(const Object* tf);
    /// Answers whether it was turned.
    bool Follow(FollowConfig& config, Vec3 cameraPosition) const;

    float updateInterval = 0.05f;
    float cullingDistance = 100;
    int maxUpdatePerFrame = 15;
    Ref<Camera> mainCamera;  ///< The one that fills the screen, if none is given.

    std::vector<FollowConfig> followConfigs;
    double lastUpdateTime = 0;
    size_t currentUpdateIndex = 0;
};

#pragma once

#include "game/core/singleton.h"

/// Keeps registered objects active only near the camera, checking a few of them at a time.
class LODObjectActivator final : public Singleton<LODObjectActivator> {
public:
    void Describe(Fields& fields) override;

    /// A `maxDistance` of 0 or less stands for the default.
    void Register(Object* obj, float maxDistance = 0);
    /// Leaves it active.
    void Unregister(Object* obj);
    int GetTotalCount() const { return static_cast<int>(lodObjects.size()); }
    int GetActiveCount() const;

private:
    struct LODObject {
        Ref<Object> gameObject;
        float maxDistance;
    };

    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine Loop();
    void Pass(Vec3 cameraPosition);
    bool IsRegistered(const Object* obj) const;

    float updateInterval = 0.3f;
    int maxUpdatePerFrame = 10;
    float defaultMaxDistance = 50;

    std::vector<LODObject> lodObjects;
    Ref<Object> cameraTransform;
    size_t currentIndex = 0;
};

#pragma once

#include "engine/scene/component.h"

/// While enabled, carves an upright cylinder, widened by the surface's agent radius, out of the
/// mesh; the mesh follows within 0.1 s. It gives way to an enabled agent on its own object.
class NavMeshObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    friend class Navigation;
    friend class NavMeshAgent;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshHole();

    float radius = 0.3f;
    float height = 1.8f;  ///< Upward from the object.

    Ref<Component> ownAgent;
    std::optional<Vec3> carvedAt;
};

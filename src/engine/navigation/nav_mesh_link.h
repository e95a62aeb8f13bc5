#pragma once

#include "engine/navigation/nav_area.h"
#include "engine/scene/component.h"

/// While enabled, lets agents cross between two points of the mesh that are at most 7 m apart. It
/// is out of use for as long as an obstacle stands on one of its ends.
class NavMeshLink final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Before agents plan.
    int Order() const override { return -900; }

    /// In the world.
    Vec3 StartPoint() const { return GetObject().PointToWorld(startPoint); }
    Vec3 EndPoint() const { return GetObject().PointToWorld(endPoint); }
    NavArea Area() const { return area; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 startPoint{0, 0, -1};
    Vec3 endPoint{0, 0, 1};
    NavArea area;
};

/// The link that an agent is on, with its ends in the order of travel.
struct LinkCrossing {
    Vec3 start;
    Vec3 end;
    Ref<NavMeshLink> link;
};

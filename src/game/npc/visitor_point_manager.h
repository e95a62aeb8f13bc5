#pragma once

#include <map>
#include <span>

#include "game/core/singleton.h"

/// Keeps two visitors from standing at one point. An occupier that is inactive or gone holds none.
class VisitorPointManager final : public Singleton<VisitorPointManager> {
public:
    /// False for a point that is held, even by the same occupier.
    bool TryReservePoint(Object* point, Component& occupier);
    /// Reserves one of the free points at random; null when there is none.
    Object* GetAvailablePoint(std::span<const Ref<Object>> points, Component& occupier);
    /// Only if `occupier` holds it.
    void ReleasePoint(Object* point, const Component& occupier);
    void ReleaseAllPoints(const Component& occupier);

    bool IsPointOccupied(Object* point);
    /// With the stale reservations that nobody has asked about yet.
    int GetOccupiedPointCount() const { return static_cast<int>(occupiedPoints.size()); }

private:
    std::map<Ref<Object>, Ref<Component>> occupiedPoints;
};

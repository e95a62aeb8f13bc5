/*
 * Hands out standing points, each to one occupier at a time, through a map from point to occupier.
 * Reservations go stale when the occupier is gone or inactive, and are dropped when someone next
 * asks about the point.
 */
#include "game/npc/visitor_point_manager.h"

#include "engine/base/random.h"

bool VisitorPointManager::TryReservePoint(Object* point, Component& occupier) {
    if (!point || IsPointOccupied(point)) return false;
    occupiedPoints[point] = occupier;
    return true;
}

Object* VisitorPointManager::GetAvailablePoint(std::span<const Ref<Object>> points,
                                               Component& occupier) {
    // Shuffles a copy, so the caller's list keeps its order. Null entries are passed over by
    // TryReservePoint.
    std::vector<Ref<Object>> shuffled(points.begin(), points.end());
    Random::Shuffle(shuffled);
    for (Object* point : shuffled) {
        if (TryReservePoint(point, occupier)) return point;
    }
    return nullptr;
}

void VisitorPointManager::ReleasePoint(Object* point, const Component& occupier) {
    const auto entry = occupiedPoints.find(point);
    // Checking the holder keeps a late release from freeing a point that has since passed to
    // somebody else.
    if (entry != occupiedPoints.end() && entry->second == &occupier) occupiedPoints.erase(entry);
}

void VisitorPointManager::ReleaseAllPoints(const Component& occupier) {
    std::erase_if(occupiedPoints, [&](const auto& entry) { return entry.second == &occupier; });
}

bool VisitorPointManager::IsPointOccupied(Object* point) {
    const auto entry = occupiedPoints.find(point);
    if (entry == occupiedPoints.end()) return false;
    if (entry->second && entry->second->GetObject().IsActive()) return true;
    // The lookup also cleans up, which is why it is not const: TryReservePoint can then take the
    // point at once.
    occupiedPoints.erase(entry);
    return false;
}

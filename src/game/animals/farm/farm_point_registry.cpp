/*
 * Keeps a pool of points for each type and lends out free ones at random. A pool's two vectors
 * share their indexes: TryRegister sets the flag beside a point and Unregister clears it.
 * FarmPoint carries one such reservation between owners.
 */
#include "game/animals/farm/farm_point_registry.h"

#include "engine/base/random.h"

void FarmPointRegistry::PointGroup::Describe(Fields& fields) {
    fields.Require("type", type);
    fields.Add("points", points);
}

void FarmPointRegistry::Describe(Fields& fields) {
    std::vector<PointGroup> groups;
    fields.Add("groups", groups);
    for (const PointGroup& group : groups) {
        // A fresh pool drops earlier points and flags, so of two groups with the same type the
        // last one counts.
        PointPool& pool = _pools[group.type] = {};
        if (!group.points) continue;
        pool._all.assign(group.points->Children().begin(), group.points->Children().end());
        pool._occupied.resize(pool._all.size());
    }
}

Object* FarmPointRegistry::TryRegister(FarmPointType type) {
    PointPool& pool = _pools[type];
    _scratch.clear();
    for (size_t i = 0; i < pool._all.size(); ++i) {
        // A point that has gone null is passed over but keeps its slot, so the indexes of both
        // vectors still match.
        if (pool._all[i] && !pool._occupied[i]) _scratch.push_back(i);
    }
    if (_scratch.empty()) return nullptr;
    const size_t chosen = Random::Pick(_scratch);
    pool._occupied[chosen] = true;
    return pool._all[chosen];
}

void FarmPointRegistry::Unregister(FarmPointType type, const Object* point) {
    PointPool& pool = _pools[type];
    for (size_t i = 0; i < pool._all.size(); ++i) {
        if (pool._all[i].Get() == point) pool._occupied[i] = false;
    }
}

std::span<const Ref<Object>> FarmPointRegistry::GetAllPoints(FarmPointType type) const {
    const auto pool = _pools.find(type);
    if (pool == _pools.end()) return {};
    return pool->second._all;
}

int FarmPointRegistry::ReservedCount() const {
    int count = 0;
    for (const auto& [type, pool] : _pools) {
        count += static_cast<int>(std::count(pool._occupied.begin(), pool._occupied.end(), true));
    }
    return count;
}

FarmPoint& FarmPoint::operator=(FarmPoint&& other) noexcept {
    // This must come first, as Release needs the old registry and type to free the old point.
    Release();
    registry = other.registry;
    type = other.type;
    // Emptying the source turns its later Release into a no-op, so the point is not freed under
    // its new holder.
    point = std::exchange(other.point, nullptr);
    return *this;
}

FarmPoint FarmPoint::Reserve(FarmPointType type) {
    FarmPoint reserved;
    reserved.registry = FarmPointRegistry::InsIfAny();
    reserved.type = type;
    if (reserved.registry) reserved.point = reserved.registry->TryRegister(type);
    return reserved;
}

void FarmPoint::Release() {
    if (registry && point) registry->Unregister(type, point);
    point = nullptr;
}

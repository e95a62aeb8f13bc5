#pragma once

#include <map>
#include <span>

#include "game/core/singleton.h"

enum class FarmPointType {
    FoodTrough,
    WaterTrough,
    StrawPile,
    EggNest,
    TrashPile,
    NeutralWanderPoints,
    GrassPoint,
    CowBarnPoints,
    DogKennelPoint,
    DogToiletPoint,
    DogFoodBowlPoint,
    PigFieldPoint,
    InCageChickenTrashPile,
    PigWanderPoint,
    PigFoodTroughPoint,
    PigWaterTroughPoint
};

/// The places that farm animals walk to, by kind. A reservation keeps two animals off one of them.
class FarmPointRegistry final : public Singleton<FarmPointRegistry> {
public:
    void Describe(Fields& fields) override;

    /// Reserves a free point of that kind at random; null when there is none.
    Object* TryRegister(FarmPointType type);
    void Unregister(FarmPointType type, const Object* point);
    std::span<const Ref<Object>> GetAllPoints(FarmPointType type) const;
    int ReservedCount() const;

private:
    struct PointGroup {
        void Describe(Fields& fields);

        FarmPointType type{};
        Ref<Object> points;  ///< Its children are the points.
    };
    struct PointPool {
        std::vector<Ref<Object>> _all;
        std::vector<bool> _occupied;
    };

    std::map<FarmPointType, PointPool> _pools;
    std::vector<size_t> _scratch;
};

/// One animal's reservation. It is handed from state to state, and so is released only once.
class FarmPoint {
public:
    FarmPoint() = default;
    FarmPoint(FarmPoint&& other) noexcept { *this = std::move(other); }
    /// Releases what it held.
    FarmPoint& operator=(FarmPoint&& other) noexcept;

    /// Empty when none is free, or the scene has no registry.
    static FarmPoint Reserve(FarmPointType type);
    void Release();

    Object* Get() const { return point; }
    Object* operator->() const { return point; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<FarmPointRegistry> registry;
    FarmPointType type{};
    Ref<Object> point;
};

#pragma once

#include <optional>

#include "engine/animation/name_hash.h"
#include "game/animals/farm/farm_point_registry.h"

/// One thing on an animal's schedule. Each species has its own way of writing these down.
struct AnimalActivityEntry {
    void Describe(Fields& fields);

    bool isIdle = false;
    bool isWander = false;
    NameHash animStateName;  ///< Without one, whatever is playing goes on.
    Vec2 duration{4, 6};
    float weight = 1;
    bool requiresPoint = false;
    FarmPointType pointType{};

protected:
    void DescribeAnimation(Fields& fields);
    /// For a species whose files may send it to any kind of point, to play any state.
    void DescribeFreely(Fields& fields);
    void SetErrand(FarmPointType place, NameHash animation);
};

/// How an animal runs from whoever knocked it over.
struct FleeSettings {
    void Describe(Fields& fields);

    float fleeIdleTime = 0.5f;
    std::optional<float> jumpShortDuration;  ///< Of a startled hop before the run.
    float fleeRunTime = 2;
    float fleeSpeed = 4;
    float fleeDistance = 6;
};

/// The rests that a wandering animal takes, at the first point that it reaches after the interval.
struct WanderBreaks {
    void Describe(Fields& fields);

    float wanderIdleInterval = 8;
    Vec2 wanderIdleBreakDuration{1.5f, 3};
};

/// What every species' configuration has.
class AnimalBrainConfig : public DataAsset {
public:
    /// Null for an animal that wanders without a rest.
    virtual const WanderBreaks* Breaks() const { return nullptr; }

    std::vector<AnimalActivityEntry> activities;
    float walkSpeed;
    float stuckCheckInterval = 1.5f;
    float stuckThreshold = 0.1f;
    float ragdollRecoverTime = 2;

protected:
    explicit AnimalBrainConfig(float defaultWalkSpeed) : walkSpeed(defaultWalkSpeed) {}

    template <class Entry>
    void DescribeShared(Fields& fields) {
        std::vector<Entry> entries;
        fields.Add("activities", entries);
        activities.assign(entries.begin(), entries.end());
        fields.Add("walkSpeed", walkSpeed);
        fields.Add("stuckCheckInterval", stuckCheckInterval);
        fields.Add("stuckThreshold", stuckThreshold);
        fields.Add("ragdollRecoverTime", ragdollRecoverTime);
    }
};

/// Deals out the entries in shuffled rounds, in which each comes as often as its weight says, and
/// at least once.
class AnimalSchedule {
public:
    AnimalSchedule() = default;
    /// The entries outlive it.
    explicit AnimalSchedule(std::span<const AnimalActivityEntry> entries);

    bool IsEmpty() const { return _schedule.empty(); }
    /// It has entries, but no weight to tell them apart.
    bool IsWeightless() const { return !IsEmpty() && totalWeight <= 0; }
    const AnimalActivityEntry& Next();

private:
    std::vector<const AnimalActivityEntry*> _schedule;
    size_t _scheduleIdx = 0;
    float totalWeight = 0;
};

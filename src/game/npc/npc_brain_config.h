#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/assets.h"

/// What a hit does: nothing, a flinch, or a knockout.
enum class ReactionLevel { None, HitOnly, Full };

/// What every human brain reads from its configuration, in metres a second and seconds.
class INPCConfig {
public:
    virtual ~INPCConfig() = default;
    virtual ::ReactionLevel ReactionLevel() const = 0;
    virtual float WalkSpeed() const = 0;
    virtual float RunSpeed() const = 0;
    virtual float KnockoutDuration() const = 0;
    virtual float StandupDuration() const = 0;
    virtual float HitReactDuration() const = 0;
};

/// One row of a staff member's weighted routine.
struct ActivityEntry {
    void Describe(Fields& fields);

    /// An animator state, or the name of one of the member's own activities.
    std::string animStateName;
    /// The point to walk to first; empty or "-1" for none.
    std::string destinationKey;
    float duration = -1;
    float weight = 1;
    /// Negative for the base layer.
    int animLayerIndex = -1;
};

class NPCBrainConfig : public DataAsset, public INPCConfig {
public:
    void Describe(Fields& fields) override;

    ::ReactionLevel ReactionLevel() const override { return reactionLevel; }
    float WalkSpeed() const override { return walkSpeed; }
    float RunSpeed() const override { return runSpeed; }
    float KnockoutDuration() const override { return knockoutDuration; }
    float StandupDuration() const override { return standupDuration; }
    float HitReactDuration() const override { return hitReactDuration; }

    std::vector<ActivityEntry> activities;
    float walkSpeed = 2;
    float runSpeed = 5;
    Vec2 idleDuration{2, 4};
    float knockoutDuration = 5;
    float standupDuration = 2;
    float hitReactDuration = 1;
    ::ReactionLevel reactionLevel = ReactionLevel::Full;
    /// The chances of carrying on after a pain.
    float upperBodyBraveChance = 0.5f;
    float lowerBodyBraveChance = 0.7f;
    /// The chance of leaving after a fight, and the seconds until the member is back.
    float despawnChance = 0;
    float despawnRespawnDelay = 10;
};

#pragma once

#include "game/animals/farm/animal_brain.h"

class ChickenBrainConfig final : public AnimalBrainConfig {
public:
    ChickenBrainConfig() : AnimalBrainConfig(2) {}
    void Describe(Fields& fields) override;

    float jumpAnimDuration = 0.6f;
    FleeSettings flee{.jumpShortDuration = 1.057f};
};

/// Hops over fences, counts every hit as a tease, and runs from whatever upsets it.
class ChickenBrain final : public ConfiguredAnimalBrain<ChickenBrainConfig>,
                           public IFallbackTargetHittable {
public:
    ChickenBrain();
    void Describe(Fields& fields) override;

    /// Each part that a blow meets pushes it; the blow counts as one tease.
    void OnMeleeRagdollHit(Vec3 force, Vec3 hitPoint) override;
    /// It does not fall, and a caged one runs to the middle of the cage.
    void OnFallbackTargetHit() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void StartNextCycle() override { AdvanceSchedule(); }
    bool CrossLink(Owner walk, Tween::Callback across) override;
    void OnGotUp() override;

    bool confinedToCage = false;
    /// The frame of the last blow that counted, as one blow meets it at several parts at once.
    int64_t teasedInFrame = -1;
};

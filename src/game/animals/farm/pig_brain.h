/*
 * Declares the pig's settings and its brain, which follows a schedule and remembers the errand
 * that waits for an idle pause to end.
 */
#pragma once

#include "game/animals/farm/animal_brain.h"

enum class PigActivityType { Wander, Rollover, Eat, Drink };

class PigBrainConfig final : public AnimalBrainConfig {
public:
    PigBrainConfig() : AnimalBrainConfig(1.2f) {}
    void Describe(Fields& fields) override;
    const WanderBreaks* Breaks() const override { return &breaks; }

    float idleDuration = 2;
    WanderBreaks breaks;
    FleeSettings flee{.jumpShortDuration = std::nullopt, .fleeSpeed = 3};
};

/// Thinks it over before every errand, and runs off after a fall.
class PigBrain final : public ConfiguredAnimalBrain<PigBrainConfig> {
public:
    PigBrain();

private:
    void StartNextCycle() override;
    void OnIdleDone() override;
    void OnGotUp() override;

    void StartOrIdle(const AnimalActivityEntry& entry);

    // Not owned: it points at the entry that the schedule returned, and is null while no errand
    // waits.
    const AnimalActivityEntry* _pendingAfterIdle = nullptr;
};

#pragma once

#include "game/animals/farm/animal_brain.h"

class CowBrainConfig final : public AnimalBrainConfig {
public:
    CowBrainConfig() : AnimalBrainConfig(1.5f) {}
    void Describe(Fields& fields) override;

    bool wanderEnabled = false;
    float wanderDuration = 10;
    float idleDuration = 2;
    float idleAfterActivityChance = 0.5f;
};

/// Does everything where it stands, with a pause or a stroll in between, and bears no grudge.
class CowBrain final : public ConfiguredAnimalBrain<CowBrainConfig> {
public:
    CowBrain();

private:
    void StartNextCycle() override;
    void OnIdleDone() override { StartNextActivity(); }
    void OnWanderDone() override { StartNextActivity(); }
    void OnGotUp() override { StartNextActivity(); }

    void StartNextActivity();
    void StartWander();
};

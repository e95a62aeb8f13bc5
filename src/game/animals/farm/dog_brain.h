#pragma once

#include <set>

#include "game/animals/farm/animal_brain.h"

class VisitorBrain;

enum class DogActivityType { Wander, Sleep, Eat, ScratchDoor, Drink };

class DogBrainConfig final : public AnimalBrainConfig {
public:
    DogBrainConfig() : AnimalBrainConfig(1.5f) {}
    void Describe(Fields& fields) override;
    const WanderBreaks* Breaks() const override { return &breaks; }

    float runSpeed = 4;
    float idleDuration = 2;
    WanderBreaks breaks;
    int visitorKoThreshold = 5;
    float visitorCounterResetTime = 60;
    float chaseDuration = 20;
    float attackDistance = 1.5f;
    /// Within this, on the ground, it sits down under a player who is out of reach.
    float chaseEngageDistanceXZ = 8;
    float climbYThreshold = 1.2f;
    float attackAnimDuration = 1.2f;  ///< The bite lands halfway.
};

/// Goes for the player after a fall, after a run of knocked-out visitors, and for its master.
class DogBrain final : public ConfiguredAnimalBrain<DogBrainConfig> {
public:
    DogBrain() : ConfiguredAnimalBrain({.lingersOnPoint = true}) {}

    bool IsChasing() const;
    void StartNextCycle() override;
    void OnOwnerKnockedOutHandler(bool byPlayer);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnGotUp() override;

    void OnVisitorKnockedOut(VisitorBrain& visitor);
    void TriggerChase();

    std::set<int> _koSpawnIds;
    float _visitorCounterResetTimer = 0;
};

/// Runs at the player for one bite, and sits watching him while he is out of reach.
class DogChaseState final : public NPCState<DogBrain> {
public:
    explicit DogChaseState(Object& target) : _target(target) {}

private:
    void OnEnter() override { brain->PlayAnim("Run"_state); }
    void OnUpdate() override;
    void OnExit() override { brain->Stand(); }

    void Pursue(Vec3 target);
    void PerformAttack();

    Ref<Object> _target;
    bool _isAttacking = false;
    bool _isSitting = false;
};

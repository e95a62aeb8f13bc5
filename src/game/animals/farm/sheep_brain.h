#pragma once

#include "game/animals/farm/animal_brain.h"

class SheepBrainConfig final : public AnimalBrainConfig {
public:
    SheepBrainConfig() : AnimalBrainConfig(2) {}
    void Describe(Fields& fields) override;

    float runSpeed = 5;
    float attackTriggerRadius = 6;
    float attackExitRadius = 8;
    LayerMask targetLayerMask = LayerMask::All();
    float chargeStopDistance = 1.2f;
    float chargeBackOffset = 0.8f;  ///< How far short of the target the path ends.
    float attackChance = 0.5f;
    float attackOverlapRadius = 1.5f;
    float attackOverlapOffset = 0.6f;
    float attackOverlapOffsetY = 0.5f;
    LayerMask hitLayerMask = LayerMask::All();
    float unpinForce = 10;
    float muscleHitForce = 8;
    float attackCooldown = 20;
    float chaseGiveUpDuration = 10;
};

/// May charge anyone but the police who enters the sphere on its object, and always charges the
/// player after a fall.
class SheepBrain final : public ConfiguredAnimalBrain<SheepBrainConfig> {
public:
    SheepBrain();

    bool IsCharging() const;
    void OnChargeDone() { AdvanceSchedule(); }
    void OnChargeDoneWithCooldown();
    /// Whoever has been in range the longest; null if nobody is.
    Object* FindAlternativeTarget();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void StartNextCycle() override { AdvanceSchedule(); }
    bool CrossLink(Owner walk, Tween::Callback across) override;
    void OnGotUp() override;

    double _attackCooldownEnd = 0;
    std::vector<Rental<Object>> _targetsInRange;
};

/// Runs a target down, and butts everyone who is in front of the sheep by then.
class SheepChargeState final : public NPCState<SheepBrain> {
public:
    SheepChargeState(Object& target, bool forceAttack)
        : _target(target), _forceAttack(forceAttack) {}

    void NotifyTargetExited(const Object& leaver);

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { brain->Stand(); }

    void SetChargeDestination();
    void StartButt();
    void LandButt() const;
    void Butt(Collider& victim) const;

    Rental<Object> _target;
    bool _forceAttack;
    bool _attacked = false;
    Vec3 _lastTargetPos = kZero;
};

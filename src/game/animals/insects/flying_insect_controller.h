#pragma once

#include <array>

#include "game/animals/insects/insect.h"

/// Drifts about its zone and settles on perches. It steers by scoring sixteen level directions for
/// interest and for danger, and climbs or sinks apart from that.
class FlyingInsectController final : public Insect {
public:
    void Describe(Fields& fields) override;

    /// An idle insect takes off.
    void SetZone(InsectZone* zone) override;
    /// One frame of flight.
    void MoveToward(Vec3 target, float speedMult);
    void StopMovement() override;
    void FreezeRotation(bool freeze);
    void SetAvoidance(bool enabled);
    void SetAvoidanceDelayed(float delay);
    bool IsPerching() const { return _isPerching; }
    void SetPerching(bool v) { _isPerching = v; }

    void OnItemPickedUp(Object*) override { GoIdle(); }
    void OnItemDropped() override { GoWander(); }
    void OnHarpoonAttach() override { GoIdle(); }
    void OnHarpoonDetach() override { GoWander(); }

private:
    friend class FlyingPerchState;
    friend class FlyingWanderState;

    static constexpr int DirCount = 16;
    using ContextMap = std::array<float, DirCount>;
    static const std::array<Vec3, DirCount> Directions16;

    void OnEnable() override;
    void OnAfterFrame() override;
    void GoIdle();
    /// Not without a zone.
    void GoWander();
    void BuildInterest(Vec3 target);
    void BuildDanger();
    Vec3 BestHeading() const;
    float ApplyYAvoidance(float desiredY) const;

    float moveSpeed = 3;
    float rotationSpeed = 5;
    float changeTargetInterval = 3;
    float arriveDistance = 0.8f;
    float minHeight = 1, maxHeight = 3;
    float detectionRadius = 1.5f;
    LayerMask obstacleLayer;
    float flattenHeightFactor = 0;
    float zoneReturnWeight = 3;
    float perchChance = 0.25f;
    float perchDurationMin = 2, perchDurationMax = 6;
    std::string flySfxId;

    Vec3 _currentVelocity = kZero;
    bool _isPerching = false;
    bool _avoidanceEnabled = true;
    Tween avoidanceDelay;
    /// Spreads a swarm's searches over three frames.
    int _frameOffset = 0;
    bool hasMaps = false;
    ContextMap _interest{}, _danger{};
};

class FlyingIdleState final : public InsectIdleState {};

class FlyingWanderState final : public NPCState<FlyingInsectController> {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void PickTarget();

    Vec3 _target = kZero;
};

/// Comes down on a perch that has been reserved for it, and rests there.
class FlyingPerchState final : public NPCState<FlyingInsectController> {
public:
    explicit FlyingPerchState(Object& perch) : _perch(perch) {}

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void Land();

    Ref<Object> _perch;
    bool _landed = false;
};

#pragma once

#include "engine/scene/component.h"

class Animator;
class NavMeshAgent;

/// Ambles round a spot, and stops to face the player when asked.
class OutsideElephantController final : public Component {
public:
    void Describe(Fields& fields) override;
    /// False sends it wandering after a delay, whatever it was doing.
    void SetLookAtPlayer(bool state);

private:
    enum class State { Idle, Wander, LookAtPlayer };

    void OnCreate() override;
    void OnEnable() override { EnterIdle(); }
    void OnUpdate() override;
    void OnDisable() override;

    void Enter(State state, float duration);
    void EnterIdle();
    void EnterWander();
    void UpdateWander();
    std::optional<Vec3> DrawWanderPoint() const;
    void TurnToPlayer();

    Ref<Animator> animator;
    Ref<NavMeshAgent> agent;
    Ref<Object> wanderCenter;  ///< Wherever it stands, if there is none.
    float wanderRadius = 8;
    float moveSpeed = 1.5f;
    float minIdleDuration = 3, maxIdleDuration = 7;
    float minWanderDuration = 4, maxWanderDuration = 10;
    float lookAtRotateDuration = 0.5f;
    float resumeWanderDelay = 2;
    std::string idleAnimName = "Idle"_state;
    std::string walkAnimName = "Walk"_state;
    float animTransition = 0.3f;

    State _currentState = State::Idle;
    float _stateTimer = 0;
    float _stateDuration = 0;
    Tween _lookAtTween;
    Tween _resumeTween;
};

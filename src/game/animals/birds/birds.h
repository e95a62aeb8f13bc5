#pragma once

#include "engine/scene/component.h"

class Animator;
class ParticleSystem;

/// Sits at a waypoint looking about, and then flies in an arc to another.
class LittleBirdController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override { StartIdlePhase(); }
    void StartIdlePhase();
    void StartFlyPhase();
    void FaceAlongFlight();
    int GetNextWaypoint() const;

    Ref<Animator> animator;
    std::vector<Ref<Object>> waypoints;
    /// Over the straight distance.
    float flySpeed = 3;
    float idleDuration = 15;
    float lookAroundMinInterval = 2, lookAroundMaxInterval = 5;
    int _currentWaypoint = 0;
    Vec3 _previousPosition = kZero;
};

/// Idles, sleeps and preens on its perch, never doing one thing for too long.
class OldParrotController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    enum class Pastime { Idle, Sleep, Clean };

    void OnFirstFrame() override { PlayNext(); }
    void OnUpdate() override;
    void PlayNext();
    Pastime PickNext() const;

    Ref<Animator> animator;
    Ref<ParticleSystem> sleepVFX;
    std::optional<Pastime> _lastAnim;
    int _repeatCount = 0;
    float _timer = 0;
};

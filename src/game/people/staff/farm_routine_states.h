#pragma once

#include "game/people/staff/farm_npc_brain.h"

// What the staff do on `Activity`.

class FarmIdleState final : public NPCState<FarmNPCBrain> {
public:
    explicit FarmIdleState(float duration) : _duration(duration) {}

private:
    void OnEnter() override;
    void OnUpdate() override;

    float _duration;
};

/// Every walk of the staff. One that cannot get on gives up, and that counts as arriving.
class FarmGoToPointState final : public NPCState<FarmNPCBrain> {
public:
    /// `onReached` may be empty; it runs after the exit, and so may start the next walk.
    FarmGoToPointState(Object* destination, Tween::Callback onReached)
        : _destination(destination), OnReached(std::move(onReached)) {}

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { brain->Body().StopMovement(); }
    void SetOff();
    void WaitForPath();
    void WatchProgress();
    void Recover();
    void Finish();

    Ref<Object> _destination;
    Tween::Callback OnReached;
    Vec3 _targetPos = kZero;
    Vec3 _lastPos = kZero;
    float _stuckTimer = 0;
    float _pathWaitTimer = 0;
    bool _pathStarted = false;
    int _recoverAttempts = 0;
};

/// Plays the animator state that a row of the schedule names.
class FarmDoActionState final : public NPCState<FarmNPCBrain> {
public:
    /// Turns the way that `faceTarget` does, if there is one.
    FarmDoActionState(const ActivityEntry& entry, Object* faceTarget);

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    NameHash _animHash;
    int _animLayer;
    float _duration;
    Ref<Object> faceTarget;
};

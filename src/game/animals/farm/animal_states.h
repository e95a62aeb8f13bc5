#pragma once

#include "game/animals/farm/animal_brain.h"

/// A state that may hold a point, and gives it back however it ends.
class AnimalPointState : public NPCState<AnimalBrain> {
public:
    const Object* HeldPoint() const { return point.Get(); }

protected:
    explicit AnimalPointState(FarmPoint held) : point(std::move(held)) {}
    void OnExit() override { point.Release(); }

    FarmPoint point;
};

/// Stands for a while, with its species' call.
class AnimalIdleState final : public AnimalPointState {
public:
    AnimalIdleState(float duration, FarmPoint held)
        : AnimalPointState(std::move(held)), _duration(duration) {}

private:
    void OnEnter() override;
    void OnUpdate() override;

    float _duration;
};

/// Stands until something on the schedule can be started.
class AnimalWaitState final : public NPCState<AnimalBrain> {
    void OnEnter() override { brain->Stand(); }
    void OnUpdate() override { brain->StartNextCycle(); }
};

/// Walks to an entry's point and starts it there, or wherever it is hopelessly stuck.
class AnimalGoToState final : public AnimalPointState {
public:
    AnimalGoToState(const AnimalActivityEntry& entry, FarmPoint destination)
        : AnimalPointState(std::move(destination)), _entry(entry) {}

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void OnLinkCrossed();
    /// False if it has not been moving and cannot be put back on the mesh.
    bool KeepMoving();
    void Finish();

    const AnimalActivityEntry& _entry;
    float _stuckTimer = 0;
    Vec3 _lastPos = kZero;
    bool _traversingLink = false;
};

/// Turns the way that its point faces, if it has one, and then plays a state for a while.
class AnimalDoActivityState final : public AnimalPointState {
public:
    AnimalDoActivityState(NameHash animation, float duration, FarmPoint held)
        : AnimalPointState(std::move(held)), _animHash(animation), _duration(duration) {}

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void Begin();

    NameHash _animHash;
    float _duration;
    bool _timerActive = false;
};

/// Strolls from one of its species' wander points to another.
class AnimalWanderState final : public AnimalPointState {
public:
    AnimalWanderState(float duration, FarmPoint first)
        : AnimalPointState(std::move(first)), _duration(duration) {}

private:
    void OnEnter() override { WalkOn(); }
    void OnUpdate() override;
    void OnExit() override;

    void OnArrived();
    void TransitionToNext();
    void WalkOn();

    float _duration;
    float lastBreakEnd = 0;
    std::optional<float> breakEnd;  ///< While it rests.
    Tween _rotateTween;
};

/// Stands stunned, hops if it is that sort, and runs; all on real time.
class AnimalFleeState final : public NPCState<AnimalBrain> {
public:
    /// It runs to `refuge` if there is one, else away from `threat`, else straight ahead.
    AnimalFleeState(const FleeSettings& settings, Object* threat, Object* refuge = nullptr)
        : settings(settings), threat(threat), refuge(refuge) {}

private:
    void OnEnter() override;

    void Hop();
    void Run();
    Vec3 AwayFromThreat() const;

    const FleeSettings& settings;
    Ref<Object> threat;
    Ref<Object> refuge;
};

#pragma once

#include "game/people/visitors/visitor_brain.h"
#include "game/people/visitors/visitor_voice.h"

/// What the states of a visitor have in common.
class VisitorState : public NPCState<VisitorBrain> {
protected:
    static constexpr float kQuickFade = 0.15f;
    static constexpr float kFade = 0.2f;
    static constexpr float kSlowFade = 0.3f;

    NPCBody& Body() const { return brain->Body(); }
    const VisitorBehaviorConfig& Config() const { return brain->Config(); }
    const VisitorPoints& Points() const { return brain->Points(); }
    EmotionController& Face() const { return Body().Emotion(); }

    void Play(NameHash state, float fade) const;
    void Say(VisitorLine line) const;
    /// At an intensity between the two.
    void Show(Emotion emotion, float least, float most) const;
    void TurnTo(Quat rotation, float seconds) const;
    /// On real time. Unlike `AfterReal` it outlasts the state, though not the visit.
    void Later(float seconds, Tween::Callback call) const;

    /// Whether a reaction or an interrupt runs above the routine, and so has the legs.
    bool IsRoutineOverridden() const;
    /// The routine's way to stop, which leaves a flight from the park alone.
    void PauseOnTheSpot() const;
};

/// Takes the visitor to a point, and sets off again after whatever has stopped them on the way.
class VisitorTravelState : public VisitorState {
protected:
    void OnUpdate() override;

    void SetOff(Object& target, float speed, NameHash gait, float fade);
    Object& Target() const { return *_target; }

    virtual void OnArrived() = 0;
    /// The point is gone, or there is no ground to walk on.
    virtual void OnLost() = 0;
    virtual bool TryRejoinMesh() = 0;

private:
    void KeepGait() const;

    Ref<Object> _target;
    float speed = 0;
    NameHash gait;
};

/// Takes the visitor out of the park, one way or another.
class VisitorExitState : public VisitorTravelState {
protected:
    /// Null when the park has none.
    Object* RandomExit() const;
    Object* NearestExit() const;
    /// Without an exit the visitor is gone at once, and it answers false.
    bool HeadFor(Object* exit, float speed, NameHash gait, float fade);

    void OnArrived() override { brain->RequestDespawn(); }

private:
    void OnLost() override { OnArrived(); }
    bool TryRejoinMesh() override { return Body().TryWarpToNavMesh(); }
};

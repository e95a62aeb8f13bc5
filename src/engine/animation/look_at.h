#pragma once

#include "engine/scene/component.h"

/// Turns a head toward a target, on top of its pose and after every after-frame hook. The head
/// looks along its z axis, and lets go of a target that is behind this object's back.
class LookAt final : public Component {
public:
    void Describe(Fields& fields) override;

    Object* Target() const { return target; }
    /// Null lets the head go.
    void SetTarget(Object* newTarget) { target = newTarget; }
    float Weight() const { return weight; }
    /// 0..1; the head eases to it.
    void SetWeight(float newWeight) { weight = Clamp01(newWeight); }

private:
    friend class Animation;

    struct Turned {
        Quat posed = kNoRotation;
        Quat written = kNoRotation;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Solve(float seconds);
    void EaseTowardTarget(const Object& head, float seconds);
    void UndoTurn();

    std::vector<Ref<Object>> bones;  ///< They share the turn; the head is the last.
    Ref<Object> target;
    Vec3 offset = kZero;  ///< From the target, in the world.
    float weight = 1;
    float maxYaw = 70;
    float maxPitch = 35;
    float sharpness = 6;

    float yaw = 0;
    float pitch = 0;
    float easedWeight = 0;
    std::vector<Turned> turned;
};

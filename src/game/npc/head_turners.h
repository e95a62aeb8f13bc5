#pragma once

#include "engine/scene/component.h"

class LookAt;

/// Tilts a bone toward the player, on top of its pose, while the player is near.
class NPCLookAt final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    Ref<Object> neckBone;
    float minAngle = 5;
    float maxAngle = 60;
    float lookAtRange = 4;
    float weightSpeed = 3;

    Ref<Object> _target;
    float _currentWeight = 0;
};

/// Turns a neck part of the way toward a target, about its own vertical.
class NeckLookAt final : public Component {
public:
    void Describe(Fields& fields) override;

    Object* Target() const { return _target; }
    void SetTarget(Object* target) { _target = target; }
    void ClearTarget() { _target = nullptr; }

private:
    void OnAfterFrame() override;
    float WantedYaw() const;

    Ref<Object> neckBone;
    float rotationSpeed = 5;
    float maxAngle = 60;
    float influenceWeight = 0.5f;

    Ref<Object> _target;
    Quat _additionalRotation = kNoRotation;
};

/// Lets a head follow its target only while the player is near.
class VisitorLookAtRange final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<LookAt> lookAtController;
    float detectionRange = 5;

    Ref<Component> _player;
    std::optional<bool> _isInRange;
};

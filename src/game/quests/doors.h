#pragma once

#include "engine/scene/component.h"

class QuestInstance;
class QuestSO;
class RigidBody;

/// A door that wears a dummy lock until its quest is under way, and then the real one. It begins
/// open if an earlier run passed that quest.
class DoorControllerBase : public Component {
public:
    void Describe(Fields& fields) override;
    /// Calls `onComplete`, if given, once it stands open.
    virtual void OpenDoor(Tween::Callback onComplete) = 0;

protected:
    virtual void ForceOpenState() = 0;
    /// Takes both locks away for good.
    void RemoveLocks();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void HandleStepChanged(QuestInstance& running);
    void ShowLocks(bool fake, bool real);

    int requiredQuestIndex = 1;
    Ref<Object> fakeLock;
    Ref<Object> doorLock;
    Asset<QuestSO> quest;
};

/// Slides aside.
class DoorController final : public DoorControllerBase {
public:
    void Describe(Fields& fields) override;
    void OpenDoor(Tween::Callback onComplete) override;

private:
    void ForceOpenState() override;

    /// Its parent is switched off when it begins open, so that must hold nothing else.
    Ref<Object> door;
};

/// Turns and draws its bolt, and swings open.
class BoltDoorController final : public DoorControllerBase {
public:
    void Describe(Fields& fields) override;
    void OpenDoor(Tween::Callback onComplete) override;

private:
    void ForceOpenState() override;

    Ref<Object> bolt;
    Ref<Object> boltOpenTarget;
    Ref<Object> door;
    Quat doorOpenLocalEuler = kNoRotation;
    float boltRotateDuration = 0.3f;
    float boltMoveDuration = 0.3f;
    float doorOpenDuration = 0.8f;
};

/// Lets its bolt fall, and swings both wings open.
class BoltDropDoorController final : public DoorControllerBase {
public:
    void Describe(Fields& fields) override;
    void OpenDoor(Tween::Callback onComplete) override;

private:
    void ForceOpenState() override;

    Ref<Object> bolt;
    Ref<RigidBody> boltRigidbody;
    Ref<Object> boltOpenTarget;
    Ref<Object> doorLeft;
    Ref<Object> doorRight;
    Quat doorLeftOpenLocalEuler = kNoRotation;
    Quat doorRightOpenLocalEuler = kNoRotation;
    float boltMoveDuration = 0.3f;
    float doorOpenDuration = 0.8f;
};

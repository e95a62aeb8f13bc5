#pragma once

#include "engine/scene/component.h"
#include "game/core/item_contracts.h"

class Animator;
class DissolveOnInteractAbility;
class DoorControllerBase;
class QuestSO;
class QuestStepSO;

/// A door's lock: turns its key, opens the door, and only then reports.
class OpenDoorOnInteractAbility final : public Component, public IInteractReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemInteract() override;

private:
    void Release();
    void ReportOpened();

    Ref<Animator> _animator;
    Ref<Object> _key;
    Ref<Object> _lockObject;
    Ref<DoorControllerBase> _door;
    float _lockAnimDuration = 2.5f;
};

/// A lock that can be used only once its quest has reached a step, and is gone after that quest.
class QuestLockAbility final : public Component, public IInteractReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemInteract() override;
    bool IsUnlocked() const { return _isUnlocked; }

    /// By use, or because a quest starts when its own is already complete.
    Event<> OnUnlocked;

private:
    void OnCreate() override;
    void OnEnable() override;

    void HandleQuestStarted();
    void Refresh();
    bool HasReachedStep() const;
    bool ShouldAutoHide() const;

    Asset<QuestSO> quest;
    Asset<QuestStepSO> requiredStep;
    Ref<DissolveOnInteractAbility> dissolveAbility;
    bool _isUnlocked = false;
};

/// Keeps its item from being used until a quest lock has opened.
class LockGateAbility final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("linkedLock", linkedLock); }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void Refresh();

    Ref<QuestLockAbility> linkedLock;
};

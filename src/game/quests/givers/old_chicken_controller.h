#pragma once

#include "engine/animation/name_hash.h"
#include "engine/scene/component.h"
#include "game/core/npc_contracts.h"
#include "game/npc/npc_state.h"

class Animator;
class KnockoutManager;
class NavMeshAgent;
class NPCReceiverGuide;
class OldChickenDecorator;
class OldChickenQuestInteract;
class QuestBubbleInteract;
class QuestInstance;

/// A state of the type in force is left and entered again.
using OldChickenStateMachine = StateSlot;

/// The first quest giver. In her pen she sleeps unless the player or the quest needs her; late in
/// the campaign she leaves it to roam. Hit often enough, she pecks back.
class OldChickenController final : public Component, public INPCReceiver {
public:
    void Describe(Fields& fields) override;

    bool CanReceiveItem() const override;
    bool WantsItem(const ItemBase& item) const override;
    void ReceiveItem(ItemBase& item) override;
    void HighlightReceiver(bool state) override;

    /// Hits add up however far apart they are, but not during an attack.
    void OnHitByMelee();
    // Ignored once she roams.
    void OnPlayerEnterProximity();
    void OnPlayerExitProximity();

    const OldChickenStateMachine& FSM() const { return _fsm; }
    bool IsOutside() const { return _isOutside; }

    // For her states.
    template <class State, class... Args>
    void ChangeState(Args&&... arguments) {
        const auto next = std::make_shared<State>(std::forward<Args>(arguments)...);
        next->SetBrain(*this);
        _fsm.Change(next);
    }
    /// On to whatever she does next.
    void Decide();
    void PlayAnimation(NameHash hash, float t = 0.15f);

    // In the pen her agent is off, and these do nothing.
    void SetDestination(Vec3 pos) { MoveTo(pos, _moveSpeed); }
    void MoveTo(Vec3 pos, float speed);
    void StopMovement();
    bool HasReachedDestination() const;
    /// Null when there are none.
    Object* GetRandomWanderPoint() const;

    Object& SleepVFX() const { return *_sleepVFX; }
    KnockoutManager& Knockout() const { return *_knockoutManager; }
    Vec3 PlayerPosition() const;
    OldChickenDecorator* Decorator() const { return _decorator; }
    Vec2 IdleDuration() const { return _idleDuration; }
    Vec2 WanderDuration() const { return _wanderDuration; }
    Vec2 SleepDuration() const { return _sleepDuration; }
    float IdleWeight() const { return _idleWeight; }
    float WanderWeight() const { return _wanderWeight; }
    float SleepWeight() const { return _sleepWeight; }
    float AttackRange() const { return _attackRange; }
    float AttackSpeed() const { return _attackSpeed; }
    float AttackDamageDelay() const { return _attackDamageDelay; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override { _fsm.Update(); }

    void OnClaimButtonShown();
    void OnQuestFirstStarted();
    void OnQuestCompleted(QuestInstance& quest);
    void CheckUnlockOnLoad();
    void UnlockOutside();
    void SyncIdleSleepState();
    bool ShouldBeIdle() const;

    Ref<Animator> _animator;
    Ref<NavMeshAgent> _agent;
    Ref<QuestBubbleInteract> _questBubble;
    Ref<Object> _sleepVFX;
    Ref<NPCReceiverGuide> _receiverGuide;
    Ref<KnockoutManager> _knockoutManager;
    Ref<PlayerInteraction> _playerInteraction;
    Ref<OldChickenQuestInteract> _questInteract;
    Ref<OldChickenDecorator> _decorator;
    std::string _wanderPointsKey = "OldChickenWanderPoints"_point;
    /// Of the quest whose completion lets her out; never, if negative.
    int _unlockQuestIndex = -1;
    float _moveSpeed = 1.5f;
    Vec2 _idleDuration{3, 6}, _wanderDuration{4, 10}, _sleepDuration{8, 15};
    float _idleWeight = 2, _wanderWeight = 3, _sleepWeight = 1;
    float _attackRange = 1.5f;
    float _attackSpeed = 3;
    float _attackDamageDelay = 0.5f;
    int _hitsToTrigger = 2;

    OldChickenStateMachine _fsm;
    bool _isOutside = false;
    bool _playerNearby = false;
    int _hitCount = 0;
};

/// The volume round the old chicken: a safe room, in which the player counts as near her.
class OldChickenProximityDetector final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<OldChickenController> _controller;
    Ref<KnockoutManager> _knockoutManager;
};

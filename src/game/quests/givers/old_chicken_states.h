#pragma once

#include "engine/scene/component.h"
#include "game/npc/npc_state.h"

class ItemBase;
class OldChickenController;

using IOldChickenState = NPCState<OldChickenController>;

/// Ends after `_duration` while she roams, and never by itself in the pen.
class OldChickenRestState : public IOldChickenState {
protected:
    float _duration = 0;

private:
    void OnUpdate() override;
};

class OldChickenSleepState final : public OldChickenRestState {
    void OnEnter() override;
    void OnExit() override;
};

/// The only state in which she takes items.
class OldChickenIdleState final : public OldChickenRestState {
    void OnEnter() override;
};

/// Left during its own entry.
class OldChickenDecisionState final : public IOldChickenState {
    void OnEnter() override;
};

/// Walks toward a point for a while, and stands there if she is early.
class OldChickenWanderState final : public IOldChickenState {
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float _duration = 0;
    bool _moving = false;
};

class OldChickenHappyState final : public IOldChickenState {
    static constexpr float HappyDuration = 0.767f;

    void OnEnter() override;
};

/// One chase and one peck. In the pen she only turns, and waits for the player to come in reach.
class OldChickenAttackState final : public IOldChickenState {
    static constexpr float AttackAnimDuration = 2.367f;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    bool IsPlayerInRange() const;
    void Chase();
    void Peck();

    bool _attacking = false;
};

/// Floats the item to its place in the pen. If that is cut short, it stays the player's.
class OldChickenReceiveItemState final : public IOldChickenState {
public:
    OldChickenReceiveItemState(ItemBase& item, std::string targetId);

private:
    static constexpr float TweenDuration = 0.4f;

    void OnEnter() override;
    void OnExit() override { SetItemInFlight(false); }
    void SetItemInFlight(bool inFlight);
    void Complete();

    Rental<ItemBase> _item;
    std::string _targetId;
};

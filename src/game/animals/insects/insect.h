#pragma once

#include "game/animals/insects/insect_zone.h"
#include "game/core/item_contracts.h"
#include "game/npc/npc_state_machine.h"

class Animator;

/// What flyers and crawlers have in common: each is an item too, and lives in a zone.
class Insect : public Component, public IItemEventReceiver, public IHarpoonable {
public:
    void Describe(Fields& fields) override;

    virtual void SetZone(InsectZone* zone) { _zone = zone; }
    InsectZone* Zone() const { return _zone; }
    NPCStateMachine& StateMachine() { return _stateMachine; }
    virtual void StopMovement() { SetAnimatorSpeed(0); }
    void SetAnimatorSpeed(float speed);

    /// The carry component has already given it the throw's impulse.
    void OnItemThrown(Vec3) override { OnItemDropped(); }
    RigidBody* GetHarpoonRigidbody() const override { return _rb; }
    bool UsePhysicsPull() const override { return false; }
    bool StickOnly() const override { return false; }

    InsectType Type = InsectType::Bee;
    /// Raised as it is disabled, and then forgotten.
    Event<> OnReturnedToPool;

protected:
    void OnDisable() override;

    Ref<RigidBody> _rb;

private:
    void OnUpdate() override { _stateMachine.Update(); }

    Ref<Animator> animator;
    Ref<InsectZone> _zone;
    NPCStateMachine _stateMachine;
};

/// Keeps still: held, harpooned, falling, or without a home.
class InsectIdleState : public NPCState<Insect> {
private:
    void OnEnter() override { brain->StopMovement(); }
};

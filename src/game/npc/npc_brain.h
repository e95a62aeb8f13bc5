#pragma once

#include <span>

#include "engine/scene/component.h"
#include "game/npc/layered_fsm.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_brain_config.h"
#include "game/npc/npc_state_pool.h"

/// Base of every person's mind: runs the layered machine, and decides what the hits, heals and
/// burns that reach its body lead to.
class NPCBrain : public Component {
public:
    LayeredFSM& Fsm() { return fsm; }
    const LayeredFSM& Fsm() const { return fsm; }
    /// On the same object.
    NPCBody& Body() const { return *body; }
    /// May be null.
    virtual const INPCConfig* BaseConfig() const = 0;

    /// Starts a pooled `T`, an `NPCState` constructed from `arguments`, in place of whatever that
    /// layer holds.
    template <class T, class... Args>
    void Transition(StateLayer layer, Args&&... arguments) {
        fsm.ChangeState(Rent<T>(std::forward<Args>(arguments)...), layer);
    }
    /// For a state that is kept, or entered later. Letting go of it gives it back.
    template <class T, class... Args>
    std::shared_ptr<T> Rent(Args&&... arguments) {
        return _pools.Rent<T>(*this, std::forward<Args>(arguments)...);
    }

    /// A flinch or a knockout, by the reaction level.
    void OnHit();
    virtual bool CanBeHit() const;
    virtual bool CanHeal() const { return IsInterrupted(); }
    virtual bool CanBurn() const { return !IsInterrupted(); }
    virtual void HealKnockout() = 0;
    virtual void OnBurn() = 0;
    virtual void OnStandupComplete() {}
    /// Knocked out or on fire.
    bool IsInterrupted() const { return fsm.IsLayerActive(StateLayer::Interrupt); }
    /// A brain that can burn must tell the two apart.
    virtual bool IsKnockedOut() const { return IsInterrupted(); }

    // What the shared pain and poop reactions ask of each kind of person.
    /// The guard and SWAT are never given one.
    virtual bool IsLawEnforcement() const { return false; }
    /// As one begins: put the routine aside.
    virtual void SuspendForReaction() {}
    /// A pain was shrugged off.
    virtual void ResumeFromReaction() {}
    /// A pain was too much.
    virtual void LeaveAfterPain() {}
    /// The run to one of the `ExitPoints` is over.
    virtual void LeaveAfterPoop() {}
    /// The staff's, unless overridden.
    virtual std::span<const Ref<Object>> ExitPoints() const;

    // What the equipment slots ask.
    /// Whether a hand is held out for the player's item.
    virtual bool IsTakingItem() const { return false; }
    /// The item has already gone back to the pool.
    virtual void GoEating(ItemBase& /*item*/) {}

protected:
    void OnCreate() override;
    void OnFirstFrame() override { InitializeFSM(); }
    void OnUpdate() override { fsm.Update(); }

    virtual void InitializeFSM() = 0;
    /// What ends every knockout: the ragdoll may get up and is alive again, and `Interrupt` is
    /// cleared, so that the brain's own stand-up can follow on `Reactive`.
    void EndKnockout();
    virtual void OnTriggerKnockout() = 0;
    virtual void OnTriggerHitReaction() = 0;

    LayeredFSM fsm;

private:
    bool Reacts(ReactionLevel level) const;

    Ref<NPCBody> body;
    NPCStatePools _pools;
};

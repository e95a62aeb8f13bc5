#pragma once

#include "game/people/visitors/visitor_state.h"

// A visitor's day, on the `Activity` layer. It keeps coming back to idling, which picks what is
// next.

class VisitorIdleState final : public VisitorState {
private:
    void OnEnter() override;
    void OnUpdate() override;

    void ShowIdleFace() const;
    bool CovetsPlayersItem() const;
    void Decide() const;

    float _dur = 0;
};

/// Walks to a point that no other visitor holds.
class VisitorWalkState : public VisitorTravelState {
protected:
    void WalkToOneOf(const VisitorPoints::List& points);

private:
    void OnExit() override { Play(VisitorAnimHash::Locomotion, kFade); }
    void OnLost() override { brain->GoIdle(); }
    bool TryRejoinMesh() override;
};

class VisitorGoToObserveState final : public VisitorWalkState {
private:
    void OnEnter() override { WalkToOneOf(Points().observePoints); }
    void OnArrived() override { brain->GoObserveAction(&Target()); }
};

class VisitorObserveActionState final : public VisitorState {
public:
    explicit VisitorObserveActionState(Object* point) : _point(point) {}

private:
    void OnEnter() override;
    void OnUpdate() override;

    void ShowWatchingFace() const;
    bool CouldThrowAtPlayer() const;
    void Decide() const;

    Ref<Object> _point;
    float _dur = 0;
};

class VisitorGoToInteractState final : public VisitorWalkState {
private:
    void OnEnter() override { WalkToOneOf(Points().interactPoints); }
    void OnArrived() override;
};

/// Teases the animals.
class VisitorAnnoyState final : public VisitorState {
public:
    explicit VisitorAnnoyState(Object* target) : _target(target) {}

private:
    void OnEnter() override;
    void OnUpdate() override;

    bool CarriesStick() const;

    Ref<Object> _target;
    float _dur = 0;
};

/// Holds out a hand to the player.
class VisitorAskingState : public VisitorState {
protected:
    void HoldOutHand() const;
    ItemBase* HandItem() const { return Body().GetEquippedItem(EquipmentSlotType::Hand); }
    bool IsPlayerStillOffering() const;
};

/// Only begs: the hand takes nothing.
class VisitorRequestingState final : public VisitorAskingState {
private:
    void OnEnter() override;
    void OnUpdate() override;
};

/// Waits for the player's item for as long as it is on offer, and then puts it away.
class VisitorPlayerGiveState final : public VisitorAskingState {
private:
    enum class Phase { HoldingOut, Waiting, Received };

    void OnEnter() override { HoldOutHand(); }
    void OnUpdate() override;

    void Begin(Phase next, NameHash animation);
    void Receive(const ItemBase& item);

    Phase _phase = Phase::HoldingOut;
};

class VisitorEatingState final : public VisitorState {
public:
    explicit VisitorEatingState(const ItemBase& item);

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    /// The item itself is back in the pool.
    bool isGoodFood;
};

class VisitorHappyState final : public VisitorState {
private:
    void OnEnter() override;
    void OnUpdate() override;
};

class VisitorPukeState final : public VisitorState {
private:
    void OnEnter() override;
    void OnUpdate() override;
};

class VisitorGoToDespawnState final : public VisitorExitState {
public:
    explicit VisitorGoToDespawnState(DespawnReason reason) : _reason(reason) {}

private:
    void OnEnter() override;
    void OnExit() override { Play(VisitorAnimHash::Locomotion, kFade); }

    DespawnReason _reason;
};

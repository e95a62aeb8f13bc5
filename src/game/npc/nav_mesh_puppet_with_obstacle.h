#pragma once

#include "engine/scene/component.h"

class NavMeshAgent;
class NavMeshObstacle;
class NPCSlowEffect;
class Ragdoll;

/// Drives a person's agent. Someone who stands still becomes an obstacle that others walk round,
/// and someone who has fallen is neither agent nor obstacle.
class NavMeshPuppetWithObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

    NavMeshAgent& Agent() const { return *agent; }

    /// Ignored while the ragdoll is loose. An agent that is off starts 0.1 s later, once its own
    /// hole in the mesh has closed, and further destinations in that time are dropped.
    void SetDestination(Vec3 position, float speed);
    bool HasPendingDestination() const { return hasPendingDestination; }
    /// On its feet, with the agent off and not about to come on: a run must ask again.
    bool NeedsDestination() const;
    /// After a slowdown has begun or ended.
    void RefreshSpeed();

    void SetAutoCarvingEnabled(bool allowed);
    /// Switches everything off, for the pool.
    void ResetState();
    /// Takes the person off the mesh, so that something else can move them.
    void EnterManualHold();
    void ExitManualHoldAt(Vec3 onMeshPos);
    void WarpAndEnable(Vec3 onMeshPos);

private:
    void OnCreate() override;
    void OnDisable() override { CancelPendingDestination(); }
    void OnUpdate() override;

    void SetOff(Vec3 destination);
    void CancelPendingDestination();
    void MarkMoved();
    bool IsMoving() const;

    Ref<Ragdoll> puppet;
    float carvingTime = 0.5f;
    float moveThreshold = 0.1f;
    Ref<NavMeshAgent> agent;
    Ref<NavMeshObstacle> obstacle;

    double lastMoveTime = 0;
    Vec3 lastPosition = kZero;
    float requestedSpeed = 0;
    bool hasPendingDestination = false;
    Scope pendingDestination;
    Ref<NPCSlowEffect> _slowEffect;
    bool _autoCarvingDisabled = false;
};

/*
 * Switches a person between walking agent, standing obstacle and neither. The one is turned off
 * before the other comes on, because an obstacle carves away the mesh that the agent needs under
 * it. OnUpdate turns a standing agent into an obstacle, and SetDestination turns it back after a
 * short wait. Anything that moves the person by other means should go through the manual hold.
 */
#include "game/npc/nav_mesh_puppet_with_obstacle.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/ragdoll.h"
#include "game/npc/npc_slow_effect.h"

void NavMeshPuppetWithObstacle::Describe(Fields& fields) {
    fields.Require("puppet", puppet);
    fields.Add("carvingTime", carvingTime);
    fields.Add("moveThreshold", moveThreshold);
    fields.AddOrFind("agent", agent);
    fields.AddOrFind("obstacle", obstacle);
}

void NavMeshPuppetWithObstacle::OnCreate() {
    _slowEffect = Find<NPCSlowEffect>();
    requestedSpeed = agent->Speed();
    MarkMoved();
}

void NavMeshPuppetWithObstacle::OnUpdate() {
    if (!puppet->IsNormal()) {
        // Someone who falls in the middle of a link keeps the agent until a later update finds it
        // off the link.
        if (!agent->IsOnLink()) {
            agent->SetEnabled(false);
            obstacle->SetEnabled(false);
        }
        hasPendingDestination = false;
        return;
    }
    // With the agent off there is nothing to watch: an obstacle stays one until a destination or a
    // warp ends it.
    if (hasPendingDestination || !agent->IsEnabled()) return;

    obstacle->SetEnabled(false);
    if (agent->HasPath() && agent->GetPathStatus() == PathStatus::Invalid) {
        // Read before the reset, then asked for again. The clock restarts too, so someone whose
        // path is invalid does not turn into an obstacle between tries.
        const Vec3 destination = agent->Destination();
        agent->ResetPath();
        agent->SetDestination(destination);
        lastMoveTime = Time::Now();
    } else if (IsMoving()) {
        MarkMoved();
    } else if (!_autoCarvingDisabled && Time::Now() - lastMoveTime > carvingTime) {
        agent->SetEnabled(false);
        obstacle->SetEnabled(true);
    }
}

void NavMeshPuppetWithObstacle::SetDestination(Vec3 position, float speed) {
    constexpr float kHoleClosingSeconds = 0.1f;
    if (!puppet->IsNormal() || (hasPendingDestination && !agent->IsEnabled())) return;

    requestedSpeed = speed;
    obstacle->SetEnabled(false);
    MarkMoved();
    if (agent->IsEnabled()) {
        // The agent may have been switched on by a warp during the wait; the old timer would then
        // replace this destination with its own.
        CancelPendingDestination();
        SetOff(position);
        return;
    }
    hasPendingDestination = true;
    Tween::Delay(pendingDestination, kHoleClosingSeconds, [this, position] {
        hasPendingDestination = false;
        // Enabling snaps to the mesh, which would jerk someone who has fallen meanwhile.
        if (!puppet->IsNormal()) return;
        WarpAndEnable(Position());
        SetOff(position);
    }).OnRealTime();
}

bool NavMeshPuppetWithObstacle::NeedsDestination() const {
    return !agent->IsEnabled() && puppet->IsNormal() && !hasPendingDestination;
}

void NavMeshPuppetWithObstacle::RefreshSpeed() {
    // Worked out from the requested speed and not the agent's current one, so repeated calls do
    // not slow it twice.
    agent->SetSpeed(_slowEffect ? _slowEffect->ModifySpeed(requestedSpeed) : requestedSpeed);
}

void NavMeshPuppetWithObstacle::SetAutoCarvingEnabled(bool allowed) {
    _autoCarvingDisabled = !allowed;
    // Becomes an agent again at once, but without a destination.
    if (!allowed && obstacle->IsEnabled()) WarpAndEnable(Position());
}

void NavMeshPuppetWithObstacle::ResetState() {
    EnterManualHold();
    // Time elapsed since infinity is never above `carvingTime`, so no carving starts until
    // MarkMoved sets a real time.
    lastMoveTime = kInfinity;
}

void NavMeshPuppetWithObstacle::EnterManualHold() {
    CancelPendingDestination();
    agent->SetEnabled(false);
    obstacle->SetEnabled(false);
}

void NavMeshPuppetWithObstacle::ExitManualHoldAt(Vec3 onMeshPos) {
    // An agent that is already on stays where it is, and `onMeshPos` goes unused.
    if (!agent->IsEnabled()) return WarpAndEnable(onMeshPos);
    obstacle->SetEnabled(false);
    agent->SetStopped(false);
    MarkMoved();
}

void NavMeshPuppetWithObstacle::WarpAndEnable(Vec3 onMeshPos) {
    obstacle->SetEnabled(false);
    // Enabled before the warp, since an agent that is off cannot be placed on the mesh.
    agent->SetEnabled(true);
    agent->Warp(onMeshPos);
    agent->SetStopped(false);
    MarkMoved();
}

void NavMeshPuppetWithObstacle::SetOff(Vec3 destination) {
    agent->SetStopped(false);
    RefreshSpeed();
    agent->SetDestination(destination);
}

void NavMeshPuppetWithObstacle::CancelPendingDestination() {
    pendingDestination.End();
    hasPendingDestination = false;
}

void NavMeshPuppetWithObstacle::MarkMoved() {
    lastMoveTime = Time::Now();
    lastPosition = Position();
}

bool NavMeshPuppetWithObstacle::IsMoving() const {
    constexpr float kStandingSpeed = 0.1f;
    const bool hasWayToGo = agent->HasPath() && agent->GetPathStatus() == PathStatus::Complete &&
                            agent->RemainingDistance() > agent->StoppingDistance();
    // The distance is measured from the last marked place, so slow creeping adds up: six steps of
    // 0.02 exceed 0.1. Someone held up by a crowd still has way to go and counts as moving.
    return Distance(Position(), lastPosition) > moveThreshold ||
           Length(agent->Velocity()) > kStandingSpeed ||
           Length(agent->DesiredVelocity()) > kStandingSpeed || agent->IsOnLink() || hasWayToGo;
}

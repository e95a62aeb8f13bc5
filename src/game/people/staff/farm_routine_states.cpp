/*
 * Holds the states that fill Activity: idling, walking to a point, and playing a named animation.
 * Idle and animation end by their timers. A walk sets off, waits for its path, then watches its
 * progress; both a path that fails to come and a lack of progress lead to Recover, which warps to
 * nearby mesh and sets off again. Its endings of its own accord all go through Finish, which
 * leaves before it calls back.
 */
#include "game/people/staff/farm_routine_states.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace {

constexpr float kFade = 0.2f;

}  // namespace

void FarmIdleState::OnEnter() {
    brain->Body().StopMovement();
    brain->Body().PlayLocomotion(kFade);
}

void FarmIdleState::OnUpdate() {
    if (Timer() >= _duration) Leave();
}

void FarmGoToPointState::OnEnter() {
    constexpr float MaxSampleDistance = 2;
    if (!_destination) return Finish();
    const Vec3 point = _destination->Position();
    // A point with no mesh within 2 units is used as it stands, and the recovery deals with it if
    // no path is found.
    _targetPos = brain->Body().TrySampleNavMesh(point, MaxSampleDistance).value_or(point);
    _lastPos = brain->Position();
    SetOff();
    brain->Body().AnimatorController().PlayWalk(kFade);
}

void FarmGoToPointState::OnUpdate() {
    if (!_destination) return Finish();
    if (!_pathStarted) return WaitForPath();
    WatchProgress();
    // WatchProgress may have given up and finished the walk already, so the state must still be
    // entered before it is finished here.
    if (IsEntered() && brain->Body().HasReachedDestination()) Finish();
}

void FarmGoToPointState::SetOff() {
    _pathStarted = false;
    _pathWaitTimer = 0;
    brain->Body().SetDestination(_targetPos, brain->BrainConfig().walkSpeed);
}

void FarmGoToPointState::WaitForPath() {
    constexpr float PathWaitTimeout = 1;
    const NavMeshAgent& agent = brain->Body().Agent();
    _pathStarted = !agent.IsPathPending() && agent.HasPath();
    _pathWaitTimer += Time::Delta();
    if (!_pathStarted && _pathWaitTimer >= PathWaitTimeout) Recover();
}

void FarmGoToPointState::WatchProgress() {
    constexpr float StuckCheckInterval = 1.5f;
    constexpr float StuckThreshold = 0.1f;
    _stuckTimer += Time::Delta();
    if (_stuckTimer < StuckCheckInterval) return;
    _stuckTimer = 0;
    // Measured against the position at the previous check: having moved 0.05 in 1.5 seconds counts
    // as stuck, 0.5 does not.
    if (Distance(brain->Position(), _lastPos) < StuckThreshold) Recover();
    _lastPos = brain->Position();
}

void FarmGoToPointState::Recover() {
    constexpr int MaxRecoverAttempts = 3;
    constexpr float kSearchRadius = 3;
    // The count covers the whole walk, path timeouts and standstills together. Three attempts are
    // made; the fourth call gives up.
    if (++_recoverAttempts > MaxRecoverAttempts) return Finish();
    const auto ground = brain->Body().TrySampleNavMesh(brain->Position(), kSearchRadius);
    if (!ground) return Finish();
    brain->Body().Agent().Warp(*ground);
    SetOff();
}

void FarmGoToPointState::Finish() {
    // Taken out before leaving, so it runs at most once and does not depend on this state
    // afterwards. Leaving comes first because the callback may put a new state on this layer,
    // which a later Leave would disturb.
    const Tween::Callback reached = std::exchange(OnReached, nullptr);
    Leave();
    if (reached) reached();
}

FarmDoActionState::FarmDoActionState(const ActivityEntry& entry, Object* faceTarget)
    : _animHash(entry.animStateName),
      _animLayer(std::max(entry.animLayerIndex, 0)),
      _duration(entry.duration),
      faceTarget(faceTarget) {}

void FarmDoActionState::OnEnter() {
    constexpr float kTurnSeconds = 0.4f;
    brain->Body().StopMovement();
    if (!_animHash.IsEmpty()) brain->Body().PlayAnimation(_animHash, kFade, _animLayer);
    if (!faceTarget) return;
    Tween::Rotate(WhileEntered(), brain->GetObject(), faceTarget->Rotation(), kTurnSeconds)
        .WithEase(Ease::OutSine);
}

void FarmDoActionState::OnUpdate() {
    // A duration of zero ends the action at its first update.
    if (Timer() >= _duration) Leave();
}

void FarmDoActionState::OnExit() {
    brain->Body().AnimatorController().PlayWalk(kFade);
}

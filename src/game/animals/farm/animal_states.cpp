/*
 * The things a farm animal can be doing, each of which ends by asking the brain for what comes
 * next. That request may replace the running state, so it is the last thing a method does. A held
 * point is either moved on to the next state or given back on exit. Walking and wandering follow
 * the agent's arrival, while turns and link crossings are tweens that call back into the state.
 */
#include "game/animals/farm/animal_states.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/audio_manager.h"

namespace {

/// Nearer than this, a place has no direction.
constexpr float kSameSpot = 0.1f;

}  // namespace

void AnimalIdleState::OnEnter() {
    brain->Stand();
    if (const std::string_view call = brain->Kind().idleSound; !call.empty()) {
        AudioManager::Ins().PlaySFX(call);
    }
}

void AnimalIdleState::OnUpdate() {
    if (Timer() < _duration) return;
    point.Release();
    brain->OnIdleDone();
}

void AnimalGoToState::OnEnter() {
    _lastPos = brain->Position();
    brain->WalkTo(point->Position());
}

void AnimalGoToState::OnUpdate() {
    if (!point) return Finish();
    const NavMeshAgent& agent = brain->Agent();
    // The agent stays on the link during a crossing of the brain's own, and the flag keeps that
    // from starting again each frame.
    if (agent.IsOnLink() && !_traversingLink) {
        _traversingLink = brain->CrossLink(WhileEntered(), [this] { OnLinkCrossed(); });
    }
    // Standing still means nothing at these times, so neither the stuck check nor the arrival test
    // runs.
    if (_traversingLink || agent.IsPathPending()) return;
    if (!KeepMoving() || agent.HasArrived()) Finish();
}

void AnimalGoToState::OnExit() {
    brain->StopMovement();
    AnimalPointState::OnExit();
}

void AnimalGoToState::OnLinkCrossed() {
    _traversingLink = false;
    brain->Agent().CompleteLink();
    // Besides renewing the destination, this restarts an agent that the crossing had stopped and
    // brings back "Walk".
    if (point) brain->WalkTo(point->Position());
}

bool AnimalGoToState::KeepMoving() {
    constexpr float kSearchRadius = 3;

    const AnimalBrainConfig& config = brain->Config();
    _stuckTimer += Time::Delta();
    if (_stuckTimer < config.stuckCheckInterval) return true;
    _stuckTimer = 0;
    const Vec3 here = brain->Position();
    // Measures from the last check and stores this one. With the defaults, an animal that has
    // moved 0.05 in 1.5 seconds counts as stuck.
    if (Distance(here, std::exchange(_lastPos, here)) >= config.stuckThreshold) return true;

    const std::optional<Vec3> ground = Navigation::SamplePosition(here, kSearchRadius);
    if (!ground || !brain->Agent().Warp(*ground)) return false;
    // Otherwise the next check would take the warp itself for progress.
    _lastPos = brain->Position();
    brain->SetDestination(point->Position(), config.walkSpeed);
    return true;
}

void AnimalGoToState::Finish() {
    // Moving the point out keeps this state's exit from giving back what the activity now holds. A
    // false answer means a wander found no free point, so the brain chooses again.
    if (!brain->StartActivity(_entry, std::move(point))) brain->StartNextCycle();
}

void AnimalDoActivityState::OnEnter() {
    constexpr float kTurnSeconds = 0.3f;
    brain->StopMovement();
    if (!point) return Begin();
    Tween::Rotate(WhileEntered(), brain->GetObject(), point->Rotation(), kTurnSeconds)
        .WithEase(Ease::OutSine)
        .OnComplete([this] { Begin(); });
}

void AnimalDoActivityState::Begin() {
    if (!_animHash.IsEmpty()) brain->PlayAnim(_animHash);
    // The turn does not count: a 5 second activity at a point takes about 5.3 in all.
    RestartTimer();
    _timerActive = true;
}

void AnimalDoActivityState::OnUpdate() {
    if (!_timerActive || Timer() < _duration) return;
    // A point kept here is given back in OnExit, after the brain has reserved the next one.
    if (!brain->Kind().lingersOnPoint) point.Release();
    brain->StartNextCycle();
}

void AnimalDoActivityState::OnExit() {
    brain->PlayAnim("Idle"_state);
    AnimalPointState::OnExit();
}

void AnimalWanderState::OnUpdate() {
    // Checked first, so the time can run out in the middle of a rest or on the way to a point.
    if (Timer() >= _duration) return brain->OnWanderDone();
    if (!breakEnd) {
        // During the turn the agent has no path and could pass for arrived, which would pick yet
        // another point.
        if (!_rotateTween.IsActive() && brain->Agent().HasArrived()) OnArrived();
    } else if (Timer() >= *breakEnd) {
        breakEnd.reset();
        lastBreakEnd = Timer();
        TransitionToNext();
    }
}

void AnimalWanderState::OnExit() {
    brain->StopMovement();
    AnimalPointState::OnExit();
}

void AnimalWanderState::OnArrived() {
    const WanderBreaks* breaks = brain->Config().Breaks();
    // With an interval of 8, a point reached at 5 seconds is walked past and one at 9 brings a
    // rest. If that lasts until 11, the next rest comes at 19 or later.
    if (!breaks || Timer() - lastBreakEnd < breaks->wanderIdleInterval) return TransitionToNext();
    breakEnd = Timer() + Random::Range(breaks->wanderIdleBreakDuration);
    brain->Stand();
}

void AnimalWanderState::TransitionToNext() {
    constexpr float RotateDuration = 0.4f;

    // Reserved while it still holds this one, so that it is another.
    FarmPoint next = FarmPoint::Reserve(brain->Kind().wanderPoints);
    if (!next) return brain->OnWanderDone();
    point = std::move(next);
    brain->StopMovement();

    const Vec3 way = Flat(point->Position() - brain->Position());
    if (Length(way) <= kSameSpot) return WalkOn();
    _rotateTween =
        Tween::Rotate(WhileEntered(), brain->GetObject(), LookRotation(way), RotateDuration)
            .WithEase(Ease::InOutSine)
            .OnComplete([this] { WalkOn(); });
}

void AnimalWanderState::WalkOn() {
    if (point) brain->WalkTo(point->Position());
}

void AnimalFleeState::OnEnter() {
    brain->Stand();
    AfterReal(settings.fleeIdleTime, [this] { settings.jumpShortDuration ? Hop() : Run(); });
}

void AnimalFleeState::Hop() {
    brain->PlayAnim("JumpShort"_state);
    AfterReal(*settings.jumpShortDuration, [this] { Run(); });
}

void AnimalFleeState::Run() {
    constexpr float kSearchRadius = 5;
    const Vec3 aim =
        refuge ? refuge->Position() : brain->Position() + AwayFromThreat() * settings.fleeDistance;
    brain->SetDestination(Navigation::SamplePosition(aim, kSearchRadius).value_or(aim),
                          settings.fleeSpeed);
    brain->PlayAnim("Run"_state);
    // The run ends by time, not on arrival. By default, 6 units at speed 4 take 1.5 of the 2
    // seconds.
    AfterReal(settings.fleeRunTime, [this] { brain->StartNextCycle(); });
}

Vec3 AnimalFleeState::AwayFromThreat() const {
    const Vec3 away = threat ? Flat(brain->Position() - threat->Position()) : kZero;
    // Right on top of the threat, or without one, there is no direction to normalize, so it runs
    // the way it faces.
    return Length(away) < kSameSpot ? brain->Forward() : Normalized(away);
}

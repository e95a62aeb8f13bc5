/*
 * Alternates between idling and walking to random points on the navigation mesh, each for a drawn
 * time, until it is asked to face the player. Every change of state goes through Enter, which
 * restarts the timer, drops the path unless it walks, and picks the animation. OnUpdate never ends
 * the facing state; the delayed call set up by SetLookAtPlayer(false) does, or a fresh enabling,
 * which starts from idle.
 */
#include "game/quests/givers/outside_elephant_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/reference_handler.h"
#include "game/player/player_interaction.h"

void OutsideElephantController::Describe(Fields& fields) {
    fields.Require("animator", animator);
    fields.AddOrFind("agent", agent);
    fields.Add("wanderCenter", wanderCenter);
    fields.Add("wanderRadius", wanderRadius);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("minIdleDuration", minIdleDuration);
    fields.Add("maxIdleDuration", maxIdleDuration);
    fields.Add("minWanderDuration", minWanderDuration);
    fields.Add("maxWanderDuration", maxWanderDuration);
    fields.Add("lookAtRotateDuration", lookAtRotateDuration);
    fields.Add("resumeWanderDelay", resumeWanderDelay);
    fields.Add("idleAnimName", idleAnimName, NameKind::AnimatorState);
    fields.Add("walkAnimName", walkAnimName, NameKind::AnimatorState);
    fields.Add("animTransition", animTransition);
}

void OutsideElephantController::OnCreate() {
    constexpr float kStoppingDistance = 0.5f;
    agent->SetSpeed(moveSpeed);
    agent->SetStoppingDistance(kStoppingDistance);
}

void OutsideElephantController::OnDisable() {
    agent->ResetPath();
    _lookAtTween.Kill();
    // A pending resume would otherwise set a disabled elephant walking.
    _resumeTween.Kill();
}

void OutsideElephantController::OnUpdate() {
    _stateTimer += Time::Delta();
    if (_currentState == State::Wander) {
        UpdateWander();
    } else if (_currentState == State::Idle && _stateTimer >= _stateDuration) {
        EnterWander();
    }
}

void OutsideElephantController::SetLookAtPlayer(bool state) {
    // Cancels an earlier resume, so asking it to look again within the delay isn't undone by the
    // old timer. A repeated false starts the delay afresh.
    _resumeTween.Kill();
    if (state) {
        Enter(State::LookAtPlayer, kInfinity);
        TurnToPlayer();
    } else if (IsActiveAndEnabled()) {
        _resumeTween = After(resumeWanderDelay, [this] { EnterWander(); });
    }
}

void OutsideElephantController::Enter(State state, float duration) {
    const bool walks = state == State::Wander;
    _currentState = state;
    _stateTimer = 0;
    _stateDuration = duration;
    if (!walks) agent->ResetPath();
    animator->CrossFadeSeconds(walks ? walkAnimName : idleAnimName, animTransition);
}

void OutsideElephantController::EnterIdle() {
    Enter(State::Idle, Random::Range(minIdleDuration, maxIdleDuration));
}

void OutsideElephantController::EnterWander() {
    const std::optional<Vec3> point = DrawWanderPoint();
    // Finding no point isn't final: it idles, and tries again when that time is up.
    if (!point) return EnterIdle();
    Enter(State::Wander, Random::Range(minWanderDuration, maxWanderDuration));
    agent->SetDestination(*point);
}

void OutsideElephantController::UpdateWander() {
    constexpr float kPatience = 0.7f;
    if (agent->HasArrived() || _stateTimer >= _stateDuration) {
        EnterIdle();
    } else if (_stateTimer > kPatience * _stateDuration &&
               agent->RemainingDistance() > wanderRadius / 2) {
        EnterWander();
    }
}

std::optional<Vec3> OutsideElephantController::DrawWanderPoint() const {
    constexpr int kTries = 10;
    constexpr float kSnapDistance = 2;
    // Without a centre it draws round its present position, so the area drifts along with it.
    const Vec3 center = wanderCenter ? wanderCenter->Position() : Position();
    for (int i = 0; i < kTries; ++i) {
        const Vec2 offset = Random::InsideUnitCircle() * wanderRadius;
        const Vec3 near = center + Vec3(offset.x, 0, offset.y);
        // Snapping may move the point by up to 2, so it can end slightly outside the radius. The
        // first draw that lands near the mesh wins.
        if (const auto point = Navigation::SamplePosition(near, kSnapDistance)) return point;
    }
    return std::nullopt;
}

void OutsideElephantController::TurnToPlayer() {
    constexpr float kNearestSquared = 0.001f;
    const PlayerInteraction* player = ReferenceHandler::Ins().playerInteraction;
    // A missing player gives a zero offset, which the next test catches, so it simply doesn't
    // turn.
    const Vec3 toPlayer = player ? Flat(player->Position() - Position()) : kZero;
    if (LengthSquared(toPlayer) < kNearestSquared) return;
    _lookAtTween.Kill();
    // Turns once to where the player stands now and doesn't follow later movement. The earlier
    // turn is killed first so that two tweens don't pull at one rotation.
    _lookAtTween = Tween::Rotate(this, GetObject(), LookRotation(toPlayer), lookAtRotateDuration)
                       .WithEase(Ease::OutSine);
}

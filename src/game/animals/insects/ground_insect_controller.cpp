/*
 * Keeps a crawler glued to its surface while a wander state drives it in short runs. Each frame
 * the state moves and turns the body along the surface, and the after-frame step then probes for
 * that surface and turns the normal that the next move will use. The probes work only while the
 * footing is crawling, so a held or dropped insect is left to the hand or to physics. A fall ends
 * with a touch on the ground layer, which sets the normal and starts the crawl again.
 */
#include "game/animals/insects/ground_insect_controller.h"

#include "engine/base/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"

void GroundInsectController::Describe(Fields& fields) {
    Insect::Describe(fields);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("scaredSpeedMult", scaredSpeedMult);
    fields.Add("scaredDuration", scaredDuration);
    fields.Add("surfaceDetectDist", surfaceDetectDist);
    fields.Add("bodyOffset", bodyOffset);
    fields.Add("surfaceRadius", surfaceRadius);
    fields.Add("normalAlignSpeed", normalAlignSpeed);
    fields.Add("edgeProbeOffset", edgeProbeOffset);
    fields.Add("groundLayer", groundLayer);
    fields.Add("wallLayer", wallLayer);
    fields.Add("minWaitTime", minWaitTime);
    fields.Add("maxWaitTime", maxWaitTime);
    fields.Add("minMoveDistance", minMoveDistance);
    fields.Add("maxMoveDistance", maxMoveDistance);
}

void GroundInsectController::OnEnable() {
    // A pooled insect may still carry the normal of the last wall it crawled on.
    _surfaceNormal = kUp;
    StartCrawling();
}

void GroundInsectController::StartCrawling() {
    footing = Footing::Crawling;
    _rb->SetKinematic(true);
    StateMachine().ChangeState<GroundWanderState>(*this);
}

// Each probe runs only if the one before it missed: under the feet, then down from a point ahead
// with twice the reach, then straight ahead. Any hit turns the normal, but only the one underfoot
// moves the body.
void GroundInsectController::OnAfterFrame() {
    if (footing != Footing::Crawling) return;
    const auto probe = [this](Vec3 from, Vec3 direction, float reach) {
        const auto hit =
            Physics::SphereCast({from, direction}, surfaceRadius, reach, SurfaceLayer());
        if (hit)
            _surfaceNormal = Slerp(_surfaceNormal, hit->normal, Time::Delta() * normalAlignSpeed);
        return hit;
    };
    const Vec3 down = -GetObject().Up();
    if (const std::optional<RayHit> underfoot = probe(Position(), down, surfaceDetectDist)) {
        GetObject().SetPosition(underfoot->point + _surfaceNormal * bodyOffset);
    } else if (!probe(Position() + Forward() * edgeProbeOffset, down, 2 * surfaceDetectDist)) {
        probe(Position(), Forward(), surfaceDetectDist);
    }
}

void GroundInsectController::MoveOnSurface(Vec3 worldDirection, float speedMult) {
    // A direction almost along the normal leaves nothing to follow on the surface, so the insect
    // then keeps to the way it faces.
    const Vec3 along = ProjectOnPlane(worldDirection, _surfaceNormal);
    const Vec3 direction = Normalized(
        LengthSquared(along) < 0.001f ? ProjectOnPlane(Forward(), _surfaceNormal) : along);
    const float speed = MoveSpeed() * speedMult;
    GetObject().SetPose(
        Position() + direction * speed * Time::Delta(),
        Slerp(Rotation(), LookRotation(direction, _surfaceNormal), Time::Delta() * rotationSpeed));
    SetAnimatorSpeed(speed);
}

void GroundInsectController::OnScared() {
    // A new scare restarts the time instead of adding to it: scared again after 2 of 3 seconds, it
    // stays fast until second 5.
    _scaredTween.Kill();
    _scaredTween = Tween::Delay(WhileEnabled(), scaredDuration, nullptr);
}

void GroundInsectController::OnItemPickedUp(Object*) {
    footing = Footing::Held;
    _scaredTween.Kill();
    StateMachine().ChangeState<GroundInsectIdleState>(*this);
}

void GroundInsectController::OnItemDropped() {
    footing = Footing::Dropped;
    // Physics has to take over for it to fall; StartCrawling makes it kinematic again.
    _rb->SetKinematic(false);
}

void GroundInsectController::OnItemCollision(const Collision& collision, bool, bool) {
    if (footing != Footing::Dropped || !groundLayer.Has(collision.OtherObject().GetLayer())) return;
    // It feels for the ground with its feet, and would find none if it came down on its back.
    _surfaceNormal = collision.normal;
    GetObject().SetRotation(FromToRotation(GetObject().Up(), _surfaceNormal) * Rotation());
    StartCrawling();
}

void GroundInsectController::OnHarpoonAttach() {
    StateMachine().ChangeState<GroundInsectIdleState>(*this);
}

void GroundInsectController::OnHarpoonDetach() {
    StateMachine().ChangeState<GroundWanderState>(*this);
}

void GroundWanderState::OnUpdate() {
    if (_isMoving) {
        brain->MoveOnSurface(_moveDir, 1);
        if (CheckStuck()) return StartMoving();
    }
    if (Timer() >= _nextActionTime) _isMoving ? Rest() : StartMoving();
}

void GroundWanderState::StartMoving() {
    constexpr float kSlowestPlanned = 0.1f;
    _moveDir = PickWanderDirection();
    const float distance = Random::Range(brain->minMoveDistance, brain->maxMoveDistance);
    // At speed 2, a run of 6 units takes 3 seconds. The lower limit keeps a speed of 0 from
    // dividing by zero: 8 units are then planned for 80 seconds.
    _nextActionTime = Timer() + distance / std::max(kSlowestPlanned, brain->MoveSpeed());
    _stuckTimer = 0;
    _lastStuckCheckPos = brain->Position();
    _isMoving = true;
}

void GroundWanderState::Rest() {
    _isMoving = false;
    _nextActionTime = Timer() + Random::Range(brain->minWaitTime, brain->maxWaitTime);
    brain->StopMovement();
}

bool GroundWanderState::CheckStuck() {
    constexpr float StuckCheckInterval = 1;
    constexpr float StuckThreshold = 0.05f;
    _stuckTimer += Time::Delta();
    if (_stuckTimer < StuckCheckInterval) return false;
    _stuckTimer = 0;
    // The exchange hands back the position of the last check and stores the present one for the
    // next.
    return Distance(brain->Position(), std::exchange(_lastStuckCheckPos, brain->Position())) <
           StuckThreshold;
}

Vec3 GroundWanderState::PickWanderDirection() const {
    constexpr float ReturnDirSpreadAngle = 45;
    const Vec3 home = brain->Zone() ? brain->Zone()->GetReturnDirection(brain->Position()) : kZero;
    // From outside the zone it heads home, give or take 45 degrees. Inside, or with no zone, home
    // is zero and the whole circle is open.
    if (home != kZero)
        return AngleAxis(Random::Range(-ReturnDirSpreadAngle, ReturnDirSpreadAngle), kUp) * home;
    return AngleAxis(Random::Range(0.0f, 360.0f), kUp) * kForward;
}

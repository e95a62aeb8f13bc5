/*
 * Steers a flying insect by scoring sixteen level headings, for interest in the target and for
 * danger from obstacles, and moving along the blend of what remains. An idle insect starts to
 * wander once it has a zone. Wandering flies to random points and at times reserves a perch, and
 * perching lands, waits and goes back to wandering. The perch state switches off avoidance and
 * freezes rotation, and undoes both as it exits.
 */
#include "game/animals/insects/flying_insect_controller.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/core/audio_manager.h"

namespace {

constexpr int kFramesPerMap = 3;
constexpr float kNegligible = 0.001f;

}  // namespace

const std::array<Vec3, FlyingInsectController::DirCount> FlyingInsectController::Directions16 = [] {
    std::array<Vec3, DirCount> directions;
    // The steps are 360 / 16 = 22.5 degrees, so index 4 points 90 degrees from forward.
    for (int i = 0; i < DirCount; ++i)
        directions[i] = AngleAxis(i * 360.0f / DirCount, kUp) * kForward;
    return directions;
}();

void FlyingInsectController::Describe(Fields& fields) {
    Insect::Describe(fields);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("changeTargetInterval", changeTargetInterval);
    fields.Add("arriveDistance", arriveDistance);
    fields.Add("minHeight", minHeight);
    fields.Add("maxHeight", maxHeight);
    fields.Add("detectionRadius", detectionRadius);
    fields.Add("obstacleLayer", obstacleLayer);
    fields.Add("flattenHeightFactor", flattenHeightFactor);
    fields.Add("zoneReturnWeight", zoneReturnWeight);
    fields.Add("perchChance", perchChance);
    fields.Add("perchDurationMin", perchDurationMin);
    fields.Add("perchDurationMax", perchDurationMax);
    fields.Add("flySfxId", flySfxId, NameKind::Sound);
}

void FlyingInsectController::OnEnable() {
    // The random offset spreads the map rebuilds, so insects enabled together need not all query
    // physics in the same frame.
    _frameOffset = Random::Range(0, kFramesPerMap);
    // Makes the next MoveToward build new maps before it steers by them.
    hasMaps = false;
    SetAvoidance(true);
    GoIdle();
}

void FlyingInsectController::OnAfterFrame() {
    // Keeps only the yaw, so the insect flies level. A perched one is left alone, as it takes the
    // full rotation of its perch.
    if (!_isPerching) GetObject().SetRotation(AngleAxis(ToEuler(Rotation()).y, kUp));
}

void FlyingInsectController::SetZone(InsectZone* zone) {
    Insect::SetZone(zone);
    // Only an idle insect reacts, so a new zone does not interrupt a flight or a perch. The base
    // call comes first because GoWander checks Zone().
    if (StateMachine().CurrentState<FlyingIdleState>()) GoWander();
}

void FlyingInsectController::GoIdle() {
    StateMachine().ChangeState<FlyingIdleState>(*this);
}

void FlyingInsectController::GoWander() {
    if (Zone()) StateMachine().ChangeState<FlyingWanderState>(*this);
}

void FlyingInsectController::StopMovement() {
    _currentVelocity = kZero;
    Insect::StopMovement();
}

void FlyingInsectController::FreezeRotation(bool freeze) {
    if (freeze) _rb->SetAngularVelocity(kZero);
    _rb->SetRotationFrozen(freeze);
}

void FlyingInsectController::SetAvoidance(bool enabled) {
    // A delayed switch-on left from the last take-off would otherwise turn avoidance back on in
    // the middle of a new approach.
    avoidanceDelay.Kill();
    _avoidanceEnabled = enabled;
}

void FlyingInsectController::SetAvoidanceDelayed(float delay) {
    avoidanceDelay.Kill();
    avoidanceDelay = After(delay, [this] { _avoidanceEnabled = true; });
}

void FlyingInsectController::MoveToward(Vec3 target, float speedMult) {
    constexpr float kAgility = 6;
    // The first call builds the maps at once, and later calls do so every third frame. The frames
    // between steer by the last maps.
    if (!std::exchange(hasMaps, true) || (Time::Frame() + _frameOffset) % kFramesPerMap == 0) {
        BuildInterest(target);
        BuildDanger();
    }
    // The clamp gives full climb from 1 unit of height difference, and 0.3 at 0.3 units, so the
    // insect eases into its height. Heading and climb add up to at most about 1.41 times
    // moveSpeed, before speedMult.
    const float climb = ApplyYAvoidance(std::clamp(target.y - Position().y, -1.0f, 1.0f));
    const Vec3 desired = (BestHeading() + kUp * climb) * moveSpeed * speedMult;
    // At 60 frames a second this closes a tenth of the gap to the desired velocity per frame,
    // which rounds off turns.
    _currentVelocity = Lerp(_currentVelocity, desired, kAgility * Time::Delta());
    GetObject().SetPosition(Position() + _currentVelocity * Time::Delta());

    // With hardly any level movement there is no direction to face, so the old rotation stays.
    if (const Vec3 flat = Flat(_currentVelocity); LengthSquared(flat) > 1e-4f) {
        GetObject().SetRotation(
            Slerp(Rotation(), LookRotation(flat), Time::Delta() * rotationSpeed));
    }
    SetAnimatorSpeed(Length(_currentVelocity));
}

void FlyingInsectController::BuildInterest(Vec3 target) {
    Vec3 wish = Normalized(Flat(target - Position()));
    // A target straight above or below gives no level direction, so the insect keeps going
    // forward.
    if (wish == kZero) wish = Forward();
    if (const Vec3 home = Zone() ? Zone()->GetReturnDirection(Position()) : kZero; home != kZero) {
        wish = Normalized(Lerp(wish, Normalized(Flat(home)), zoneReturnWeight * Time::Delta()));
    }
    // Headings more than 90 degrees off the wish score 0, and one 22.5 degrees off scores about
    // 0.92.
    for (int i = 0; i < DirCount; ++i) _interest[i] = std::max(0.0f, Dot(wish, Directions16[i]));
}

void FlyingInsectController::BuildDanger() {
    constexpr float kTouching = 0.1f;
    _danger.fill(0);
    if (!_avoidanceEnabled) return;
    std::array<Collider*, 16> buffer;
    for (const Collider* obstacle :
         Physics::Overlap(buffer, Solid::Sphere(Position(), detectionRadius), obstacleLayer)) {
        const Vec3 offset = obstacle->ClosestPoint(Position()) - Position();
        const Vec3 level = Flat(offset);
        // An obstacle 0.3 across and 1 up counts as above, since 0.3 < 0.5. Such obstacles are
        // left to ApplyYAvoidance.
        const bool isAboveOrBelow = Length(level) < std::abs(offset.y) / 2;
        if (isAboveOrBelow || LengthSquared(level) < kNegligible) continue;
        // Danger grows as the gap closes: with a radius of 2, an obstacle 0.5 away weighs 0.75.
        const float weight =
            Length(offset) <= kTouching ? 1 : Clamp01(1 - Length(offset) / detectionRadius);
        const Vec3 threat = Normalized(level) * weight;
        // The strongest threat counts for each heading, so several weak ones do not add up.
        // Headings that lead away stay at 0.
        for (int i = 0; i < DirCount; ++i)
            _danger[i] = std::max(_danger[i], Dot(threat, Directions16[i]));
    }
}

Vec3 FlyingInsectController::BestHeading() const {
    Vec3 heading = kZero;
    for (int i = 0; i < DirCount; ++i)
        heading += Directions16[i] * Clamp01(_interest[i] - _danger[i]);
    if (LengthSquared(heading) >= kNegligible) return Normalized(heading);
    // When danger cancels out the interest, the insect turns away from the most dangerous heading.
    return -Directions16[std::ranges::max_element(_danger) - _danger.begin()];
}

float FlyingInsectController::ApplyYAvoidance(float desiredY) const {
    constexpr float kProbeRadius = 0.1f;
    constexpr float kReachShare = 0.8f;
    if (!_avoidanceEnabled || desiredY == 0) return desiredY;
    const Ray way{Position(), desiredY < 0 ? kDown : kUp};
    // A hit cancels only the climb or descent, and the level movement goes on.
    return Physics::SphereCast(way, kProbeRadius, detectionRadius * kReachShare, obstacleLayer)
               ? 0
               : desiredY;
}

void FlyingWanderState::OnEnter() {
    if (!brain->flySfxId.empty()) AudioManager::Ins().PlaySFX(brain->flySfxId);
    PickTarget();
}

void FlyingWanderState::PickTarget() {
    RestartTimer();
    _target = brain->Zone()->GetRandomPointInBounds(brain->minHeight, brain->maxHeight,
                                                    brain->flattenHeightFactor);
}

void FlyingWanderState::OnUpdate() {
    if (!brain->Zone()) return;
    brain->MoveToward(_target, 1);
    // The time limit gives up on a point that cannot be reached, such as one behind an obstacle.
    if (Distance(brain->Position(), _target) >= brain->arriveDistance &&
        Timer() < brain->changeTargetInterval)
        return;
    // A null perch, from the roll or from a failed reservation, just leads to the next point. A
    // reserved one is released by FlyingPerchState::OnExit.
    Object* perch =
        Random::Chance(brain->perchChance) ? brain->Zone()->TryReservePerch(brain->Type) : nullptr;
    perch ? brain->StateMachine().ChangeState<FlyingPerchState>(*brain, *perch) : PickTarget();
}

void FlyingPerchState::OnEnter() {
    brain->StopMovement();
    // Obstacles close to the perch would otherwise push the insect away from it.
    brain->SetAvoidance(false);
}

void FlyingPerchState::OnUpdate() {
    constexpr float SlowDownRadius = 1;
    constexpr float DirectApproachRadius = 0.4f;
    constexpr float LandSnapRadius = 0.12f;
    constexpr float kApproachSpeedShare = 0.4f;
    if (_landed) return;

    Object& insect = brain->GetObject();
    const float distance = Distance(insect.Position(), _perch->Position());
    if (distance < SlowDownRadius) {
        // The turn speeds up on approach: the factor is 1 at 1 unit, 3 at half a unit and 5 at the
        // perch.
        const float urgency = (1 - distance) * 4 + 1;
        insect.SetRotation(Slerp(insect.Rotation(), _perch->Rotation(),
                                 urgency * Time::Delta() * brain->rotationSpeed));
    }
    if (distance < DirectApproachRadius) {
        // Close in, it moves in a straight line without momentum, and MoveTowards does not
        // overshoot the perch.
        insect.SetPosition(MoveTowards(insect.Position(), _perch->Position(),
                                       brain->moveSpeed * kApproachSpeedShare * Time::Delta()));
    } else {
        brain->MoveToward(_perch->Position(), std::min(distance, 1.0f));
    }
    // Comes after MoveToward, which sets the animator speed from the falling velocity.
    brain->SetAnimatorSpeed(1);
    if (distance < LandSnapRadius) Land();
}

void FlyingPerchState::Land() {
    // Stops OnUpdate from landing again and starting a second timer.
    _landed = true;
    brain->GetObject().SetPose(_perch->Position(), _perch->Rotation());
    brain->StopMovement();
    // Without this, OnAfterFrame would flatten the rotation just taken from the perch.
    brain->SetPerching(true);
    brain->FreezeRotation(true);
    After(Random::Range(brain->perchDurationMin, brain->perchDurationMax),
          [this] { brain->GoWander(); });
}

void FlyingPerchState::OnExit() {
    constexpr float kTakeOffSeconds = 0.5f;
    brain->SetPerching(false);
    brain->FreezeRotation(false);
    // Runs on every exit, so the reservation is also given up when the insect leaves before it has
    // landed.
    if (brain->Zone()) brain->Zone()->ReleasePerch(_perch);
    brain->SetAvoidanceDelayed(kTakeOffSeconds);
}

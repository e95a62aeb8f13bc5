/*
 * Takes him onto walls and trees, along them and off again. A movement hit that passes
 * CanStartClimbing begins the climb; the stick then gives a speed in the wall's plane, to which
 * TrackWall adds whatever holds his distance. After each step AfterClimbing checks that the wall
 * is still there and looks for a ledge to go over. Each way out ends in StopClimbing, which hands
 * him back to the walking code.
 */
#include "game/player/jxw_character_animation.h"
#include "game/player/jxw_character_controller.h"

namespace {

/// Less of the stick than this is not a wish to go up or down.
constexpr float kDeliberateInput = 0.1f;
/// A surface within this many degrees of level is a floor, or the top of a ledge.
constexpr float kFloorSlope = 45;
// These numbers go to ClimbSurface; the wall is what StopClimbing goes back to.
constexpr int kWallSurface = 0;
constexpr int kTreeSurface = 1;

}  // namespace

void JXWCharacterController::TakeClimbingInputs(const PlayerCharacterInputs& inputs) {
    constexpr float kLeapAway = 0.8f;
    constexpr float kLeapUp = 0.5f;

    // Right as he sees it when facing the wall: for a wall ahead on +z, the normal is -z and this
    // gives +x.
    const Vec3 right = Normalized(Cross(_climbingNormal, Up()));
    _moveInputVector = Normalized(Up() * inputs.MoveAxisForward + right * inputs.MoveAxisRight) *
                       (std::abs(inputs.MoveAxisForward) + std::abs(inputs.MoveAxisRight));
    _lookInputVector = -_climbingNormal;

    const Vec3 cameraHeading = ProjectOnPlane(inputs.CameraRotation * kForward, Up());
    // Pushing forward with the view turned well away from the wall means leaving it. At 120
    // degrees, looking along the wall keeps him on, and looking straight out from it lets him go.
    if (Angle(cameraHeading, Motor->CharacterForward()) > MaxCameraOppositeAngle &&
        inputs.MoveAxisForward > kDeliberateInput) {
        StopClimbing();
    } else if (inputs.JumpDown) {
        // With JumpUpSpeed 10 this is 8 away from the wall and 5 up. It must be stored before
        // StopClimbing zeroes the normal.
        _internalVelocityAdd += (_climbingNormal * kLeapAway + Up() * kLeapUp) * JumpUpSpeed;
        StopClimbing();
    }
}

void JXWCharacterController::OnMovementHit(const MotorHit& hit) {
    if (IsClimbing()) {
        // Only a downward move ends the climb on a floor, so he can start up a wall while still
        // touching the ground.
        if (Angle(hit.normal, Up()) < kFloorSlope && _moveInputVector.y < 0) StopClimbing();
    } else if (CanStartClimbing(hit)) {
        StartClimbing(hit.normal, hit.point);
        isTree = hit.collider.HasTag("Tree");
        // Only trees need announcing, since StopClimbing has already put the animation back to
        // walls.
        if (isTree && Animation) Animation->ClimbSurface(kTreeSurface);
    }
}

bool JXWCharacterController::CanStartClimbing(const MotorHit& hit) const {
    constexpr float kMaxLean = 15;
    constexpr float kMinApproach = 0.3f;

    // The surface must lie within 15 degrees of upright, and he must move within about 73 degrees
    // of straight at it. Standing still fails, as a zero velocity has no approach.
    return AllowClimbing && !hit.isStable && ClimbableLayers.Has(hit.collider.GetLayer()) &&
           std::abs(Angle(hit.normal, -Gravity) - 90) < kMaxLean &&
           Dot(Normalized(Motor->Velocity()), -hit.normal) > kMinApproach &&
           Dot(Motor->CharacterForward(), -hit.normal) > FacingWallThreshold;
}

void JXWCharacterController::StartClimbing(Vec3 wallNormal, Vec3 wallPoint) {
    TransitionToState(CharacterState::Climbing);
    _climbingNormal = _smoothedWallNormal = wallNormal;
    // The smoothed point is where his feet should be, held off the surface, and not the contact
    // itself.
    _smoothedWallPosition = wallPoint + wallNormal * ClimbingOffsetFromWall;
    Animate(0, 0, false);
}

void JXWCharacterController::StopClimbing() {
    TransitionToState(CharacterState::Default);
    isTree = false;
    if (Animation) Animation->ClimbSurface(kWallSurface);
}

void JXWCharacterController::Climb(Vec3& velocity, float seconds) {
    constexpr float kDropAwaySpeed = 0.5f;

    velocity = _moveInputVector * ClimbingSpeed;
    // Sounded before the correction is added, so that being drawn to the wall makes no steps.
    PlayFootsteps(velocity, true);
    const std::optional<Vec3> correction = TrackWall(seconds);
    // With the wall lost, he is nudged off it at a slow speed; this reads the normal, so it comes
    // before StopClimbing.
    velocity = correction ? velocity + *correction : _climbingNormal * kDropAwaySpeed;
    const bool stepsDown = Motor->Ground().isStable && _moveInputVector.y < -kDeliberateInput;
    if (!correction || stepsDown) StopClimbing();
}

std::optional<Vec3> JXWCharacterController::TrackWall(float seconds) {
    constexpr float kMargin = 0.5f;
    constexpr float kTrunkProbeRadius = 0.2f;

    const Vec3 feet = Motor->TransientPosition();
    const std::optional<RayHit> wall =
        isTree ? Physics::SphereCast({feet, -_climbingNormal}, kTrunkProbeRadius,
                                     ClimbingOffsetFromWall + kMargin, ClimbableLayers)
               : ProbeWall(0, kMargin);
    if (!wall) return std::nullopt;

    const float blend = BlendFactor(ClimbingStickiness, seconds);
    _smoothedWallNormal = Slerp(_smoothedWallNormal, wall->normal, blend);
    _smoothedWallPosition =
        Lerp(_smoothedWallPosition, wall->point + wall->normal * ClimbingOffsetFromWall, blend);
    const Vec3 gap = _smoothedWallPosition - feet;
    if (Length(gap) >= MaxCorrectionDistance) return std::nullopt;
    // Zero means that he is close enough, whereas an empty result means that the wall is gone and
    // ends the climb.
    if (Length(gap) <= ClimbingDeadZone) return kZero;
    // Closes the blend's share of the gap within this step: 0.2 at a blend of 0.18 over 0.02
    // seconds gives 1.8. Only the part along the normal counts, so his movement over the wall is
    // not held back. The step must be longer than zero.
    const float speed = Dot(gap, _smoothedWallNormal) * blend / seconds;
    return _smoothedWallNormal * std::clamp(speed, -MaxCorrectionSpeed, MaxCorrectionSpeed);
}

std::optional<RayHit> JXWCharacterController::ProbeWall(float height, float margin) const {
    return Physics::Raycast({Motor->TransientPosition() + Up() * height, -_climbingNormal},
                            ClimbingOffsetFromWall + margin, ClimbableLayers);
}

std::optional<RayHit> JXWCharacterController::FindLedge() const {
    constexpr float kBelowWaist = 0.1f;
    constexpr float kWallMargin = 0.2f;
    constexpr float kAboveWaist = 0.3f;
    constexpr float kBeyondEdge = 0.1f;
    constexpr float kDepth = 1;

    const float waist = Motor->Capsule().Height() / 2;
    // With a height of 2, the ray leaves 0.9 above his feet; if it meets a wall within 0.5, the
    // edge is still higher than that.
    if (_moveInputVector.y <= kDeliberateInput || ProbeWall(waist - kBelowWaist, kWallMargin)) {
        return std::nullopt;
    }
    // Starts above the edge and a little inside the wall, so that the ray down lands on the top
    // and not on the face.
    const Vec3 above = Motor->TransientPosition() + Up() * (waist + kAboveWaist) -
                       _climbingNormal * (ClimbingOffsetFromWall + kBeyondEdge);
    const std::optional<RayHit> top = Physics::Raycast({above, -Up()}, kDepth, ClimbableLayers);
    return top && Angle(top->normal, Up()) < kFloorSlope ? top : std::nullopt;
}

void JXWCharacterController::ClimbOverLedge(const RayHit& ledgeHit) {
    constexpr float kClearance = 0.3f;
    constexpr float kBoost = 2;

    const Vec3 target = ledgeHit.point + (Up() - _climbingNormal) * kClearance;
    // The distance to the target is used as a speed, doubled: 1.2 up becomes 2.4 upward. The next
    // velocity step applies it, when he is no longer climbing.
    _internalVelocityAdd += (target - Motor->TransientPosition()) * kBoost;
    StopClimbing();
}

void JXWCharacterController::AfterClimbing() {
    constexpr float kMargin = 0.3f;

    // The wall at his feet is tested before the ledge, because a ledge is open at the waist with
    // wall still below.
    if (!ProbeWall(0, kMargin)) {
        StopClimbing();
    } else if (const std::optional<RayHit> ledge = FindLedge()) {
        ClimbOverLedge(*ledge);
    } else {
        const Vec3 velocity = LocalVelocity();
        Animate(velocity.y, velocity.x, false);
    }
}

/*
 * Carries out on-foot and airborne movement, and switches between that and climbing. Inputs are
 * kept as vectors and flags until the motor's callbacks use them: UpdateRotation turns and leans
 * him, UpdateVelocity walks, drops or climbs him and then applies a jump and any stored push, and
 * AfterCharacterUpdate settles timers, crouching and animation. JumpIfAsked and KeepJumpTimes
 * share the jump flags, so the first must run in the velocity step and the second after it.
 */
#include "game/player/jxw_character_controller.h"

#include "game/player/jxw_character_animation.h"
#include "game/player/jxw_character_audio_manager.h"

namespace {

// Crouching keeps this radius. At the default crouched height of 1, twice the radius, the capsule
// is just a sphere, so a lower height would leave no room for its two caps.
constexpr float kCapsuleRadius = 0.5f;
constexpr float kStandingHeight = 2;

}  // namespace

void JXWCharacterController::Describe(Fields& fields) {
    // Motor and MeshRoot are used without a null check, which is why they are required; Animation
    // may be left out and is tested before use.
    fields.Require("Motor", Motor);
    fields.Add("Animation", Animation);
    fields.Add("MaxStableMoveSpeed", MaxStableMoveSpeed);
    fields.Add("StableMovementSharpness", StableMovementSharpness);
    fields.Add("OrientationSharpness", OrientationSharpness);
    fields.Add("OrientationMethod", orientationMethod);
    fields.Add("MaxAirMoveSpeed", MaxAirMoveSpeed);
    fields.Add("AirAccelerationSpeed", AirAccelerationSpeed);
    fields.Add("Drag", Drag);
    fields.Add("AllowJumpingWhenSliding", AllowJumpingWhenSliding);
    fields.Add("JumpUpSpeed", JumpUpSpeed);
    fields.Add("JumpScalableForwardSpeed", JumpScalableForwardSpeed);
    fields.Add("JumpPreGroundingGraceTime", JumpPreGroundingGraceTime);
    fields.Add("JumpPostGroundingGraceTime", JumpPostGroundingGraceTime);
    fields.Add("IgnoredColliders", IgnoredColliders);
    fields.Add("BonusOrientationMethod", bonusOrientationMethod);
    fields.Add("BonusOrientationSharpness", BonusOrientationSharpness);
    fields.Add("Gravity", Gravity);
    fields.Require("MeshRoot", MeshRoot);
    fields.Require("CameraFollowPoint", CameraFollowPoint);
    fields.Add("CrouchedCapsuleHeight", CrouchedCapsuleHeight);
    fields.Add("AllowClimbing", AllowClimbing);
    fields.Add("ClimbingSpeed", ClimbingSpeed);
    fields.Add("ClimbingOffsetFromWall", ClimbingOffsetFromWall);
    fields.Add("MaxCorrectionDistance", MaxCorrectionDistance);
    fields.Add("MaxCorrectionSpeed", MaxCorrectionSpeed);
    fields.Add("ClimbingStickiness", ClimbingStickiness);
    fields.Add("ClimbingDeadZone", ClimbingDeadZone);
    fields.Add("FacingWallThreshold", FacingWallThreshold);
    fields.Add("ClimbableLayers", ClimbableLayers);
    fields.Add("MaxCameraOppositeAngle", MaxCameraOppositeAngle);
}

void JXWCharacterController::OnCreate() {
    Motor->SetController(this);
    audioManager = Find<JXWCharacterAudioManager>();
    if (audioManager) audioManager->Initialize();
}

void JXWCharacterController::SetInputs(const PlayerCharacterInputs& inputs) {
    if (IsClimbing()) {
        TakeClimbingInputs(inputs);
    } else {
        TakeWalkingInputs(inputs);
    }
}

// The vectors are taken as they come, in world space and unclamped: a MoveVector longer than 1
// walks faster than MaxStableMoveSpeed.
void JXWCharacterController::SetInputs(const AICharacterInputs& inputs) {
    _moveInputVector = inputs.MoveVector;
    _lookInputVector = inputs.LookVector;
}

void JXWCharacterController::AddVelocity(Vec3 velocity) {
    // Pushes add up until UpdateVelocity takes them all at once. The climbing code writes to the
    // sum directly, because its leaps are stored while this check would still refuse them.
    if (!IsClimbing()) _internalVelocityAdd += velocity;
}

void JXWCharacterController::TransitionToState(CharacterState newState) {
    // The state has already changed when the exit hook runs, so the hook must judge by its
    // argument and not by IsClimbing.
    OnStateExit(std::exchange(state, newState));
    OnStateEnter(newState);
}

void JXWCharacterController::OnStateEnter(CharacterState entered) {
    if (entered != CharacterState::Climbing) return;
    Motor->SetGroundSolving(false);
    Motor->ForceUnground();
    // A jump asked for just before he caught the wall would otherwise go off when he leaves it.
    _jumpRequested = _jumpConsumed = false;
}

void JXWCharacterController::OnStateExit(CharacterState left) {
    if (left != CharacterState::Climbing) return;
    Motor->SetGroundSolving(true);
    // Leaps, drops and ledge pushes are built from this normal, so they have to be worked out
    // before the transition.
    _climbingNormal = kZero;
}

void JXWCharacterController::AfterGrounding(float) {
    // True only in the step where footing turns stable, so the sound plays once for each landing.
    const bool landed = Motor->Ground().isStable && !Motor->LastGround().isStable;
    if (landed && audioManager) audioManager->PlayLandSound();
}

void JXWCharacterController::UpdateRotation(Quat& rotation, float seconds) {
    // A zero look vector, as from a centred stick when he faces his movement, keeps his present
    // heading.
    if (_lookInputVector != kZero && OrientationSharpness > 0) {
        const float blend = BlendFactor(OrientationSharpness, seconds);
        rotation = LookRotation(Slerp(Motor->CharacterForward(), _lookInputVector, blend), Up());
    }
    if (!IsClimbing()) SteerUpright(rotation, seconds);
}

void JXWCharacterController::UpdateVelocity(Vec3& velocity, float seconds) {
    if (IsClimbing()) {
        Climb(velocity, seconds);
    } else {
        if (Motor->Ground().isStable) {
            Walk(velocity, seconds);
        } else {
            Fall(velocity, seconds);
        }
        // Comes after Walk, whose blend toward the ground's plane would otherwise eat most of the
        // upward speed in the same step.
        JumpIfAsked(velocity, seconds);
    }
    // Added last because Climb overwrites the velocity; the exchange empties the store so that a
    // push counts once.
    velocity += std::exchange(_internalVelocityAdd, kZero);
}

void JXWCharacterController::AfterCharacterUpdate(float seconds) {
    if (IsClimbing()) return AfterClimbing();
    KeepJumpTimes(seconds);
    // Tried again after each step off the wall, so he rises as soon as there is room, without
    // another key press.
    if (_isCrouching && !_shouldBeCrouching) StandUpIfFree();
    const Vec3 velocity = LocalVelocity();
    Animate(velocity.z, velocity.x, !Motor->Ground().isStable);
}

bool JXWCharacterController::IsColliderValidForCollisions(Collider& collider) {
    return std::ranges::count(IgnoredColliders, &collider) == 0;
}

void JXWCharacterController::Animate(float forward, float strafe, bool isFalling) const {
    if (Animation) Animation->UpdateAnimationState(forward, strafe, isFalling, IsClimbing());
}

void JXWCharacterController::PlayFootsteps(Vec3 velocity, bool isGrounded) const {
    if (audioManager) audioManager->UpdateAudio(velocity, isGrounded);
}

void JXWCharacterController::TakeWalkingInputs(const PlayerCharacterInputs& inputs) {
    Vec3 heading = Normalized(ProjectOnPlane(inputs.CameraRotation * kForward, Up()));
    // With the camera looking straight down, its forward flattens to nothing; its up then gives
    // the direction of the top of the view.
    if (heading == kZero) heading = Normalized(ProjectOnPlane(inputs.CameraRotation * kUp, Up()));
    // A diagonal of (1, 1) is 1.41 long and is cut to 1, while a half-pushed stick keeps its
    // length and so its slower pace.
    const Vec3 stick = ClampLength(Vec3(inputs.MoveAxisRight, 0, inputs.MoveAxisForward), 1);
    _moveInputVector = LookRotation(heading, Up()) * stick;
    _lookInputVector = orientationMethod == OrientationMethod::TowardsCamera
                           ? heading
                           : Normalized(_moveInputVector);

    if (inputs.JumpDown) {
        // Holding the key renews the request in every frame; _jumpConsumed is what keeps that from
        // adding jump upon jump in the air.
        _timeSinceJumpRequested = 0;
        _jumpRequested = true;
    }
    if (inputs.CrouchDown) {
        _shouldBeCrouching = true;
        // Crouching happens at once, but release only records the wish, since something may be
        // overhead.
        if (!_isCrouching) SetCrouched(true);
    } else if (inputs.CrouchUp) {
        _shouldBeCrouching = false;
    }
}

void JXWCharacterController::SteerUpright(Quat& rotation, float seconds) {
    const Vec3 currentUp = rotation * kUp;
    const auto turnToward = [&](Vec3 from, Vec3 goal) {
        const Vec3 target = Slerp(from, goal, BlendFactor(BonusOrientationSharpness, seconds));
        // The shortest turn between the two ups is laid over the rotation, so he leans without
        // being spun about his own axis.
        rotation = FromToRotation(currentUp, target) * rotation;
    };

    if (bonusOrientationMethod == BonusOrientationMethod::None) {
        turnToward(currentUp, kUp);
    } else if (bonusOrientationMethod == BonusOrientationMethod::TowardsGravity ||
               !Motor->Ground().isStable) {
        turnToward(currentUp, Normalized(-Gravity));
    } else {
        // About the centre of the lower cap, so that leaning never digs the capsule in.
        const float radius = Motor->Capsule().Radius();
        const Vec3 pivot = Motor->TransientPosition() + currentUp * radius;
        turnToward(Up(), Motor->Ground().normal);
        // Puts the feet back under the unmoved cap centre. With radius 0.5 and feet at the origin,
        // a lean of 30 degrees moves them 0.25 sideways and 0.07 up.
        Motor->SetTransientPosition(pivot + rotation * kDown * radius);
    }
}

void JXWCharacterController::Walk(Vec3& velocity, float seconds) const {
    // Bends a vector into the ground's plane but keeps its length, so slopes cost no speed: 3
    // along the level becomes about 2.6 along and 1.5 up on a 30 degree slope.
    const auto alongGround = [&](Vec3 v) {
        return Motor->DirectionTangentToSurface(v, Motor->Ground().normal) * Length(v);
    };
    velocity = Lerp(alongGround(velocity), alongGround(_moveInputVector) * MaxStableMoveSpeed,
                    BlendFactor(StableMovementSharpness, seconds));
    PlayFootsteps(velocity, true);
}

void JXWCharacterController::Fall(Vec3& velocity, float seconds) const {
    if (_moveInputVector != kZero) {
        velocity += AirSteering(velocity, seconds);
        PlayFootsteps(kZero, false);
    }
    // Dividing by the drag term can shrink the speed but never reverse it, however long the step.
    // With gravity 30 and drag 0.1, a fall levels off at 300.
    velocity = (velocity + Gravity * seconds) / (1 + Drag * seconds);
}

Vec3 JXWCharacterController::AirSteering(Vec3 velocity, float seconds) const {
    Vec3 added = _moveInputVector * AirAccelerationSpeed * seconds;
    const Vec3 planar = ProjectOnPlane(velocity, Up());
    if (Length(planar) < MaxAirMoveSpeed) {
        // Steering alone can't pass the limit: at 14.9 of 15, a push of 0.3 straight ahead adds
        // just 0.1.
        added = ClampLength(planar + added, MaxAirMoveSpeed) - planar;
    } else if (Dot(planar, added) > 0) {
        // Already over the limit, perhaps from a push, he keeps that speed; steering may bend or
        // brake it but adds nothing forward.
        added = ProjectOnPlane(added, planar);
    }
    // Steering must not push him up a slope that is too steep to stand on.
    const GroundStatus& ground = Motor->Ground();
    if (ground.foundAnyGround && Dot(velocity + added, added) > 0) {
        // Flattening the slope's normal gives an upright plane, so the push into the slope goes
        // and steering along it stays.
        added = ProjectOnPlane(added, Normalized(ProjectOnPlane(ground.normal, Up())));
    }
    return added;
}

bool JXWCharacterController::HasFootingToJump() const {
    return AllowJumpingWhenSliding ? Motor->Ground().foundAnyGround : Motor->Ground().isStable;
}

void JXWCharacterController::JumpIfAsked(Vec3& velocity, float seconds) {
    _timeSinceJumpRequested += seconds;
    // The last test lets him jump shortly after running off an edge. The timer is zeroed on
    // footing, so even a grace time of 0 allows the first step without ground.
    _jumpedThisFrame =
        _jumpRequested && !_jumpConsumed &&
        (HasFootingToJump() || _timeSinceLastAbleToJump <= JumpPostGroundingGraceTime);
    if (!_jumpedThisFrame) return;

    const GroundStatus& ground = Motor->Ground();
    // On ground too steep to stand on he springs off along its normal instead of straight up.
    const Vec3 direction = ground.foundAnyGround && !ground.isStable ? ground.normal : Up();
    Motor->ForceUnground();
    // Cancels the present vertical speed first, so that jumps rise equally: falling at 5 with
    // JumpUpSpeed 10 still leaves at 10 upward.
    velocity += direction * JumpUpSpeed - Project(velocity, Up());
    velocity += _moveInputVector * JumpScalableForwardSpeed;
    _jumpRequested = false;
    _jumpConsumed = true;
    if (audioManager) audioManager->PlayJumpSound();
}

void JXWCharacterController::KeepJumpTimes(float seconds) {
    // With a grace time of 0.1, a press 0.06 seconds before landing still jumps; with 0, a request
    // lasts for one step.
    if (_timeSinceJumpRequested > JumpPreGroundingGraceTime) _jumpRequested = false;
    if (HasFootingToJump()) {
        // Footing may still be reported in the step that he jumped, and the jump must stay spent
        // then; the next step with footing frees it.
        _jumpConsumed = _jumpedThisFrame;
        _timeSinceLastAbleToJump = 0;
    } else {
        _timeSinceLastAbleToJump += seconds;
    }
}

void JXWCharacterController::SetCrouched(bool crouched) {
    // Halves the mesh whatever CrouchedCapsuleHeight is, which fits the default heights of 1 and
    // 2; change them together.
    constexpr Vec3 kSquashed{1, 0.5f, 1};

    _isCrouching = crouched;
    const float height = crouched ? CrouchedCapsuleHeight : kStandingHeight;
    // Centring the capsule at half its height keeps its bottom at his feet, so he neither sinks
    // nor hops as he changes size.
    Motor->SetCapsuleDimensions(kCapsuleRadius, height, height / 2);
    MeshRoot->SetLocalScale(crouched ? kSquashed : kOne);
}

void JXWCharacterController::StandUpIfFree() {
    // The overlap test takes no size and uses the motor's capsule, so he is made tall first and
    // shrunk again if anything is in the way. One slot is enough, as a single hit decides it.
    SetCrouched(false);
    Collider* overhead[1];
    const bool isFree = Motor
                            ->Overlap(overhead, Motor->TransientPosition(),
                                      Motor->TransientRotation(), Motor->CollidableLayers())
                            .empty();
    if (!isFree) SetCrouched(true);
}

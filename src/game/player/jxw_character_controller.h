/*
 * Holds the inputs, states and settings of a character that walks, jumps and climbs, and the class
 * that answers the motor's callbacks with them. Both ways of moving share one pair of input
 * vectors: on foot the move vector lies across his up axis, and on a wall it lies in the wall's
 * plane. The state decides which set of private methods reads them, so a change of state must go
 * through TransitionToState, which also resets the motor and the jump flags.
 */
#pragma once

#include "engine/physics/character_motor.h"

class JXWCharacterAnimation;
class JXWCharacterAudioManager;

enum class CharacterState { Default, Climbing };
// Matters only on foot; a climber is turned to the wall whichever is set.
enum class OrientationMethod { TowardsCamera, TowardsMovement };
// None still rights him, toward the world's up. The slope setting follows the ground only while it
// is stable, and gravity otherwise.
enum class BonusOrientationMethod { None, TowardsGravity, TowardsGroundSlopeAndGravity };

struct PlayerCharacterInputs {
    float MoveAxisForward = 0;
    float MoveAxisRight = 0;
    Quat CameraRotation = kNoRotation;
    bool JumpDown = false;  ///< In every frame while it is held.
    bool CrouchDown = false;
    bool CrouchUp = false;
};

struct AICharacterInputs {
    Vec3 MoveVector = kZero;
    Vec3 LookVector = kZero;
};

/// Steers the hero's motor: running, jumping, crouching, and climbing walls and trees. Inputs only
/// store what he means to do; the next physics step does it.
class JXWCharacterController final : public Component, public ICharacterController {
public:
    void Describe(Fields& fields) override;

    void SetInputs(const PlayerCharacterInputs& inputs);
    void SetInputs(const AICharacterInputs& inputs);
    /// Ignored while he climbs.
    void AddVelocity(Vec3 velocity);
    // Runs the exit hook and then the entry hook, even when the state stays the same. It sets no
    // wall, so climbs begin through StartClimbing.
    void TransitionToState(CharacterState newState);

    CharacterState CurrentCharacterState() const { return state; }
    bool IsClimbing() const { return state == CharacterState::Climbing; }
    // Sliding down ground too steep to stand on counts as airborne too.
    bool IsAirborne() const { return !IsClimbing() && !Motor->Ground().isStable; }

    Ref<CharacterMotor> Motor;
    Ref<Object> CameraFollowPoint;

private:
    void OnCreate() override;
    void OnStateEnter(CharacterState entered);
    void OnStateExit(CharacterState left);

    void AfterGrounding(float seconds) override;
    void UpdateRotation(Quat& rotation, float seconds) override;
    void UpdateVelocity(Vec3& velocity, float seconds) override;
    void OnMovementHit(const MotorHit& hit) override;
    void AfterCharacterUpdate(float seconds) override;
    bool IsColliderValidForCollisions(Collider& collider) override;

    Vec3 Up() const { return Motor->CharacterUp(); }
    // In his own frame, so that z is forward, x is sideways and y is up the wall, as the animation
    // wants them.
    Vec3 LocalVelocity() const { return Inverse(Rotation()) * Motor->Velocity(); }
    void Animate(float forward, float strafe, bool isFalling) const;
    void PlayFootsteps(Vec3 velocity, bool isGrounded) const;

    // On foot and in the air.
    void TakeWalkingInputs(const PlayerCharacterInputs& inputs);
    void SteerUpright(Quat& rotation, float seconds);
    void Walk(Vec3& velocity, float seconds) const;
    void Fall(Vec3& velocity, float seconds) const;
    Vec3 AirSteering(Vec3 velocity, float seconds) const;
    bool HasFootingToJump() const;
    void JumpIfAsked(Vec3& velocity, float seconds);
    void KeepJumpTimes(float seconds);
    void SetCrouched(bool crouched);
    void StandUpIfFree();

    // On a wall or a tree.
    void TakeClimbingInputs(const PlayerCharacterInputs& inputs);
    bool CanStartClimbing(const MotorHit& hit) const;
    void StartClimbing(Vec3 wallNormal, Vec3 wallPoint);
    void StopClimbing();
    void Climb(Vec3& velocity, float seconds);
    /// The speed toward or away from the wall that keeps his distance; none when he has lost it.
    std::optional<Vec3> TrackWall(float seconds);
    std::optional<RayHit> ProbeWall(float height, float margin) const;
    std::optional<RayHit> FindLedge() const;
    void ClimbOverLedge(const RayHit& ledgeHit);
    void AfterClimbing();

    Ref<JXWCharacterAnimation> Animation;
    float MaxStableMoveSpeed = 10;
    // Higher values reach the wanted speed sooner; the sharpness settings are all fed to
    // BlendFactor together with the step's length.
    float StableMovementSharpness = 15;
    float OrientationSharpness = 10;
    OrientationMethod orientationMethod = OrientationMethod::TowardsCamera;
    float MaxAirMoveSpeed = 15;
    float AirAccelerationSpeed = 15;
    float Drag = 0.1f;
    bool AllowJumpingWhenSliding = false;
    float JumpUpSpeed = 10;
    float JumpScalableForwardSpeed = 10;
    float JumpPreGroundingGraceTime = 0;
    float JumpPostGroundingGraceTime = 0;
    std::vector<Ref<Collider>> IgnoredColliders;
    BonusOrientationMethod bonusOrientationMethod = BonusOrientationMethod::None;
    float BonusOrientationSharpness = 10;
    Vec3 Gravity{0, -30, 0};
    Ref<Object> MeshRoot;
    float CrouchedCapsuleHeight = 1;
    bool AllowClimbing = true;
    float ClimbingSpeed = 3;
    float ClimbingOffsetFromWall = 0.3f;
    // At this gap the wall counts as lost, not as something to correct. Keep it above
    // ClimbingDeadZone, or no gap would ever be corrected.
    float MaxCorrectionDistance = 0.5f;
    float MaxCorrectionSpeed = 5;
    float ClimbingStickiness = 10;
    float ClimbingDeadZone = 0.05f;
    // A cosine: 0.5 means that he must face within 60 degrees of straight at the wall.
    float FacingWallThreshold = 0.5f;
    // The wall probes and the search for a ledge's top use this too, so a top on another layer is
    // not found.
    LayerMask ClimbableLayers;
    float MaxCameraOppositeAngle = 120;

    Ref<JXWCharacterAudioManager> audioManager;
    CharacterState state = CharacterState::Default;
    Vec3 _moveInputVector = kZero;
    Vec3 _lookInputVector = kZero;
    Vec3 _internalVelocityAdd = kZero;
    bool _jumpRequested = false;
    bool _jumpConsumed = false;
    bool _jumpedThisFrame = false;
    // Infinite until the first press, and adding step times leaves it so.
    float _timeSinceJumpRequested = kInfinity;
    float _timeSinceLastAbleToJump = 0;
    // What the player wants, where _isCrouching is what the capsule is; they differ while he is
    // under something low.
    bool _shouldBeCrouching = false;
    bool _isCrouching = false;
    Vec3 _climbingNormal = kZero;  ///< As it was when the climb began.
    // Follows the surface as it curves and directs the distance correction, while input and probes
    // keep to _climbingNormal.
    Vec3 _smoothedWallNormal = kZero;
    Vec3 _smoothedWallPosition = kZero;
    // Chooses the probe in TrackWall; set after a climb starts and cleared when it stops.
    bool isTree = false;
};

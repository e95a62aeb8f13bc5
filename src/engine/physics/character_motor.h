#pragma once

#include <span>

#include "engine/physics/physics.h"

struct GroundStatus {
    bool foundAnyGround = false;
    bool isStable = false;  ///< Level enough to stand on.
    Vec3 normal = kUp;
    Vec3 point = kZero;
    Ref<Collider> collider;
};

struct MotorHit {
    Collider& collider;
    Vec3 point;   ///< Against an upright wall, level with the centre of the capsule's lower cap.
    Vec3 normal;  ///< On the edge of a step, that of the tread.
    bool isStable;
};

/// Steers a CharacterMotor, which calls it in this order during each physics step.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;

    virtual void BeforeCharacterUpdate(float /*seconds*/) {}
    /// For each collider that the capsule was found inside of, and pushed out of.
    virtual void OnDiscreteCollision(Collider&) {}
    virtual void OnGroundHit(const MotorHit&) {}
    virtual void AfterGrounding(float /*seconds*/) {}
    virtual void UpdateRotation(Quat& rotation, float seconds) = 0;
    virtual void UpdateVelocity(Vec3& velocity, float seconds) = 0;
    /// The motor's velocity has not yet been turned along what it hit.
    virtual void OnMovementHit(const MotorHit&) {}
    virtual void AfterCharacterUpdate(float /*seconds*/) {}

    // Asked whenever the motor meets something.
    virtual bool IsColliderValidForCollisions(Collider&) { return true; }
    /// May change `isStable`.
    virtual void ProcessHitStability(MotorHit&) {}
};

/// Moves the CapsuleCollider on its object through the world: along walls, over steps and slopes.
/// Its position is the feet. Light bodies are shoved aside; heavy ones are obstacles that give way.
/// The object is shown between the last two steps, and writing its pose teleports the motor.
class CharacterMotor final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetController(ICharacterController* newController) { controller = newController; }

    const GroundStatus& Ground() const { return ground; }
    /// As of the step before.
    const GroundStatus& LastGround() const { return lastGround; }
    /// The kinematic or dynamic body that it stands on, if any.
    RigidBody* AttachedBody() const;
    /// Frees this step's move from the ground, and finds none for `seconds`.
    void ForceUnground(float seconds = 0.1f);

    // The pose of this step, which the object's own trails.
    Vec3 TransientPosition() const { return position; }
    Quat TransientRotation() const { return rotation; }
    Vec3 CharacterUp() const { return rotation * kUp; }
    Vec3 CharacterForward() const { return rotation * kForward; }
    Vec3 CharacterRight() const { return rotation * kRight; }
    /// For use inside the controller's calls.
    void SetTransientPosition(Vec3 feet) { position = feet; }
    /// Keeps the velocity.
    void Teleport(Vec3 feet, Quat facing);
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity) { velocity = newVelocity; }

    CapsuleCollider& Capsule() const { return *capsule; }
    /// `centerHeight` is measured from the feet.
    void SetCapsuleDimensions(float radius, float height, float centerHeight);
    /// Those that its object's layer collides with.
    LayerMask CollidableLayers() const;
    /// The obstacles that the capsule would overlap at that pose; never triggers, nor itself.
    std::span<Collider*> Overlap(std::span<Collider*> buffer, Vec3 feet, Quat facing,
                                 LayerMask layers) const;
    /// Of length 1, along the surface, with the same heading as `direction`.
    Vec3 DirectionTangentToSurface(Vec3 direction, Vec3 surfaceNormal) const;

    void SetMovementSolving(bool on) { solvesMovement = on; }
    /// While off, nothing is ground.
    void SetGroundSolving(bool on) { solvesGround = on; }

private:
    friend class Physics;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Simulate(float seconds);
    void Show(float fraction);
    void FollowOutsideMove();
    void ResolveOverlaps();
    void UpdateGround(float seconds);
    GroundStatus SettleOnGround(float reach);
    bool IsWalking() const { return ground.isStable && solvesGround && ungroundedFor <= 0; }
    void Move(float seconds);
    bool TryStepUp(const RayHit& hit, Vec3 remaining);
    Vec3 Deflect(Vec3 motion, const MotorHit& hit, std::optional<Vec3> lastWall) const;
    /// Aside, past the edge of what it has walked head-on into along `direction`, if a way past
    /// lies within `edgeSlip`; `deflected` is where the wall would slide it.
    std::optional<Vec3> WayRoundAnEdge(Vec3 direction, const MotorHit& hit, Vec3 deflected);
    void Push(const RayHit& hit, float seconds) const;

    /// Grown by `gap` all round.
    Solid CapsuleAt(Vec3 feet, Quat facing, float gap) const;
    bool IsObstacle(Collider& collider) const;
    std::optional<RayHit> Cast(Vec3 feet, Vec3 direction, float distance) const;
    bool IsLevel(Vec3 normal) const;
    std::optional<Vec3> FootingAt(const RayHit& hit) const;
    MotorHit Judge(const RayHit& hit) const;

    float maxStableSlope = 55;  ///< Degrees.
    float maxStepHeight = 0.35f;
    float heavyMass = 20;   ///< From which a dynamic body is an obstacle.
    float pushForce = 400;  ///< On such a body, in newtons.
    /// Metres aside that it looks for a way past what it walks head-on into; none at 0.
    float edgeSlip = 0;
    /// The same, at most, past what has a body of its own, such as somebody standing.
    float bodySlip = std::numeric_limits<float>::infinity();
    /// The way it steps aside in this step and did in the last, -1 or 1 along its right; 0 if
    /// it did not.
    float slipSide = 0;
    float lastSlipSide = 0;

    Ref<ICharacterController> controller;
    Ref<CapsuleCollider> capsule;
    Ref<RigidBody> body;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 velocity = kZero;
    Vec3 previousPosition = kZero;
    Quat previousRotation = kNoRotation;
    Vec3 shownPosition = kZero;
    Quat shownRotation = kNoRotation;
    GroundStatus ground;
    GroundStatus lastGround;
    float ungroundedFor = 0;
    bool solvesMovement = true;
    bool solvesGround = true;
};

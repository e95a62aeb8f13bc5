#pragma once

#include "engine/scene/template.h"
#include "game/core/quest_contracts.h"

class AudioSource;
class ItemBase;
class RigidBody;

/// Reports its fall, once until it is reset, if the ball itself has touched it.
class BowlingPin final : public Component {
public:
    void Describe(Fields& fields) override;
    void CacheInitialTransform();
    void ResetToInitial();

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnPhysicsStep() override;
    bool IsAtRest() const;
    bool IsTilted() const;

    Ref<AudioSource> hitAudio;
    float fallThreshold = 30;                ///< Degrees about the world's x or z.
    float angularVelocityThreshold = 0.01f;  ///< Squared.
    std::string ballItemID;
    Ref<RigidBody> _rb;
    Vec3 _initialPosition = kZero;
    Quat _initialRotation = kNoRotation;
    bool _isHit = false;
    bool _hitByBall = false;
    int _collisionCount = 0;
};

/// Stands the pins below it up again.
class BowlingPinHolder final : public Component {
public:
    void Reset();

private:
    void OnCreate() override;

    std::vector<Ref<BowlingPin>> _pins;
};

/// One rack, which is in use while its `parent` is active.
struct BowlingBallSlot {
    void Describe(Fields& fields);
    void SpawnBall(const Template& ballTemplate, const Object& startPoint);
    void LaunchBall(float forceMagnitude);
    /// A ball that somebody has on them is left to them.
    void DespawnBall();
    void SetKinematic(bool value);

    Ref<Object> parent;
    Ref<Object> endPoint;
    Ref<ItemBase> defaultInstance;
    Rental<ItemBase> currentBall;
};

/// The ball return: rolls a ball to each rack in turn.
class BowlingBallHolder final : public Component {
public:
    void Describe(Fields& fields) override;
    void Reset();

private:
    void OnCreate() override;
    Routine ReturnBalls();
    bool IsRolling(const BowlingBallSlot& slot) const;

    Asset<Template> ballTemplate;
    Ref<Object> startPoint;
    float arriveThreshold = 0.4f;
    float forceMagnitude = 8;  ///< An impulse.
    float spawnDelay = 0.5f;
    std::vector<BowlingBallSlot> slots;
    Ref<Object> buttonReset;
    RoutineHandle returning;
};

/// Shows the lane's reset button once its rack is shown.
class BowlingParentActivator final : public Component {
public:
    void Initialize(Object* buttonReset) { _buttonReset = buttonReset; }

private:
    void OnEnable() override;

    Ref<Object> _buttonReset;
};

class BowlingMinigameGroup final : public Component, public IResetable {
public:
    void Describe(Fields& fields) override;
    void Reset() override;

private:
    Ref<BowlingBallHolder> ballHolder;
    Ref<BowlingPinHolder> pinHolder;
};

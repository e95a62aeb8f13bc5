#pragma once

#include "game/animals/insects/insect.h"

/// Scuttles in short runs over whatever surface is under its feet. Dropped, it falls until it
/// touches the ground.
class GroundInsectController final : public Insect, public ICollisionReceiver {
public:
    void Describe(Fields& fields) override;

    /// One frame of crawling, along `worldDirection` as it lies on the surface.
    void MoveOnSurface(Vec3 worldDirection, float speedMult);
    /// Speeds it up for a while.
    void OnScared();
    float MoveSpeed() const { return moveSpeed * (_scaredTween.IsActive() ? scaredSpeedMult : 1); }
    LayerMask GroundLayer() const { return groundLayer; }
    LayerMask SurfaceLayer() const { return groundLayer | wallLayer; }

    void OnItemPickedUp(Object* hand) override;
    void OnItemDropped() override;
    void OnItemCollision(const Collision& collision, bool isThrown, bool isThrownByNPC) override;
    void OnHarpoonAttach() override;
    void OnHarpoonDetach() override;

private:
    friend class GroundWanderState;

    enum class Footing { Crawling, Held, Dropped };

    void OnEnable() override;
    /// Glues it to the surface.
    void OnAfterFrame() override;
    void StartCrawling();

    float moveSpeed = 2;
    float rotationSpeed = 8;
    float scaredSpeedMult = 2.5f;
    float scaredDuration = 3;
    float surfaceDetectDist = 0.4f;
    float bodyOffset = 0.08f;
    float surfaceRadius = 0.05f;
    float normalAlignSpeed = 10;
    float edgeProbeOffset = 0.15f;
    LayerMask groundLayer = LayerMask::Of({});
    /// Crawled on, but no end to a fall.
    LayerMask wallLayer;
    float minWaitTime = 2, maxWaitTime = 5;
    float minMoveDistance = 2, maxMoveDistance = 8;

    Vec3 _surfaceNormal = kUp;
    Footing footing = Footing::Crawling;
    Tween _scaredTween;
};

class GroundInsectIdleState final : public InsectIdleState {};

class GroundWanderState final : public NPCState<GroundInsectController> {
private:
    void OnEnter() override { brain->StopMovement(); }
    void OnUpdate() override;
    void OnExit() override { brain->StopMovement(); }
    void StartMoving();
    void Rest();
    bool CheckStuck();
    Vec3 PickWanderDirection() const;

    Vec3 _moveDir = kForward;
    /// On the state's timer.
    float _nextActionTime = 0;
    float _stuckTimer = 0;
    Vec3 _lastStuckCheckPos = kZero;
    bool _isMoving = false;
};

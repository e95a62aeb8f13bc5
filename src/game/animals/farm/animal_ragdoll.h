#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"

class Animator;

/// Lets an animal's bones fall as jointed bodies, and stands it up again by blending them back to
/// their pose at creation while the root slides under them. The bones are descendants of its
/// object.
class AnimalRagdoll final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsActive() const { return _active; }
    Vec3 HipPosition() const { return _hip ? _hip->Position() : Position(); }

    /// Gives the impulse to the bone nearest the point. Breaks off a get-up.
    void EnableRagdoll(Vec3 force, Vec3 hitPoint);
    /// `onComplete` runs once it stands; at once if it never fell.
    void DisableRagdoll(std::function<void()> onComplete);

private:
    struct Bone {
        Ref<RigidBody> body;
        Vec3 bindPos;
        Quat bindRot;
        Vec3 ragPos = kZero;  ///< Local, as the get-up began.
        Quat ragRot = kNoRotation;
    };

    void OnCreate() override;
    void OnAfterFrame() override;

    void Tune(RigidBody& body) const;
    void SetActive(bool on);
    void ApplyHit(Vec3 force, Vec3 hitPoint);
    void BlendTo(float t);

    Ref<Animator> _animator;
    Ref<Object> _hip;
    Ref<Collider> _mainCollider;  ///< Off while it is down.
    std::vector<Ref<RigidBody>> _bodies;
    float _maxDepenetrationVelocity = 3;
    int _solverIterations = 12;
    float _forceSpread = 0;  ///< The share of a hit that every other bone gets too.
    float _angularDrag = 5;
    float _drag = 0.5f;
    float _maxAngularVelocity = 4;
    std::optional<PhysicsMaterial> _bonePhysicMaterial;
    float _getUpDuration = 0.4f;

    std::vector<Bone> bones;
    bool _active = false;
    bool _blending = false;
    float _blendT = 0;
    Vec3 _getUpRootFrom = kZero;
    Vec3 _getUpRootTo = kZero;
    std::function<void()> _onGetUp;
};

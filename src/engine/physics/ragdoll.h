#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"

class Animator;
class Ragdoll;

/// One limb of a Ragdoll: on an object of its own, with a RigidBody and colliders, that stands in
/// for the bone `target`.
class Muscle final : public Component {
public:
    void Describe(Fields& fields) override;

    Ragdoll* GetRagdoll() const { return ragdoll; }
    RigidBody& Body() const { return *body; }
    std::span<const Ref<Collider>> Colliders() const { return colliders; }
    /// Loosens the whole ragdoll by `unpin`, and throws it at the next physics step.
    void Hit(float unpin, Vec3 force, Vec3 point);

private:
    friend class Ragdoll;

    Ref<Object> target;

    Ref<Ragdoll> ragdoll;
    Ref<RigidBody> body;
    std::vector<Ref<Collider>> colliders;
    Vec3 pinPosition = kZero;  ///< Where the animation last had the bone.
    Quat pinRotation = kNoRotation;
    Vec3 pinVelocity = kZero;
    Quat fallenRotation = kNoRotation;  ///< In the world, when it last stopped being simulated.
};

enum class RagdollState { Normal, Unpinned, GettingUp };

/// Lets an animated character be knocked over. The muscles are its children, the hips first and
/// each after the one that it hangs from; the `character` is outside that branch.
///
/// While calm, the muscles follow the bones. A hit that leaves it some `balance` makes it stagger,
/// still Normal; any more, or death, and it is Unpinned: the bones follow the muscles, and the
/// character follows the hips. Alive and allowed to, it gets up by itself.
class Ragdoll final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The bones are posed before other after-frame hooks read them.
    int Order() const override { return -100; }

    RagdollState State() const { return state; }
    bool IsNormal() const { return state == RagdollState::Normal; }
    bool IsAlive() const { return alive; }
    /// A dead ragdoll is limp, and stays Unpinned.
    void SetAlive(bool isAlive);
    bool CanGetUp() const { return canGetUp; }
    void SetCanGetUp(bool allowed) { canGetUp = allowed; }

    std::span<const Ref<Muscle>> Muscles() const { return muscles; }
    /// Zeroes every muscle's velocities.
    void StopMuscles();
    /// Puts the character there, standing, at rest, alive and allowed to get up. Being deactivated
    /// resets it likewise.
    void Teleport(Vec3 position, Quat rotation);

    Event<> lostBalance;
    Event<> regainedBalance;

private:
    friend class Muscle;

    struct StiffBone {
        Ref<Object> bone;
        Quat rest;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Reset(); }
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    void TakeHit(Muscle& muscle, float unpin, Vec3 force, Vec3 point);
    void Throw();
    void PullToPins();
    void LoseBalance();
    bool IsReadyToGetUp() const;
    void BeginGetUp();
    void Reset();
    void SetState(RagdollState next);
    void SetSimulated(bool on);
    void FollowHips();
    void ReadPins();
    void PoseBones(float weight);
    void LiftOutOfGround();
    void FollowBones();
    Muscle& Hips() const { return *muscles.front(); }

    Ref<Object> character;
    Ref<Collider> standingCollider;       ///< Passable unless the state is Normal.
    std::vector<Ref<Object>> stiffBones;  ///< Have no muscle, and hold their rest pose in a fall.
    LayerMask groundLayers;
    float balance = 5;          ///< The unpinning that fells it.
    float recoveryTime = 0.7f;  ///< Of the deepest stagger.
    /// The hits of one step throw it at `throwScale` times the root of their summed forces, each
    /// counted up to `maxHitForce`: so a tap topples it, and a nail does not send it over the
    /// hedge.
    float throwScale = 0.9f;
    float maxHitForce = 20;
    float maxThrowSpeed = 7.5f;
    float throwLift = 0.7f;  ///< Upward speed, as a share of the throw's.
    std::string getUpFront = "GetUpFront";
    std::string getUpBack = "GetUpBack";
    float getUpDuration = 1.6f;

    std::vector<Ref<Muscle>> muscles;
    std::vector<StiffBone> stiff;
    Ref<Animator> animator;
    RagdollState state = RagdollState::Normal;
    double stateBegan = 0;
    bool alive = true;
    bool canGetUp = true;
    bool simulated = false;
    float looseness = 0;    ///< 0 is pinned and 1 is felled.
    float fallenShare = 0;  ///< How much of the simulated pose still shows once it has stopped.
    Vec3 fallenHips = kZero;
    Vec3 pendingThrow = kZero;
};

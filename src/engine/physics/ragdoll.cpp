#include "engine/physics/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

void Muscle::Describe(Fields& fields) {
    fields.Require("target", target);
}

void Muscle::Hit(float unpin, Vec3 force, Vec3 point) {
    if (ragdoll && ragdoll->IsActiveAndEnabled()) ragdoll->TakeHit(*this, unpin, force, point);
}

void Ragdoll::Describe(Fields& fields) {
    fields.Require("character", character);
    fields.Add("standingCollider", standingCollider);
    fields.Add("stiffBones", stiffBones);
    fields.Add("groundLayers", groundLayers);
    fields.Add("balance", balance);
    fields.Add("recoveryTime", recoveryTime);
    fields.Add("throwScale", throwScale);
    fields.Add("maxHitForce", maxHitForce);
    fields.Add("maxThrowSpeed", maxThrowSpeed);
    fields.Add("throwLift", throwLift);
    fields.Add("getUpFront", getUpFront, NameKind::AnimatorState);
    fields.Add("getUpBack", getUpBack, NameKind::AnimatorState);
    fields.Add("getUpDuration", getUpDuration);
}

void Ragdoll::SetAlive(bool isAlive) {
    alive = isAlive;
    if (alive || !IsActiveAndEnabled() || state == RagdollState::Unpinned) return;
    // With no push at all it would fold up where it stands, and stay sitting.
    constexpr float kTopplingForce = 1;
    LoseBalance();
    pendingThrow -= character->Forward() * kTopplingForce;
}

void Ragdoll::StopMuscles() {
    for (const Muscle* muscle : muscles) muscle->body->Stop();
}

void Ragdoll::Teleport(Vec3 position, Quat rotation) {
    Reset();
    character->SetPose(position, rotation);
    if (NavMeshAgent* agent = character->Find<NavMeshAgent>()) agent->Warp(position);
    ReadPins();
    FollowBones();
}

void Ragdoll::OnCreate() {
    animator = character->Find<Animator>();
    muscles = GetObject().FindAllInChildren<Muscle>();
    for (Muscle* muscle : muscles) {
        muscle->ragdoll = this;
        muscle->body = muscle->Find<RigidBody>();
        muscle->body->SetKinematic(true);
        muscle->colliders = muscle->GetObject().FindAllInChildren<Collider>();
    }
    for (Object* bone : stiffBones) stiff.push_back({bone, bone->LocalRotation()});
}

void Ragdoll::OnEnable() {
    ReadPins();
    FollowBones();
    if (!alive) LoseBalance();
}

void Ragdoll::OnPhysicsStep() {
    if (pendingThrow != kZero) Throw();

    if (state == RagdollState::Unpinned) {
        if (IsReadyToGetUp()) BeginGetUp();
    } else if (state == RagdollState::GettingUp) {
        if (Time::Now() - stateBegan >= getUpDuration) SetState(RagdollState::Normal);
    } else if (simulated) {
        PullToPins();
        looseness = MoveTowards(looseness, 0, Time::PhysicsStep() / recoveryTime);
        if (looseness == 0) SetSimulated(false);
    }
}

void Ragdoll::OnAfterFrame() {
    constexpr float kBlendTime = 0.4f;
    /// Below this looseness a stagger fades into the animation.
    constexpr float kFadingLooseness = 0.25f;

    if (state == RagdollState::Unpinned) FollowHips();
    // A held pose would hand back what was written here as if it were the animation's.
    if (animator) animator->SetAlwaysSampled(simulated || fallenShare > 0);
    ReadPins();
    if (simulated) {
        for (Muscle* muscle : muscles) muscle->fallenRotation = muscle->Rotation();
        fallenHips = Hips().Position();
        PoseBones(Clamp01(looseness / kFadingLooseness));
        return;
    }
    if (fallenShare > 0) {
        fallenShare = MoveTowards(fallenShare, 0, Time::Delta() / kBlendTime);
        PoseBones(glm::smoothstep(0.0f, 1.0f, fallenShare));
        LiftOutOfGround();
        ReadPins();
    }
    FollowBones();
}

void Ragdoll::TakeHit(Muscle& muscle, float unpin, Vec3 force, Vec3 point) {
    /// Of the limb that was struck, as a share of the speed that the hit alone would throw at.
    constexpr float kJolt = 0.6f;

    looseness = Clamp01(looseness + unpin / balance);
    if (looseness == 1) {
        LoseBalance();
    } else if (IsNormal()) {
        SetSimulated(true);
    }
    if (!simulated) return;

    force = ClampLength(force, maxHitForce);
    pendingThrow += force;
    const float speed = kJolt * throwScale * std::sqrt(Length(force));
    muscle.body->AddImpulseAt(Normalized(force) * (speed * muscle.body->Mass()), point);
}

void Ragdoll::Throw() {
    /// Radians a second for each metre a second: the head leads and the feet fly up.
    constexpr float kTumble = 0.55f;
    // Likewise, of each limb about its own joint. Without it the body would fly like a plank.
    constexpr float kFlail = 3;

    const Vec3 force = std::exchange(pendingThrow, kZero);
    const float speed = std::min(throwScale * std::sqrt(Length(force)), maxThrowSpeed) * looseness;
    const Vec3 along = Flat(Normalized(force)) * speed;
    const Vec3 lift = IsNormal() ? kZero : kUp * (speed * throwLift);
    const Vec3 spin = Cross(kUp, along) * kTumble;

    // Hits in quick succession do not add up beyond one that is as hard as can be.
    const Vec3 before = Hips().body->Velocity();
    Vec3 after = ClampLength(Flat(before) + along, maxThrowSpeed);
    after.y = std::min(before.y + lift.y, maxThrowSpeed * throwLift);

    const Vec3 pivot = Hips().body->CenterOfMass();
    for (const Muscle* muscle : muscles) {
        RigidBody& body = *muscle->body;
        const Vec3 center = body.CenterOfMass();
        const float lightness = Clamp01(1 - body.Mass() / Hips().body->Mass());
        const Vec3 flail = Random::InsideUnitSphere() * (kFlail * speed * lightness);
        body.SetVelocity(body.Velocity() + after - before + Cross(spin, center - pivot) +
                         Cross(flail, center - body.Position()));
        body.SetAngularVelocity(body.AngularVelocity() + spin + flail);
    }
}

/// Sets velocities, not forces, so that no strength of pin can overshoot.
void Ragdoll::PullToPins() {
    constexpr float kStiffness = 15;  // Of the gap, closed each second.
    constexpr float kWeakestGrip = 0.25f;

    const float grip = Lerp(1, kWeakestGrip, looseness);
    for (const Muscle* muscle : muscles) {
        RigidBody& body = *muscle->body;
        const physics::Pose& pose = body.Simulated().pose;
        const Vec3 velocity =
            muscle->pinVelocity + (muscle->pinPosition - pose.position) * kStiffness;
        const Quat turn = muscle->pinRotation * Inverse(pose.rotation);
        const Vec3 spin = Vec3(turn.x, turn.y, turn.z) * std::copysign(2 * kStiffness, turn.w);
        body.SetVelocity(Lerp(body.Velocity(), velocity, grip));
        body.SetAngularVelocity(Lerp(body.AngularVelocity(), spin, grip));
    }
}

void Ragdoll::LoseBalance() {
    looseness = 1;
    fallenShare = 0;
    SetSimulated(true);
    SetState(RagdollState::Unpinned);
}

bool Ragdoll::IsReadyToGetUp() const {
    constexpr float kShortestFall = 1.2f;
    constexpr float kLongestFall = 3;
    constexpr float kSettledSpeed = 0.5f;

    const double fallTime = Time::Now() - stateBegan;
    if (!alive || !canGetUp || fallTime < kShortestFall) return false;
    return fallTime > kLongestFall || Length(Hips().body->Velocity()) < kSettledSpeed;
}

void Ragdoll::BeginGetUp() {
    // Either clip starts with the character lying along its own z: head first only on the belly.
    const Object& hips = Hips().GetObject();
    const bool onBelly = hips.Forward().y < 0;
    const Vec3 lengthwise = onBelly ? hips.Up() : -hips.Up();
    FollowHips();
    character->SetRotation(LookRotation(Flat(lengthwise + hips.Forward() * 0.5f)));
    if (animator) animator->Play(NameHash(onBelly ? getUpFront : getUpBack));

    SetSimulated(false);
    looseness = 0;
    fallenShare = 1;
    SetState(RagdollState::GettingUp);
}

void Ragdoll::Reset() {
    SetSimulated(false);
    state = RagdollState::Normal;
    alive = canGetUp = true;
    looseness = fallenShare = 0;
    if (standingCollider) standingCollider->SetPassable(false);
}

void Ragdoll::SetState(RagdollState next) {
    if (std::exchange(state, next) == next) return;
    stateBegan = Time::Now();
    if (standingCollider) standingCollider->SetPassable(!IsNormal());
    if (state == RagdollState::Unpinned) lostBalance();
    if (state == RagdollState::Normal) regainedBalance();
}

void Ragdoll::SetSimulated(bool on) {
    if (std::exchange(simulated, on) == on) return;
    pendingThrow = kZero;
    for (const Muscle* muscle : muscles) muscle->body->SetKinematic(!on);
}

void Ragdoll::FollowHips() {
    constexpr float kAboveHips = 0.3f;
    constexpr float kFarthestGround = 10;

    Vec3 feet = Hips().Position();
    const std::optional<RayHit> ground = Physics::Raycast(
        {feet + kUp * kAboveHips, kDown}, kFarthestGround, groundLayers, Triggers::Ignore);
    feet.y = ground ? ground->point.y : character->Position().y;
    character->SetPosition(feet);
}

void Ragdoll::ReadPins() {
    for (Muscle* muscle : muscles) {
        const Vec3 before = std::exchange(muscle->pinPosition, muscle->target->Position());
        muscle->pinRotation = muscle->target->Rotation();
        if (Time::Delta() > 0) muscle->pinVelocity = (muscle->pinPosition - before) / Time::Delta();
    }
}

/// Only the hips are placed; the other bones are only turned, so the skin can never come apart.
void Ragdoll::PoseBones(float weight) {
    for (const auto& [bone, rest] : stiff) {
        bone->SetLocalRotation(Slerp(bone->LocalRotation(), rest, weight));
    }
    Hips().target->SetPosition(Lerp(Hips().pinPosition, fallenHips, weight));
    for (const Muscle* muscle : muscles) {
        muscle->target->SetRotation(Slerp(muscle->pinRotation, muscle->fallenRotation, weight));
    }
}

/// Between two poses that lie on the ground there may be one with a knee under it.
void Ragdoll::LiftOutOfGround() {
    /// Any deeper, and the limb hangs over an edge.
    constexpr float kMostLift = 0.3f;

    float depth = 0;
    for (const Muscle* muscle : muscles) {
        depth = std::max(depth, character->Position().y - muscle->target->Position().y);
    }
    Object& hips = *Hips().target;
    hips.SetPosition(hips.Position() + kUp * std::min(depth, kMostLift));
}

void Ragdoll::FollowBones() {
    for (const Muscle* muscle : muscles) {
        muscle->GetObject().SetPose(muscle->pinPosition, muscle->pinRotation);
    }
}

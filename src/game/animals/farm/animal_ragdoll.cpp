/*
 * Switches an animal between animation and physics. At rest the bones are kinematic and the
 * animator poses them; a hit turns the animator and main collider off and frees the bones. Getting
 * up freezes the bones where they lie and then, after each frame, blends them to their recorded
 * pose while the root moves to the ground near the hips. A new hit during the blend drops it, and
 * its callback does not run.
 */
#include "game/animals/farm/animal_ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/joint.h"

void AnimalRagdoll::Describe(Fields& fields) {
    fields.AddOrFind("_animator", _animator);
    fields.Add("_hip", _hip);
    fields.Require("_mainCollider", _mainCollider);
    fields.Add("_bodies", _bodies);
    fields.Add("_maxDepenetrationVelocity", _maxDepenetrationVelocity);
    fields.Add("_solverIterations", _solverIterations);
    fields.Add("_forceSpread", _forceSpread);
    fields.Add("_angularDrag", _angularDrag);
    fields.Add("_drag", _drag);
    fields.Add("_maxAngularVelocity", _maxAngularVelocity);
    fields.Add("_bonePhysicMaterial", _bonePhysicMaterial);
    fields.Add("_getUpDuration", _getUpDuration);
}

void AnimalRagdoll::OnCreate() {
    for (RigidBody* body : _bodies) {
        if (!body) continue;
        Tune(*body);
        body->SetKinematic(true);
        const Object& bone = body->GetObject();
        // Recorded relative to the parent, so the pose still fits after the root has been moved.
        bones.push_back({body, bone.LocalPosition(), bone.LocalRotation()});
    }
    for (CharacterJoint* joint : GetObject().FindAllInChildren<CharacterJoint>(Inactive::Include)) {
        joint->SetProjection(true);
    }
}

void AnimalRagdoll::Tune(RigidBody& body) const {
    BodySettings& settings = body.EditSettings();
    settings.maxDepenetrationVelocity = _maxDepenetrationVelocity;
    settings.solverIterations = _solverIterations;
    settings.angularDamping = _angularDrag;
    settings.linearDamping = _drag;
    settings.maxAngularVelocity = _maxAngularVelocity;
    if (Collider* collider = body.Find<Collider>()) {
        collider->SetEnabled(true);
        if (_bonePhysicMaterial) collider->SetMaterial(*_bonePhysicMaterial);
    }
}

void AnimalRagdoll::SetActive(bool on) {
    _active = on;
    // The main collider would otherwise be in the way of the bones that fall inside it.
    _mainCollider->SetEnabled(!on);
    for (const Bone& bone : bones) bone.body->SetKinematic(!on);
}

void AnimalRagdoll::EnableRagdoll(Vec3 force, Vec3 hitPoint) {
    _blending = false;
    // A running animator would go on posing the bones that physics is now moving.
    _animator->SetEnabled(false);
    SetActive(true);
    ApplyHit(force, hitPoint);
}

void AnimalRagdoll::ApplyHit(Vec3 force, Vec3 hitPoint) {
    // Without bones this is the end iterator, but then the loop below does not run and nothing
    // reads it.
    const auto struck = std::ranges::min_element(bones, {}, [&](const Bone& bone) {
        return LengthSquared(bone.body->CenterOfMass() - hitPoint);
    });
    for (const Bone& bone : bones) {
        if (&bone == &*struck) {
            bone.body->AddImpulseAt(force, hitPoint);
        } else if (_forceSpread > 0) {
            // With a spread of 0.25, a hit of 8 gives the struck bone 8 and every other bone 2.
            bone.body->AddImpulse(force * _forceSpread);
        }
    }
}

void AnimalRagdoll::DisableRagdoll(std::function<void()> onComplete) {
    constexpr float kGroundSearchRadius = 5;

    // A call during a blend goes on past this: it starts over from the present pose, and its
    // callback replaces the earlier one.
    if (!_active && !_blending) {
        if (onComplete) onComplete();
        return;
    }
    for (Bone& bone : bones) {
        bone.ragPos = bone.body->GetObject().LocalPosition();
        bone.ragRot = bone.body->GetObject().LocalRotation();
    }
    SetActive(false);
    _getUpRootFrom = Position();
    // The bones may have slid away from the root, so it is brought to them. With no mesh in reach,
    // it goes to the hips themselves.
    _getUpRootTo =
        Navigation::SamplePosition(HipPosition(), kGroundSearchRadius).value_or(HipPosition());
    _onGetUp = std::move(onComplete);
    _blendT = 0;
    _blending = true;
    // Finishes within this call, callback included. A duration of 0 would otherwise be a divisor
    // in OnAfterFrame.
    if (_getUpDuration <= 0 || bones.empty()) BlendTo(1);
}

void AnimalRagdoll::OnAfterFrame() {
    if (!_blending) return;
    _blendT += Time::Delta() / _getUpDuration;
    BlendTo(Clamp01(_blendT));
}

void AnimalRagdoll::BlendTo(float t) {
    // Eases in and out: a t of 0.25 gives about 0.16, and 0.5 gives 0.5.
    const float eased = t * t * (3 - 2 * t);
    GetObject().SetPosition(Lerp(_getUpRootFrom, _getUpRootTo, eased));
    for (const Bone& bone : bones) {
        bone.body->GetObject().SetLocalPose(Lerp(bone.ragPos, bone.bindPos, eased),
                                            Slerp(bone.ragRot, bone.bindRot, eased));
    }
    if (t < 1) return;
    _blending = false;
    _animator->SetEnabled(true);
    // Emptied before the call, so that a callback stored while it runs is not lost.
    if (const auto onGetUp = std::exchange(_onGetUp, nullptr)) onGetUp();
}

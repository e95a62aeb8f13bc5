/*
 * Makes heads follow somebody. The two bone turners run after the frame and add their rotation to
 * the pose they find, so the pose must be written afresh each frame or the turns would pile up.
 * VisitorLookAtRange moves no bone itself but switches the weight of a LookAt.
 */
#include "game/npc/head_turners.h"

#include "engine/animation/look_at.h"
#include "game/core/reference_handler.h"
#include "game/player/player_interaction.h"

namespace {

/// Below this a weight, or the square of a length, counts as nothing.
constexpr float kNegligible = 0.001f;

}  // namespace

void NPCLookAt::Describe(Fields& fields) {
    fields.Require("neckBone", neckBone);
    fields.Add("minAngle", minAngle);
    fields.Add("maxAngle", maxAngle);
    fields.Add("lookAtRange", lookAtRange);
    fields.Add("weightSpeed", weightSpeed);
}

void NPCLookAt::OnCreate() {
    _target = ReferenceHandler::Ins().NPCLookAtTarget;
}

void NPCLookAt::OnAfterFrame() {
    if (!_target) return;
    const bool isNear = Distance(Position(), _target->Position()) <= lookAtRange;
    // Fades instead of snapping: at a speed of 3, going from 0 to 1 takes a third of a second.
    _currentWeight = MoveTowards(_currentWeight, isNear ? 1 : 0, weightSpeed * Time::Delta());
    if (_currentWeight <= kNegligible) return;

    const Vec3 direction = Normalized(_target->Position() - neckBone->Position());
    const float angle = Angle(neckBone->Forward(), direction);
    const Vec3 axis = Normalized(Cross(neckBone->Forward(), direction));
    // Parallel directions have no usable axis, as their cross product is zero.
    if (angle < minAngle || LengthSquared(axis) < kNegligible) return;
    // At 80 degrees, with a limit of 60 and a weight of 0.5, the bone turns by 30.
    const Quat turn = AngleAxis(std::min(angle, maxAngle) * _currentWeight, axis);
    neckBone->SetRotation(turn * neckBone->Rotation());
}

void NeckLookAt::Describe(Fields& fields) {
    fields.Require("neckBone", neckBone);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("maxAngle", maxAngle);
    fields.Add("influenceWeight", influenceWeight);
}

void NeckLookAt::OnAfterFrame() {
    // Without a target the wanted yaw is 0, so the neck eases back to its pose.
    _additionalRotation =
        Slerp(_additionalRotation, AngleAxis(WantedYaw(), kUp), Time::Delta() * rotationSpeed);
    neckBone->SetRotation(neckBone->Rotation() * _additionalRotation);
}

float NeckLookAt::WantedYaw() const {
    if (!_target) return 0;
    const Vec3 offset = Flat(_target->Position() - neckBone->Position());
    if (LengthSquared(offset) < kNegligible) return 0;
    // Wrapped to the short way round, so that 350 degrees is clamped as -10 and not as 60.
    const float yaw =
        DeltaAngle(0, ToEuler(LookRotation(offset) * Inverse(neckBone->Rotation())).y);
    return std::clamp(yaw, -maxAngle, maxAngle) * influenceWeight;
}

void VisitorLookAtRange::Describe(Fields& fields) {
    fields.AddOrFind("lookAtController", lookAtController);
    fields.Add("detectionRange", detectionRange);
}

void VisitorLookAtRange::OnFirstFrame() {
    _player = ReferenceHandler::Ins().playerInteraction;
}

void VisitorLookAtRange::OnUpdate() {
    if (!_player) return;
    const bool isInRange = Distance(Position(), _player->Position()) <= detectionRange;
    // Empty at first, which differs from both answers, so the first update sets the weight in any
    // case.
    if (std::exchange(_isInRange, isInRange) != isInRange) {
        lookAtController->SetWeight(isInRange ? 1 : 0);
    }
}

/*
 * Adds a turn toward a target to whatever pose the bones hold. Solve takes back its previous turn,
 * eases the angles and weight, then spreads one rotation evenly over the bones. For each it
 * records the rotation found and the one written, which is how UndoTurn can restore the pose at
 * the next Solve or on disabling.
 */
#include "engine/animation/look_at.h"

#include "engine/animation/animation.h"

namespace {

/// How far past the neck's limit a target is still followed from the corner of the eye.
constexpr float kSideGlance = 45;
constexpr float kNoWeight = 0.002f;

}  // namespace

void LookAt::Describe(Fields& fields) {
    fields.Require("bones", bones);
    fields.Add("target", target);
    fields.Add("offset", offset);
    fields.Add("weight", weight);
    fields.Add("maxYaw", maxYaw);
    fields.Add("maxPitch", maxPitch);
    fields.Add("sharpness", sharpness);
}

void LookAt::OnEnable() {
    yaw = pitch = easedWeight = 0;
    Animation::Get().lookAts.push_back(this);
}

void LookAt::OnDisable() {
    UndoTurn();
    std::erase(Animation::Get().lookAts, this);
}

void LookAt::Solve(float seconds) {
    UndoTurn();
    // One missing bone stops the whole turn, since each is given an equal part.
    if (bones.empty() || std::ranges::any_of(bones, [](Object* bone) { return !bone; })) return;
    const Object& head = *bones.back();
    EaseTowardTarget(head, seconds);
    // Easing only creeps toward zero, so a small remainder counts as none.
    if (easedWeight < kNoWeight) return;

    const Vec3 aim = Rotation() * FromEuler({pitch, yaw, 0}) * kForward;
    // The angles are limited against the body, this turn against the posed head: a head posed 50
    // degrees left with an aim 70 right would need 120, and gets `maxYaw`.
    const Quat turn = RotateTowards(kNoRotation, FromToRotation(head.Forward(), aim), maxYaw);
    // At full weight, a turn of 60 degrees over a chain of three bones is 20 each, adding up at
    // the head.
    const Quat share = Slerp(kNoRotation, turn, easedWeight / static_cast<float>(bones.size()));
    for (Object* bone : bones) {
        const Quat posed = bone->LocalRotation();
        bone->SetRotation(share * bone->Rotation());
        // Read back rather than computed, so that UndoTurn can compare for exact equality.
        turned.push_back({posed, bone->LocalRotation()});
    }
}

void LookAt::EaseTowardTarget(const Object& head, float seconds) {
    const float blend = BlendFactor(sharpness, seconds);
    float wantedWeight = 0;
    if (target && target->IsActive() && weight > 0) {
        // In this object's own space, where yaw 0 is straight ahead.
        const Vec3 toTarget = Inverse(Rotation()) * (target->Position() + offset - head.Position());
        const float wantedYaw = Degrees(std::atan2(toTarget.x, toTarget.z));
        const float wantedPitch = Degrees(std::atan2(-toTarget.y, Length(Flat(toTarget))));
        // With a `maxYaw` of 70, a target at 100 degrees holds the head at 70. At 120 the angles
        // stay as they are while the weight eases to zero.
        if (std::abs(wantedYaw) < maxYaw + kSideGlance) {
            wantedWeight = weight;
            yaw = Lerp(yaw, std::clamp(wantedYaw, -maxYaw, maxYaw), blend);
            pitch = Lerp(pitch, std::clamp(wantedPitch, -maxPitch, maxPitch), blend);
        }
    }
    easedWeight = Lerp(easedWeight, wantedWeight, blend);
}

/// On a bone that nothing has posed since, the turns would pile up.
void LookAt::UndoTurn() {
    for (size_t i = 0; i < turned.size(); ++i) {
        // A bone that has been posed anew no longer matches, and keeps its new pose.
        if (bones[i] && bones[i]->LocalRotation() == turned[i].written) {
            bones[i]->SetLocalRotation(turned[i].posed);
        }
    }
    turned.clear();
}

/*
 * Turns a chain of neck bones toward a point by the target, on top of the pose that the frame has
 * left. The first frame records each bone's rest rotation. After each later frame one shared
 * weight fades in or out with the point's visibility, and then the bones are either aimed or eased
 * back to rest.
 */
#include "game/quests/givers/animal_look_at.h"

void AnimalLookAt::Describe(Fields& fields) {
    fields.Require("neckBones", neckBones);
    fields.Add("target", target);
    fields.Add("forwardAxis", forwardAxis);
    fields.Add("offset", offset);
    fields.Add("weight", weight);
    fields.Add("speed", speed);
    fields.Add("maxAngle", maxAngle);
    fields.Add("maxDistance", maxDistance);
    fields.Add("zRotationThreshold", zRotationThreshold);
}

void AnimalLookAt::OnFirstFrame() {
    for (Object* bone : neckBones) joints.push_back({bone, bone->LocalRotation()});
}

void AnimalLookAt::OnAfterFrame() {
    constexpr float kFadedOut = 0.01f;
    if (!target || joints.empty()) return;
    const Vec3 point = target->Position() + offset;
    const float rate = Time::Delta() * speed;
    // At speed 5, a frame of 0.02 seconds gives a rate of 0.1, so the weight climbs 0, 0.1, 0.19
    // toward 1.
    currentWeight = Lerp(currentWeight, IsInView(point) ? weight : 0, rate);

    for (Joint& joint : joints) {
        if (currentWeight >= kFadedOut) {
            Aim(joint, point);
        } else {
            joint.bone->SetLocalRotation(
                Slerp(joint.bone->LocalRotation(), joint.defaultRot, rate));
        }
    }
}

bool AnimalLookAt::IsInView(Vec3 point) const {
    // Distance is taken from the first bone but the angle from this component's own forward, so
    // bending the neck does not change the angle's reference.
    const Vec3 toPoint = point - joints.front().bone->Position();
    return Length(toPoint) < maxDistance && Angle(Forward(), toPoint) < maxAngle;
}

void AnimalLookAt::Aim(Joint& joint, Vec3 point) const {
    constexpr float kSoftLimit = 0.7f;
    Object& bone = *joint.bone;
    const Quat parent = bone.Parent()->Rotation();
    // LookRotation aims kForward; the inverse turn makes forwardAxis point at the target instead.
    Quat goal =
        LookRotation(point - bone.Position()) * Inverse(FromToRotation(kForward, forwardAxis));

    const Vec3 angles = ToEuler(Inverse(parent) * goal);
    const float roll = DeltaAngle(0, angles.z);
    // With a threshold of 45, strain is 0 at a roll of 31.5, 0.5 at 38.25 and 1 at 45.
    const float strain =
        InverseLerp(kSoftLimit * zRotationThreshold, zRotationThreshold, std::abs(roll));
    const bool isOver = std::abs(roll) > zRotationThreshold;
    // A bone that has been at the limit eases away from it, and so does not snap.
    joint.wasOverThreshold = isOver || (joint.wasOverThreshold && strain > 0.5f);
    if (joint.wasOverThreshold) {
        const float limit = std::copysign(zRotationThreshold, roll);
        // Inside the limit the roll is drawn toward it: 42 has a strain of 0.78 and becomes about
        // 44.3.
        goal = parent * FromEuler({angles.x, angles.y, isOver ? limit : Lerp(roll, limit, strain)});
    }

    const float share = currentWeight / static_cast<float>(joints.size()) * (1 - 0.5f * strain);
    bone.SetRotation(Slerp(bone.Rotation(), goal, share));
}

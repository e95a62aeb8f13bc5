#pragma once

#include "engine/scene/component.h"

/// Bends an animated neck toward a target that is near and in front. Each bone takes an equal share
/// of the turn, and less as its roll nears the limit.
class AnimalLookAt final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The aim fades to it.
    void SetWeightAim(int value) { weight = static_cast<float>(value); }

private:
    struct Joint {
        Ref<Object> bone;
        Quat defaultRot;
        bool wasOverThreshold = false;
    };

    void OnFirstFrame() override;
    void OnAfterFrame() override;
    bool IsInView(Vec3 point) const;
    void Aim(Joint& joint, Vec3 point) const;

    std::vector<Ref<Object>> neckBones;  ///< From the body outward.
    Ref<Object> target;
    Vec3 forwardAxis = kForward;
    Vec3 offset = kZero;
    float weight = 1;
    float speed = 5;
    float maxAngle = 80;
    float maxDistance = 15;
    float zRotationThreshold = 45;  ///< The most that a bone may roll against its parent.

    std::vector<Joint> joints;
    float currentWeight = 0;
};

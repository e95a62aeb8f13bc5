#pragma once

#include "engine/scene/component.h"

/// The pose that an item takes at an equip point. `None` is its default grip.
enum class GripType {
    None,
    RightHand,
    LeftHand,
    RightFoot,
    LeftFoot,
    Hip,
    Back,
    Head,
    Chest,
    Shoulder,
    Custom,
    Mask,
    LeftWrist,
    RightWrist,
    Mouth
};

/// Where an item goes in its holder's space, and how it gets there.
struct GripPose {
    Vec3 position = kZero;
    Vec3 rotation = kZero;  ///< Euler degrees.
    float duration = 0;
    Ease ease = Ease::OutQuad;
};

struct GripConfiguration {
    void Describe(Fields& fields);

    bool IsValid() const { return gripType != GripType::None || customGripTransform; }
    Vec3 GetLocalPosition() const;
    /// Euler degrees.
    Vec3 GetLocalRotation() const;
    float GetDuration(float defaultDuration) const {
        return customDuration > 0 ? customDuration : defaultDuration;
    }

    GripType gripType = GripType::None;
    /// Its local pose is the grip's, before the offsets are added.
    Ref<Object> customGripTransform;
    Vec3 positionOffset = kZero;
    Vec3 rotationOffset = kZero;
    float customDuration = -1;
    Ease customEase = Ease::OutQuad;
};

/*
 * Works out a grip's pose as its offsets plus the local pose of an optional marker object.
 */
#include "game/items/grip_configuration.h"

void GripConfiguration::Describe(Fields& fields) {
    fields.Add("gripType", gripType);
    fields.Add("customGripTransform", customGripTransform);
    fields.Add("positionOffset", positionOffset);
    fields.Add("rotationOffset", rotationOffset);
    fields.Add("customDuration", customDuration);
    fields.Add("customEase", customEase);
}

Vec3 GripConfiguration::GetLocalPosition() const {
    return positionOffset + (customGripTransform ? customGripTransform->LocalPosition() : kZero);
}

Vec3 GripConfiguration::GetLocalRotation() const {
    // Angles are added axis by axis, not composed as rotations: a marker at (0, 30, 0) with offset
    // (0, 90, 0) gives (0, 120, 0).
    return rotationOffset +
           (customGripTransform ? ToEuler(customGripTransform->LocalRotation()) : kZero);
}

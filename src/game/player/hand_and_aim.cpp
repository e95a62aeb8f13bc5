#include "game/player/hand_and_aim.h"

#include "engine/physics/joint.h"
#include "game/core/math_lib.h"

namespace {

/// In degrees above the level.
float Elevation(Vec3 direction) {
    return Degrees(std::asin(std::clamp(direction.y, -1.0f, 1.0f)));
}

}  // namespace

void HandPlayer::Describe(Fields& fields) {
    fields.Require("rightHandPhysics", rightHandPhysics);
}

void ArmAimController::Describe(Fields& fields) {
    fields.Require("armRoot", armRoot);
    fields.Require("playerCamera", playerCamera);
    fields.Add("aimSpeed", aimSpeed);
    fields.Add("maxPitchUp", maxPitchUp);
    fields.Add("maxPitchDown", maxPitchDown);
    fields.Add("rotationOffset", rotationOffset);
    fields.Add("defaultAngle", defaultRotation);
}

void ArmAimController::OnAfterFrame() {
    Quat& rotation = isHoldingItem ? cachedRotation : cachedNormalRotation;
    const Quat target = isHoldingItem ? AimRotation() : defaultRotation;
    rotation = Slerp(rotation, target, Time::Delta() * aimSpeed);
    armRoot->SetLocalRotation(rotation);
}

Quat ArmAimController::AimRotation() {
    const Vec3 look = Inverse(armRoot->Parent()->Rotation()) * playerCamera->Forward();
    // Straight up or down there is no heading, and the last one stays.
    if (const Vec3 level = Normalized(Flat(look)); level != kZero) heading = level;
    const float pitch = Radians(std::clamp(Elevation(look), -maxPitchDown, maxPitchUp));
    return LookRotation(heading * std::cos(pitch) + kUp * std::sin(pitch)) * rotationOffset;
}

void GazePitch::Describe(Fields& fields) {
    fields.Require("playerCamera", playerCamera);
    fields.Add("cameraRange", cameraRange);
    fields.Add("ownRange", ownRange);
    fields.Add("ownLevel", ownLevel);
}

void GazePitch::OnAfterFrame() {
    // Each side of the level on its own, so that the gaze can turn up faster than it turns down.
    const float camera = -Elevation(playerCamera->Forward());
    const float pitch = camera < 0 ? MathLib::Remap(0, cameraRange.x, ownLevel, ownRange.x, camera)
                                   : MathLib::Remap(0, cameraRange.y, ownLevel, ownRange.y, camera);
    GetObject().SetLocalRotation(AngleAxis(pitch, kRight));
}

#include "game/player/hand_and_aim.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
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
    fields.Add("aimLayers", aimLayers);
    fields.Add("aimReach", aimReach);
}

void GazePitch::OnAfterFrame() {
    // Aside from straight ahead by no more than this, so that the view's middle, which lies off
    // his shoulder, is met, but never what is beside him.
    constexpr float kMostYaw = 35;

    if (const std::optional<Vec3> aimed = AimedPoint()) {
        const Object& parent = *GetObject().Parent();
        const Vec3 look = Inverse(parent.Rotation()) * (*aimed - GetObject().Position());
        const float pitch = std::clamp(-Elevation(Normalized(look)), ownRange.x, ownRange.y);
        const float yaw = std::clamp(Degrees(std::atan2(look.x, look.z)), -kMostYaw, kMostYaw);
        GetObject().SetLocalRotation(AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight));
        return;
    }
    // Each side of the level on its own, so that the gaze can turn up faster than it turns down.
    const float camera = -Elevation(playerCamera->Forward());
    const float pitch = camera < 0 ? MathLib::Remap(0, cameraRange.x, ownLevel, ownRange.x, camera)
                                   : MathLib::Remap(0, cameraRange.y, ownLevel, ownRange.y, camera);
    GetObject().SetLocalRotation(AngleAxis(pitch, kRight));
}

std::optional<Vec3> GazePitch::AimedPoint() const {
    if (aimReach <= 0) return std::nullopt;
    const Vec3 origin = GetObject().Position();
    const Vec3 from = playerCamera->Position();
    const Vec3 along = playerCamera->Forward();
    // From abreast of the gaze: the hero, and whatever is between him and the camera, are not
    // what he looks at.
    const float abreast = std::max(0.0f, Dot(origin - from, along));
    constexpr size_t kMostHits = 8;
    RayHit buffer[kMostHits];
    const Object& hero = GetObject().Root();
    for (const RayHit& hit :
         Physics::RaycastAll(buffer, {from + along * abreast, along}, 2 * aimReach, aimLayers)) {
        // What he holds is his own too.
        if (hit.collider->GetObject().IsUnder(hero)) continue;
        if (Distance(hit.point, origin) > aimReach) return std::nullopt;
        return hit.point;
    }
    return std::nullopt;
}

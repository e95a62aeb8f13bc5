#include "game/player/jxw_character_camera.h"

#include "engine/base/math.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/math_lib.h"

void JXWCharacterCamera::Describe(Fields& fields) {
    fields.Add("Camera", camera);
    fields.Add("FollowPointFraming", FollowPointFraming);
    fields.Add("FollowingSharpness", FollowingSharpness);
    fields.Add("DefaultDistance", DefaultDistance);
    fields.Add("MinDistance", MinDistance);
    fields.Add("MaxDistance", MaxDistance);
    fields.Add("DistanceMovementSpeed", DistanceMovementSpeed);
    fields.Add("DistanceMovementSharpness", DistanceMovementSharpness);
    fields.Add("InvertX", InvertX);
    fields.Add("InvertY", InvertY);
    fields.Add("DefaultVerticalAngle", DefaultVerticalAngle);
    fields.Add("MinVerticalAngle", MinVerticalAngle);
    fields.Add("MaxVerticalAngle", MaxVerticalAngle);
    fields.Add("RotationSpeed", RotationSpeed);
    fields.Add("RotationSharpness", RotationSharpness);
    fields.Add("RotateWithPhysicsMover", RotateWithPhysicsMover);
    fields.Add("ObstructionCheckRadius", ObstructionCheckRadius);
    fields.Add("ObstructionLayers", ObstructionLayers);
    fields.Add("SeenPastLayers", SeenPastLayers);
    fields.Add("ObstructionSharpness", ObstructionSharpness);
    fields.Add("GroundClearance", GroundClearance);
    fields.Add("IgnoredColliders", IgnoredColliders);
}

void JXWCharacterCamera::OnCreate() {
    DefaultVerticalAngle = std::clamp(DefaultVerticalAngle, MinVerticalAngle, MaxVerticalAngle);
    _currentDistance = TargetDistance = std::clamp(DefaultDistance, MinDistance, MaxDistance);
    _targetVerticalAngle = 0;
    _viewRotation = Rotation();
}

void JXWCharacterCamera::SetFollowTransform(Object& target) {
    followTransform = target;
    PlanarDirection = target.Forward();
    _pivot = _currentFollowPosition = target.Position();
}

void JXWCharacterCamera::ResetToForward(Vec3 forward) {
    PlanarDirection = Normalized(Flat(forward));
    _targetVerticalAngle = DefaultVerticalAngle;
}

void JXWCharacterCamera::UpdateWithInput(float deltaTime, float zoomInput, Vec2 rotationInput) {
    if (!followTransform) return;
    const auto ease = [&](const auto& from, const auto& to, float sharpness) {
        return Lerp(from, to, BlendFactor(sharpness, deltaTime));
    };

    const Vec2 signs(InvertX ? -1 : 1, InvertY ? -kUpAndDown : kUpAndDown);
    // A drag turns the view the player's way by the same amount wherever he stands: a wall close
    // behind him tips the view only as it is drawn.
    const Quat rotation =
        ease(_viewRotation, Turn(rotationInput * signs * RotationSpeed), RotationSharpness);
    _viewRotation = rotation;
    Zoom(zoomInput);
    _currentFollowPosition =
        ease(_currentFollowPosition, followTransform->Position(), FollowingSharpness);
    _pivot = _currentFollowPosition + followTransform->Up() * RiseOverGround(rotation);

    const std::optional<float> obstruction = FindObstruction(rotation);
    _distanceIsObstructed = obstruction.has_value();
    _currentDistance = obstruction
                           ? ease(_currentDistance, *obstruction, ObstructionSharpness)
                           : ease(_currentDistance, TargetDistance, DistanceMovementSharpness);
    const Vec3 at = _pivot + rotation * Offset(_currentDistance);
    // Into a tilt and out of it over a few frames, as the wall that it follows comes and goes;
    // never higher than the room over it.
    constexpr float kFramingSharpness = 12;
    const Framing framing = CloseIn(at, rotation);
    _framing.tilt = ease(_framing.tilt, framing.tilt, kFramingSharpness);
    _framing.lift = std::min(ease(_framing.lift, framing.lift, kFramingSharpness), framing.room);
    GetObject().SetPose(at + followTransform->Up() * _framing.lift,
                        rotation * AngleAxis(_framing.tilt, kRight));
}

JXWCharacterCamera::Framing JXWCharacterCamera::CloseIn(Vec3 at, Quat rotation) {
    // Pulled in close by a wall at his back, it looks wider and from a little higher, the same
    // way, so that he sits low in the view rather than filling its middle: with the bars a pace
    // behind him, the back of his head, thinned, covered the middle of the view. Closer still, it
    // rises up the wall to stay clear of his head, and looks down on him as far as it must to keep
    // him in view: with his back right against the bars, it came into his head, and he was gone.
    constexpr float kFrom = 2;          // Metres from the pivot, where it begins.
    constexpr float kWider = 28;        // Degrees, at the pivot.
    constexpr float kMostLift = 0.45f;  // Metres, risen the same way.
    constexpr float kClear = 0.7f;      // Metres from his head, that it rises to keep.
    constexpr float kCrownInView = 5;   // Degrees inside the lower edge of the view.
    constexpr float kHisHead = 0.1f;    // Metres below the follow point, that stay in view too.
    // Degrees down, however it has risen: from steeper, players saw the grass under his nose and
    // the foot of whatever he faced.
    constexpr float kSteepest = 48;
    // Degrees further down than the player turned it, at the most: tipped further, players lost
    // where they were going, and took it for being squeezed over his head. The wider view lets it
    // keep him in sight with less.
    constexpr float kMostTilt = 32;
    // Degrees up, turned by the player, from which it looks more and more where he turned it,
    // and past him, until it does wholly: a player who looks up from level is aiming at
    // something ahead, and one who dragged up from there and saw nothing move was fought; over
    // half as many degrees, the view swung up faster than the drag.
    constexpr float kLookingUp = 0, kLookingUpWholly = 20;
    if (!camera) return {};
    if (_baseFieldOfView <= 0) _baseFieldOfView = camera->fieldOfView;
    const float close = std::clamp(1 - _currentDistance / kFrom, 0.0f, 1.0f);
    camera->fieldOfView = _baseFieldOfView + kWider * close;
    if (close <= 0) return {};
    const Vec3 up = followTransform->Up();
    const Vec3 crown = _currentFollowPosition - up * kHisHead;
    const float lowest = std::tan(Radians(camera->fieldOfView / 2 - kCrownInView));
    // Looking the same way, no higher than keeps the crown in view: from the camera, the crown
    // lies along the offset back to it, and a rise moves it down by the rise along the view's up.
    const Vec3 toCrown = Inverse(rotation) * (crown - at);
    const Vec3 upInView = Inverse(rotation) * up;
    const float across = upInView.y + lowest * upInView.z;
    const float levelRise = across > 0 ? (lowest * toCrown.z + toCrown.y) / across : 0;
    const float level = std::clamp(levelRise, 0.0f, kMostLift * close);
    // Up the wall, to as far from his head as keeps him whole; less as the player looks up.
    const float pitch = PitchOf(rotation);
    const float wanted =
        std::clamp((pitch + kLookingUpWholly) / (kLookingUpWholly - kLookingUp), 0.0f, 1.0f);
    const Vec3 fromCrown = at - crown;
    const float over = Dot(fromCrown, up);
    const float reach = over * over - Dot(fromCrown, fromCrown) + kClear * kClear;
    const float clear = reach > 0 ? std::max(level, std::sqrt(reach) - over) : level;
    // Not through a roof or a ledge over it, though past the wall that it stands against.
    const float room = HeadRoom(at, std::max(clear, kClear), true);
    const float lift = std::min(std::lerp(level, clear, wanted), room);
    // Down no further than brings the crown back inside the lower edge of the view.
    const Vec3 seen = Inverse(rotation) * (crown - (at + up * lift));
    const float below = Degrees(std::atan2(-seen.y, seen.z));
    // As much as the rise asks for, which is less as the player looks up, so that a drag up
    // always lifts the view and he stays in it on the way.
    const float tilt = std::clamp(below - Degrees(std::atan(lowest)), 0.0f,
                                  std::clamp(kSteepest - pitch, 0.0f, kMostTilt));
    return {lift, tilt, room};
}

float JXWCharacterCamera::PitchOf(Quat rotation) {
    return -MathLib::Elevation(rotation * kForward);
}

Vec3 JXWCharacterCamera::Offset(float distance) const {
    // The framing grows with the distance, so that the camera moves along one line whatever the
    // zoom: the one that is searched for obstructions, and the follow point keeps its place on the
    // screen.
    const float scale = DefaultDistance > 0 ? distance / DefaultDistance : 0;
    return {FollowPointFraming * scale, -distance};
}

Quat JXWCharacterCamera::Turn(Vec2 degrees) {
    const Vec3 up = followTransform->Up();
    PlanarDirection = ProjectOnPlane(FromEuler(up * degrees.x) * PlanarDirection, up);
    _targetVerticalAngle =
        std::clamp(_targetVerticalAngle - degrees.y, MinVerticalAngle, MaxVerticalAngle);
    return LookRotation(PlanarDirection, up) * AngleAxis(_targetVerticalAngle, kRight);
}

void JXWCharacterCamera::Zoom(float input) {
    // In from where it is, or it would leap back to the old distance once it has passed the wall.
    // Out not at all while a wall holds it in: from where the wall held it, a turn out brought it
    // in once the wall was passed; and added to where it was to be, the turns that players gave
    // the wheel there, seeing nothing, flung it far out once they had walked on.
    if (_distanceIsObstructed) {
        if (input > 0) return;
        if (input < 0) TargetDistance = std::min(TargetDistance, _currentDistance);
    }
    TargetDistance =
        std::clamp(TargetDistance + input * DistanceMovementSpeed, MinDistance, MaxDistance);
}

float JXWCharacterCamera::RiseOverGround(Quat rotation) const {
    const Object* hero = followTransform->Parent();
    if (GroundClearance <= 0 || !hero) return 0;
    const Vec3 up = followTransform->Up();
    // At the distance that it has come to, as pulled in by a wall it needs no rise to keep him in
    // view; it settles out to the whole distance over a few frames as the ground lets it.
    const float below = -Dot(rotation * Offset(_currentDistance), up);
    const float overFeet = Dot(_currentFollowPosition - hero->Position(), up);
    const float wanted = below - (overFeet - GroundClearance);
    if (wanted <= 0) return 0;
    // Never up through a roof or a canopy over him.
    return HeadRoom(_currentFollowPosition, wanted, false);
}

float JXWCharacterCamera::HeadRoom(Vec3 from, float most, bool pastWallsBeside) const {
    RayHit buffer[MaxObstructions];
    float room = most;
    for (const RayHit& hit :
         Physics::SphereCastAll(buffer, {from, followTransform->Up()}, ObstructionCheckRadius, most,
                                ObstructionLayers, Triggers::Ignore)) {
        // A wall that it stands against it touches as it starts, though a roof or a ledge over it
        // would be touched the same way.
        constexpr float kUpright = 0.5f;
        const bool beside = hit.distance <= 0 && std::abs(Dot(hit.normal, kUp)) < kUpright;
        if (!(pastWallsBeside && beside) && !IsIgnored(hit.collider)) {
            room = std::min(room, hit.distance);
        }
    }
    return room;
}

bool JXWCharacterCamera::LooksPast(const Collider& collider) {
    constexpr float kWidest = 0.85f;
    constexpr float kTallness = 2.5f;
    // All of what its object stands in, so that the post of a shelter or a stall is not.
    return std::ranges::all_of(collider.GetObject().FindAll<Collider>(),
                               [&](const Ref<Collider>& part) {
                                   if (part->IsTrigger()) return true;
                                   const Vec3 size = part->WorldBounds().Size();
                                   const float width = std::max(size.x, size.z);
                                   return width < kWidest && size.y > kTallness * width;
                               });
}

std::optional<float> JXWCharacterCamera::FindObstruction(Quat rotation) const {
    const Vec3 end = _pivot + rotation * Offset(TargetDistance);
    // What the camera would stand in stops it, however slender it is. Asked only once something
    // slender is met, as most frames meet nothing.
    Collider* touched[MaxObstructions];
    std::optional<std::span<Collider*>> atEnd;
    const auto standsIn = [&](const Collider* collider) {
        if (!atEnd) {
            atEnd = Physics::Overlap(touched, Solid::Sphere(end, ObstructionCheckRadius),
                                     ObstructionLayers, Triggers::Ignore);
        }
        return std::ranges::count(*atEnd, collider) > 0;
    };
    // A post is looked past, and one with a bulk is not drawn while in the way, but none is ever
    // stood in; nor is a trunk looked past so close in front of the camera that it fills half the
    // view, as one did with him a faint shape behind it: its width may be at most this share of
    // how far in front of the camera it stands, `beforeCamera`.
    constexpr float kMostAcross = 0.35f;
    const auto passes = [&](const Collider* collider, float beforeCamera) {
        if (IsIgnored(collider)) return true;
        if (LooksPast(*collider)) {
            const Vec3 size = collider->WorldBounds().Size();
            return std::max(size.x, size.z) < kMostAcross * beforeCamera && !standsIn(collider);
        }
        return IsSeenPast(*collider);
    };
    // The share of the way from `from` to the end at which something stands in it.
    const auto blockedAt = [&](Vec3 from) -> std::optional<float> {
        const Vec3 away = end - from;
        const float length = Length(away);
        if (length <= 0) return std::nullopt;
        RayHit buffer[MaxObstructions];
        for (const RayHit& hit :
             Physics::SphereCastAll(buffer, {from, away / length}, ObstructionCheckRadius, length,
                                    ObstructionLayers, Triggers::Ignore)) {
            if (hit.distance > 0 && !passes(hit.collider, length - hit.distance)) {
                return hit.distance / length;
            }
        }
        return std::nullopt;
    };
    std::optional<float> share = blockedAt(_pivot);
    // From a risen pivot the way may pass over a hedge that stands between the camera and him; at
    // the same share of the way from the pivot, the camera is over what stood in it.
    if (_pivot != _currentFollowPosition) {
        if (const std::optional<float> low = blockedAt(_currentFollowPosition)) {
            share = std::min(share.value_or(1.0f), *low);
        }
    }
    if (!share) return std::nullopt;
    return *share * TargetDistance;
}

bool JXWCharacterCamera::IsSeenPast(const Collider& collider) const {
    return Collider::AnyOn(collider.GetObject(), SeenPastLayers);
}

bool JXWCharacterCamera::IsIgnored(const Collider* collider) const {
    return std::ranges::count(IgnoredColliders, collider) > 0;
}

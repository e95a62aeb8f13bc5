#pragma once

#include "engine/scene/component.h"

class Camera;

/// Orbits a point on the hero, and pulls in before whatever would hide him. It moves only when
/// `UpdateWithInput` is called, and starts level; `ResetToForward` gives it its default pitch.
class JXWCharacterCamera final : public Component {
public:
    /// Of `RotationSpeed`, up and down: the view has a hundred degrees to go through that way, and
    /// a drag up of a couple of fingers' breadths swung it from level to the sky.
    static constexpr float kUpAndDown = 0.6f;

    void Describe(Fields& fields) override;

    /// Starts behind it, without smoothing.
    void SetFollowTransform(Object& target);
    Object* FollowTransform() const { return followTransform; }
    /// Looks that way at the default pitch, from the next update.
    void ResetToForward(Vec3 forward);
    /// Positive `zoomInput` moves away; `rotationInput` turns right and up.
    void UpdateWithInput(float deltaTime, float zoomInput, Vec2 rotationInput);
    /// Degrees down that the player has turned the view to; with a wall close behind him, it is
    /// drawn looking further down on him.
    float TurnedPitch() const { return PitchOf(_viewRotation); }
    /// Whether it looks past the collider rather than pulling in before it: a lamp post, a sign's
    /// post or a trunk, upright, narrow and standing alone, hides little of him as it passes
    /// between, and pulling in for one made the camera leap in and out as he walked by. It still
    /// stops where it would stand in one.
    static bool LooksPast(const Collider& collider);
    /// Whether the thing of the collider has a volume on `SeenPastLayers`: the camera passes
    /// into it, and it is not drawn while it is in the way, rather than pulling the camera into
    /// his head.
    bool IsSeenPast(const Collider& collider) const;

    Ref<Camera> camera;
    bool RotateWithPhysicsMover = false;
    std::vector<Ref<Collider>> IgnoredColliders;
    Vec3 PlanarDirection = kForward;
    float TargetDistance = 0;

private:
    static constexpr size_t MaxObstructions = 32;

    void OnCreate() override;
    Quat Turn(Vec2 degrees);
    void Zoom(float input);
    /// Degrees down that it looks.
    static float PitchOf(Quat rotation);
    /// From the follow point, at that distance behind it.
    Vec3 Offset(float distance) const;
    /// How far behind the follow point the first obstruction lies, looking out with that rotation.
    std::optional<float> FindObstruction(Quat rotation) const;
    bool IsIgnored(const Collider* collider) const;
    /// How far the point that the camera turns about rises over the follow point at `rotation`.
    float RiseOverGround(Quat rotation) const;
    /// How the camera stands off the point `at` that a wall has pulled it in to, looking with
    /// `rotation`: `lift` metres up, and pitched `tilt` degrees further down; it has `room`
    /// metres over it.
    struct Framing {
        float lift = 0;
        float tilt = 0;
        float room = 0;
    };
    /// Widens the view as a wall pulls the camera in, and frames him from over it.
    Framing CloseIn(Vec3 at, Quat rotation);
    /// How far up from `from`, up to `most`, it may go before meeting an obstruction; past the
    /// upright walls that it starts against, if `pastWallsBeside`.
    float HeadRoom(Vec3 from, float most, bool pastWallsBeside) const;

    Vec2 FollowPointFraming{0};
    float FollowingSharpness = 10000;
    float DefaultDistance = 6;
    float MinDistance = 0;
    float MaxDistance = 10;
    float DistanceMovementSpeed = 5;
    float DistanceMovementSharpness = 10;
    bool InvertX = false;
    bool InvertY = false;
    float DefaultVerticalAngle = 20;
    float MinVerticalAngle = -90;
    float MaxVerticalAngle = 90;
    float RotationSpeed = 1;
    float RotationSharpness = 10000;
    float ObstructionCheckRadius = 0.2f;
    LayerMask ObstructionLayers = LayerMask::All();
    LayerMask SeenPastLayers;
    float ObstructionSharpness = 10000;
    /// Looking up, the camera would sink into the ground under him and be pulled in against the
    /// back of his head; the point that it turns about rises instead, so that it stays this far
    /// over the level of his feet, and he sits low in the view. Metres; none at 0.
    float GroundClearance = 0;

    Ref<Object> followTransform;
    bool _distanceIsObstructed = false;
    float _currentDistance = 0;
    float _baseFieldOfView = 0;
    float _targetVerticalAngle = 0;
    /// The way that the player has turned the view, which a wall close behind him tips further
    /// down as it is drawn.
    Quat _viewRotation = kNoRotation;
    Framing _framing;
    Vec3 _currentFollowPosition = kZero;
    /// What the camera turns about and searches for obstructions from: the follow point, risen.
    Vec3 _pivot = kZero;
};

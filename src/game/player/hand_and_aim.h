#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class Collider;
class HingeJoint;
class ItemBase;
class MeleeAttack;
class PlayerInteraction;

/// Where on the one that the collider is part of the item would go, a mouth for food or a head
/// for a hat, when the collider is elsewhere on them; none when nobody there takes it.
std::optional<Vec3> SlotThatTakes(const Collider& collider, const ItemBase& item);

/// Of those on `layers` that are not under `own`, the bounds of the one whose nearest edge is the
/// closest to `from` on the level, within `reach`, with its middle within `mostDegrees` either way
/// of `facing` as seen from `from`, and within `reach` of its height, or `deeper` further below it;
/// any that `first` picks out, if it is given, before any that it does not; `pickedFirst`, if
/// given, is whether the one found is one that `first` picks out.
std::optional<Bounds> NearestAround(const Object& own, Vec3 from, Vec3 facing, float reach,
                                    float mostDegrees, LayerMask layers, float deeper = 0,
                                    const std::function<bool(const Collider&)>& first = {},
                                    bool* pickedFirst = nullptr);

/// Marks the hero's hand, and holds the joint by which he drags people.
class HandPlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    HingeJoint* RightHandPhysics() const { return rightHandPhysics; }

private:
    Ref<HingeJoint> rightHandPhysics;
};

/// Points the carrying arm where the camera looks, for as long as it holds something.
class ArmAimController final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the camera has moved.
    int Order() const override { return 10; }

    void SetHoldingItem(bool holding) { isHoldingItem = holding; }

private:
    void OnFirstFrame() override { cachedRotation = cachedNormalRotation = defaultRotation; }
    void OnAfterFrame() override;
    Quat AimRotation();

    Ref<Object> armRoot;
    Ref<Object> playerCamera;
    float aimSpeed = 10;
    float maxPitchUp = 60;
    float maxPitchDown = 60;
    Quat rotationOffset = kNoRotation;
    Quat defaultRotation = kNoRotation;

    bool isHoldingItem = false;
    Vec3 heading = kForward;
    Quat cachedRotation = kNoRotation;
    Quat cachedNormalRotation = kNoRotation;
};

/// Tilts the origin of the hero's rays with the camera, so that looking up reaches a hat and
/// looking down the ground at his feet; left and right stay the way that he faces. Where the
/// middle of the view rests on something that he could reach, it looks at that instead; where
/// that and the tilted gaze meet nothing, it glances at what lies close by in front of him. His
/// fists, when given, strike toward what the middle of the view rests on, and otherwise ahead.
class GazePitch final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the camera has moved.
    int Order() const override { return 10; }
    /// The point of a thing that it turned to at the last frame, if it turned to one rather than
    /// only tilting with the view. Its own pitch stops short of what lies at his feet, so this,
    /// and not where the gaze runs on to, is what he looks at.
    std::optional<Vec3> LookedAt() const { return lookedAt; }
    /// Whether that is something that somebody holds or wears, which the mission wants: it comes
    /// before what lies loose on the way there.
    bool LooksAtWorn() const { return looksAtWorn; }
    /// Whether that is what the mission points at, which is in reach from further off.
    bool LooksAtGuided() const { return looksAtGuided; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    struct AimedPoints {
        /// Where the middle of the view rests on something of `aimLayers` within `aimReach` of
        /// the gaze (while his hands are full, of `receiverLayers` instead); failing a solid
        /// thing, a point inside whoever of `receiverLayers` the middle of the view passes within
        /// `receiverSlack` of; failing that, where it enters the reach round something. Where his
        /// fists strike.
        std::optional<Vec3> any;
        /// Whether that is on somebody, of `receiverLayers`.
        bool anyIsSomebody = false;
        /// The same, but with empty hands only of what they could take or work.
        std::optional<Vec3> offered;
        /// Whether that is on a thing itself, and not in the reach round it.
        bool offeredIsSolid = false;
    };
    struct NearItem {
        std::optional<Vec3> point;
        bool isGuidedTo = false;
        bool isWorn = false;
    };
    /// Both from one look along the view.
    AimedPoints FindAimedPoints() const;
    /// Inside the nearest of `receiverLayers` that a ball of `receiverSlack` along the view meets
    /// within `aimReach` of the gaze.
    std::optional<Vec3> NearlyAimedPoint(Ray view, const Collider*& on) const;
    /// With empty paws, the middle of the loose item on `nearLayers`, or of the one that somebody
    /// holds or wears on `wornLayers`, that the guidance points at, within `guidedReach` of his
    /// feet and at most a little behind abreast of him; failing that, of the nearest loose one
    /// within `nearReach`, when the gaze at `rotation` meets nothing of `aimLayers`.
    NearItem NearPoint(Quat rotation) const;
    void LookAt(Vec3 point, float mostYaw);
    /// Level, toward what the view rests on, as far aside as the gaze turns; but toward the
    /// nearest of `receiverLayers` within `armsReach` when that is nearer than somebody whom the
    /// view rests on, or that one is out of a stroke's reach, or the view rests on nobody; failing
    /// that, while the view rests on nobody, toward the nearest a pace or two ahead near where it
    /// looks; and else ahead. Before all of them, toward a guard who is fighting him, or whoever
    /// the mission has him punch, wherever round him within a stroke.
    void AimFists(const AimedPoints& aimed);
    /// Whether it is a guard who is after him, and whom a punch can hurt.
    bool IsFightingHim(const Collider& collider) const;

    Ref<Object> playerCamera;
    Ref<Object> fists;
    /// Metres from his fists, across the ground, within which somebody beside him is struck; none
    /// at 0.
    float armsReach = 0;
    /// Degrees down. The camera's range up to the level is mapped onto its own range up to
    /// `ownLevel`, and the camera's range down from the level onto its own from `ownLevel` down;
    /// past their ends the gaze stays at its own ends.
    Vec2 cameraRange{-90, 90};
    Vec2 ownRange{-90, 90};
    float ownLevel = 0;
    /// What the gaze turns to, within its own range of pitch, when the middle of the view rests
    /// on it, so that what a player aims the view at is what he looks at. Metres; none at 0.
    LayerMask aimLayers;
    float aimReach = 0;
    /// Those whom he holds something out to, or strikes, are seldom still: the middle of the view
    /// a little beside one of them is on him, for what he holds and for his fists. Metres; none at
    /// 0, when neither changes anything.
    Ref<PlayerInteraction> hands;
    /// The punch of whoever `hands` are: as far as it sweeps, he strikes at one ahead.
    Ref<MeleeAttack> stroke;
    LayerMask receiverLayers;
    float receiverSlack = 0;
    /// What he glances at beside him, such as loose items: taking one that lies by his feet needs
    /// no tilt of the view. Metres; none at 0.
    LayerMask nearLayers;
    float nearReach = 0;
    /// What the mission points at is glanced at from further off, by empty paws. Metres;
    /// `nearReach` below it.
    float guidedReach = 0;
    /// Whom the mission sends him to is glanced at from closer than what it points at: from
    /// further, the one whom the view rests on is the one he goes to. Metres; none at 0.
    float sentToReach = 0;
    /// What others hold or wear. When the mission sends him to take it from them, it is glanced
    /// at as what lies loose is, and a loose thing beside it that the mission does not want no
    /// longer takes the gaze, and E, from it.
    LayerMask wornLayers;

    std::optional<Vec3> lookedAt;
    bool looksAtWorn = false;
    bool looksAtGuided = false;
};

#pragma once

#include "game/core/item_contracts.h"
#include "game/items/grip_configuration.h"
#include "game/items/receivers.h"

class JXWCharacterAnimation;

/// The carry physics of an item, on its root beside the rigid body. The item is free, held, or for
/// a moment thrown; whoever holds it decides when to let go.
class ItemPickupHandler final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without `applyGrip` the item stays where it is in the world.
    void OnPickup(Object* hand, GripType gripType, bool applyGrip, bool silent);
    void OnDrop();
    /// `force` is an impulse.
    void OnThrow(Vec3 force);
    void OnNPCThrow(Vec3 force) { OnThrow(force); }
    /// Ends the thrown window now.
    void CancelThrown();

    /// The default grip for `None`, and for a type that it has no entry for.
    GripPose GetGripPose(GripType gripType) const;
    bool HasGrip(GripType gripType) const { return FindGrip(gripType) != nullptr; }

    /// The animator driver of whoever holds it, if they have one.
    JXWCharacterAnimation* GetAnim() const { return _anim; }
    RigidBody* Rb() const { return body; }
    /// Those that were active at creation, without the two reach volumes.
    std::span<const Ref<Collider>> Cols() const { return colliders; }
    std::span<const Ref<Component>> ReceiverObjects() const { return receiverObjects; }
    bool IsHeld() const { return isHeld; }
    bool IsThrown() const { return isThrown; }
    /// Only the player throws.
    bool IsThrownByNPC() const { return false; }
    bool CanRespawn() const { return canRespawn; }
    bool UsePhysicsPull() const { return usePhysicsPull; }
    bool StickOnly() const { return stickOnly; }
    RigidBody* GetHarpoonRigidbody() const { return body; }

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopMotions(); }

    const GripConfiguration* FindGrip(GripType gripType) const;
    void MoveToGrip(const GripPose& grip);
    void StopMotions();
    void SetHeld(bool held);
    void Release();
    void SetGrabPose(bool grabbing) const;

    Ref<Object> defaultGripPoint;
    std::vector<GripConfiguration> gripConfigurations;
    bool usePhysicsPull = false;
    bool stickOnly = false;
    float pickupDuration = 0.3f;
    Ease pickupEase = Ease::OutBack;
    std::string pickupSFX = "PickUp"_sound;
    std::string dropSFX = "Drop"_sound;
    std::string throwSFX = "Throw"_sound;
    bool useGrabAnim = true;
    float thrownResetDelay = 0.5f;
    bool canRespawn = true;
    std::vector<Ref<Component>> receiverObjects;
    /// The hero's rays are thin, so they look for these larger volumes, which touch nothing: the
    /// first while the item lies about, the second while somebody wears it.
    Ref<Collider> looseReach, wornReach;

    Ref<RigidBody> body;
    std::vector<Ref<Collider>> colliders;
    bool isHeld = false;
    bool isThrown = false;
    std::vector<Layer> _cachedLayers;
    Layer _equipLayer;
    Tween _resetThrownTween;
    Tween _gripTween;
    Receivers<IItemEventReceiver> _eventReceivers;
    Receivers<ICollisionReceiver> _collisionReceivers;
    Ref<JXWCharacterAnimation> _anim;
};

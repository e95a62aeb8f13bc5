#pragma once

#include "engine/base/math.h"

class HingeJoint;
class Object;
class RigidBody;
struct Collision;
struct RayHit;

/// Something that the player can aim at and act on.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    /// `hand` takes a carried item, and is null for a plain use; `config` snaps it to its grip.
    virtual void OnInteract(Object* hand, bool config) = 0;
    virtual void OnDrop() = 0;
    virtual void OnThrow(Vec3 force) = 0;
    /// `isGuiding` when the guidance arrow asks, and not the player's aim.
    virtual void Highlight(bool state, bool isGuiding) = 0;
    virtual bool CanInteract() const = 0;
    /// Whether aiming at it lights the pick-up button.
    virtual bool CanHightlightButton() const = 0;
};

/// What the use button does with a held item.
class IAbility {
public:
    virtual ~IAbility() = default;
    virtual void Activate() = 0;
    virtual bool CanActivate() const = 0;
    /// In seconds.
    virtual float GetCooldown() const = 0;
};

/// Told just before an item's ability activates.
class IAbilityEventReceiver {
public:
    virtual ~IAbilityEventReceiver() = default;
    virtual void OnAbilityActivated() = 0;
};

/// Told by an item's carry component.
class IItemEventReceiver {
public:
    virtual ~IItemEventReceiver() = default;
    virtual void OnItemPickedUp(Object* hand) = 0;
    virtual void OnItemDropped() = 0;
    virtual void OnItemThrown(Vec3 force) = 0;
};

/// The part of an item that scales it in the hand, and must leave it alone while a slot has it.
class IEquipLockable {
public:
    virtual ~IEquipLockable() = default;
    virtual void LockForEquip() = 0;
    virtual void UnlockFromEquip() = 0;
};

/// Told by the head, face, mouth, hip and wrist slots.
class IWearable {
public:
    virtual ~IWearable() = default;
    virtual void OnEquippedToNPC() = 0;
    virtual void OnUnequippedFromNPC() = 0;
};

/// Told of every contact that an item begins, with its thrown flags at that moment.
class ICollisionReceiver {
public:
    virtual ~ICollisionReceiver() = default;
    virtual void OnItemCollision(const Collision& collision, bool isThrown, bool isThrownByNPC) = 0;
};

/// Told when an item that cannot be carried is used in place.
class IInteractReceiver {
public:
    virtual ~IInteractReceiver() = default;
    virtual void OnItemInteract() = 0;
};

/// Told each time an item's highlight is switched.
class IHighlightReceiver {
public:
    virtual ~IHighlightReceiver() = default;
    virtual void OnHighlight(bool state, bool isGuiding) = 0;
};

/// Switched by the toggle abilities.
class IToggleReceiver {
public:
    virtual ~IToggleReceiver() = default;
    virtual void OnToggleOn() = 0;
    virtual void OnToggleOff() = 0;
};

/// A thing in the world that answers a tap on the screen.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClicked() = 0;
};

/// A held item that the give button applies to what the player looks at.
class IUsable {
public:
    virtual ~IUsable() = default;
    virtual bool CanUse(const RayHit& hit) const = 0;
    virtual void Use(const RayHit& hit) = 0;
};

/// Something that a harpoon could pull.
class IHarpoonable {
public:
    virtual ~IHarpoonable() = default;
    virtual RigidBody* GetHarpoonRigidbody() const = 0;
    virtual bool UsePhysicsPull() const = 0;
    virtual bool StickOnly() const = 0;
    virtual void OnHarpoonAttach() = 0;
    virtual void OnHarpoonDetach() = 0;
};

/// A hand that carries by a joint.
class IPickupHandler {
public:
    virtual ~IPickupHandler() = default;
    virtual HingeJoint* JointPhysics() const = 0;
};

#pragma once

#include "game/core/quest_contracts.h"
#include "game/items/item_pickup_handler.h"

class Outline;

/// How an NPC wears or uses an item, which decides the slot that takes it.
enum class NPCInteractionType { Default, Mouth, Face, Head, Hip, Wrist };

/// Anything that the player can carry or use in place. What it then does is up to the components
/// in its receiver lists, which it calls in their order.
class ItemBase : public Component, public IInteractable, public IStealableTarget {
public:
    /// How many enabled items have that id.
    static int GetActiveCount(std::string_view id);
    /// Whether `targetId` is a tag of the item that was created last with `itemId`.
    static bool TagsMatch(std::string_view itemId, std::string_view targetId);

    void Describe(Fields& fields) override;

    /// Picks it up into `hand` or, if it is not pickable, uses it in place.
    void OnInteract(Object* hand, bool config) override;
    /// For an NPC's slot: does not count as having been picked up.
    void OnInteract(Object* hand, GripType gripType, bool config);
    virtual void HandleInteract();
    void OnDrop() override;
    void OnThrow(Vec3 force) override;
    void OnNPCThrow(Vec3 force);
    void ActivateAbility();
    void Highlight(bool state, bool isGuiding) override;

    bool CanInteract() const override { return _interactable; }
    bool CanHightlightButton() const override { return _interactable; }
    void SetInteractable(bool state) { _interactable = state; }
    bool IsAbilityUsable() const { return abilityRef && !_abilityDisabled; }
    void SetAbilityDisabled(bool state) { _abilityDisabled = state; }

    bool IsPickable() const { return pickupHandler != nullptr; }
    bool IsThrown() const { return pickupHandler && pickupHandler->IsThrown(); }
    /// Since it was last enabled, as is `WasEverPickedUp`.
    bool IsPickedUp() const { return _wasPickedUp; }
    bool WasEverPickedUp() const { return _wasEverPickedUp; }
    bool IsEquipped() const override { return _isEquipped; }
    void SetEquipped(bool value) { _isEquipped = value; }
    /// Whether the guidance arrow has picked it as the mission's target.
    bool IsGuidedTo() const;

    /// Whether a rollback zone may move it now.
    virtual bool CanRespawn() const;
    bool IsRollingBack() const { return isRollingBack; }
    void BeginRollback() { isRollingBack = true; }
    void EndRollback() { isRollingBack = false; }

    ItemPickupHandler* PickupHandler() const { return pickupHandler; }
    IAbility* Ability() const { return abilityRef; }
    class Outline* Outline() const { return _outline; }
    /// None for an item that is not pickable.
    std::span<const Ref<Collider>> Colliders() const;

    std::span<const std::string> AdditionalTags() const { return additionalTags; }
    std::span<const std::string> ArrowTargetTags() const override { return _arrowTargetTags; }
    Object* ArrowTargetTransform() const override { return &GetObject(); }
    Vec3 ArrowOffset() const override { return arrowOffset; }
    float ArrowScale() const override { return arrowScale; }

    /// One of the `ItemID` constants.
    std::string ItemID;
    /// Quest givers accept no other.
    bool IsQuestItem = false;
    bool CanGiveToNPC = true;
    bool IsEatable = false;
    NPCInteractionType InteractionType = NPCInteractionType::Default;
    bool IsGoodFood = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetOutline(bool state, bool isGuiding);

private:
    void ReportInteraction() const;

    Vec3 arrowOffset = kZero;
    float arrowScale = 1;
    std::vector<std::string> additionalTags;
    Ref<ItemPickupHandler> pickupHandler;
    Ref<IAbility> abilityRef;
    std::vector<Ref<Component>> interactReceiverObjects;
    std::vector<Ref<Component>> abilityReceiverObjects;
    std::vector<Ref<Component>> highlightReceiverObjects;

    Ref<class Outline> _outline;
    Color _outlineColor;
    std::vector<std::string> _arrowTargetTags;
    Receivers<IInteractReceiver> _interactReceivers;
    Receivers<IAbilityEventReceiver> _abilityEventReceivers;
    Receivers<IHighlightReceiver> _highlightReceivers;
    bool isRollingBack = false;
    bool _isEquipped = false;
    bool _interactable = true;
    bool _wasPickedUp = false;
    bool _abilityDisabled = false;
    bool _wasEverPickedUp = false;
};

/// An item that is only for show: nothing counts it, guides to it or picks it up.
class ItemDecorate final : public ItemBase {
public:
    void OnInteract(Object*, bool) override {}
    void OnDrop() override {}
    void OnThrow(Vec3) override {}
    void Highlight(bool, bool) override {}
    bool CanInteract() const override { return false; }

private:
    void OnCreate() override {}
    void OnEnable() override {}
    void OnDisable() override {}
};

/// Shows any item to a harpoon as something that it neither pulls nor sticks in.
class ItemHarpoonAdapter final : public IHarpoonable {
public:
    explicit ItemHarpoonAdapter(ItemBase& item) : item(item) {}

    RigidBody* GetHarpoonRigidbody() const override;
    bool UsePhysicsPull() const override { return false; }
    bool StickOnly() const override { return false; }
    void OnHarpoonAttach() override {}
    void OnHarpoonDetach() override {}

private:
    Ref<ItemBase> item;
};

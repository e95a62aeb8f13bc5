#pragma once

#include "game/core/npc_contracts.h"
#include "game/items/item_base.h"

/// The handle by which the player drags a person who is down. It is picked up like any item, but
/// stays where it is and ties the ragdoll to the hand.
class CharacterInteractionIK final : public ItemBase {
public:
    void Describe(Fields& fields) override;

    void OnInteract(Object* hand, bool config) override;
    void OnDrop() override;
    void OnThrow(Vec3 force) override;
    void Highlight(bool state, bool isGuiding) override;
    bool CanInteract() const override { return _npcController->CanInteractByPlayer(); }
    bool CanHightlightButton() const override { return CanInteract(); }
    bool CanRespawn() const override { return false; }

private:
    // It is not counted among the items, and nothing guides to it.
    void OnCreate() override {}
    void OnEnable() override {}
    void OnDisable() override {}

    void TieToHand();

    Ref<INPCInteractable> _npcController;
    /// The limb that the hand holds.
    Ref<RigidBody> jointIK;
    Ref<Object> hint;

    Ref<HingeJoint> _joint;
    Scope tying;
};
